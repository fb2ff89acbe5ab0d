#pragma once
// The art and names of warriors, avatars and cards, looked up by key. Pictures are asset addresses under
// art/; the whole directory is listed in data/sprite_directory.json. There are two copies: the production
// one and a test one whose warriors all carry the rare cards, which DevSettings.commonSpriteDirTest selects.
#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/shared_enums.h"

class PowerBase;

// One card kind's art and texts.
struct CardSO {
    PowerType type = PowerType::NA;
    QString CardIcon;
    QString Description, TipText;
    int strength = 0;
};

class CommonSpriteDirectiory {
public:
    struct AvatarSprites {
        QString id;  // the avatar id stored in the player model
        QString avatar;
        ProfileImageGender gender = ProfileImageGender::None;
        QString avatarName;
    };

    struct WarriorUIData {
        QString name;
        QString avatar;
        int avatarIndex = 0;  // as decimal text, the avatar id of an opponent who plays this warrior
        QColor color{0, 0, 0, 0};
        WarriorType warriorType = WarriorType::NA;
        QString WarriorMesh;  // the template of the warrior's figure
        QString playerData;   // the seat data of this warrior
        std::vector<PowerType> powerups;
        std::vector<PowerType> powerupRumble;
        std::vector<PowerType> powerupBlitz;
        std::vector<PowerType> allpowers;
    };

    struct PowerupIcon {
        PowerType powerType = PowerType::NA;
        QString powerIcon;  // the card slot's disabled look
        QString powerUpInfoText;
        const CardSO* cardSO = nullptr;
    };

    struct GoldPowerData {
        PowerType powerType = PowerType::NA;
        QString powerIcon;
        const CardSO* cardSO = nullptr;
    };

    struct WarriorVFXData {
        QColor color;
        WarriorType warriorType = WarriorType::NA;
    };

    std::vector<AvatarSprites> avatarSprites;
    QString firstPlaceBot, seconPlaceBot;
    std::vector<WarriorUIData> warriorData;
    // One card definition per kind that has behaviour; built by the card subsystem's factory.
    std::vector<std::shared_ptr<PowerBase>> allPowers;
    std::vector<PowerType> allPowerKinds;  // the kind of each entry of allPowers
    std::vector<PowerupIcon> disablePowerups;
    std::vector<GoldPowerData> goldenPowerupsData;
    std::vector<WarriorVFXData> warriorVfxData;
    std::vector<CardSO> cards;

    // Look-ups: the first entry in list order, or the empty value.
    QString GetAvatar(const QString& id) const;
    ProfileImageGender GetAvatarGender(const QString& id) const;
    WarriorUIData GetWarriorData(WarriorType _type) const;
    QString GetWarriorName(WarriorType _type) const;
    QString GetPowerIcon(PowerType _type) const;
    QColor GetVFXColor(WarriorType _type) const;
    // The card definition of a kind, or none (Curse and DiceMaster have none).
    PowerBase* GetPower(PowerType _type) const;

    // How the card subsystem makes the definition of a kind; without one, allPowers stays empty.
    using PowerFactory = std::function<std::shared_ptr<PowerBase>(PowerType)>;
    static void SetPowerFactory(PowerFactory factory);

    // Reads a directory from its data file; throws with the file and the path of a bad field.
    static std::unique_ptr<CommonSpriteDirectiory> Load(const QString& file, bool testCopy);
    static std::unique_ptr<CommonSpriteDirectiory> FromDataFile(bool testCopy);

    CommonSpriteDirectiory() = default;
    CommonSpriteDirectiory(const CommonSpriteDirectiory&) = delete;
    CommonSpriteDirectiory& operator=(const CommonSpriteDirectiory&) = delete;
};

// The kinds of card that have behaviour of their own: all but Curse, DiceMaster and NA.
std::vector<PowerType> PowerKindsWithBehaviour();
