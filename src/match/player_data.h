#pragma once
// The data of one seat, by its warrior: its name, colours, art, sounds and hand of cards. The level scene
// holds one per warrior type it can seat; the match driver marks them bot or human at every match start.
#include <QColor>
#include <QString>
#include <functional>
#include <vector>

#include "core/shared_enums.h"

enum class CastleType;  // the board's castle models

class PlayerData {
public:
    struct CastleTopData {
        CastleType id{};
        QString castleTopVfx;  // texture address
    };

    QString warriorUIPrefab;  // template of the panel figure
    QString playerName;       // the seat's id: key in snapshots, prefix of its cell and warrior ids
    QColor color;
    QString homeCellsTex;
    QColor emmisionStartColor, emmisionColor;
    QColor homeCellsColor;
    QColor hitColor;
    QString playerDiceCompleteUnpressed, playerDiceCompletePressed;
    QString CellTopTex;
    WarriorType warriorType = WarriorType::NA;
    bool isBot = false;
    QString warriorPrefab;  // template of one warrior piece
    std::vector<PowerType> rumbleAvailablePowers;
    std::vector<PowerType> customizablePowersOrder;
    QString goHeavenVfx;
    QString cardBase, cardMandala, powerBotCard, powerWildCard;
    QString crownUI;
    int hitLoops = 0;
    QString weeAudioClip, questionMark, yesSfxClip;
    std::vector<CastleTopData> castleTopTextures;
    QString DirectionArrow, SelectionArrow;
    bool isBotForAI = false;

    // The hand the seat starts with. Once the first full match is behind the player it is the asset's own
    // list; before that a new list: the distinct cards in first-seen order and one more, Odd for the red
    // warrior and Tripler for every other.
    std::vector<PowerType>& availablePowers();

    // Whether the player has completed the first full match; the hub installs the reader. Without it the
    // starter hand is served.
    static inline std::function<bool()> firstMatchCompleted;

private:
    std::vector<PowerType> starterHand;
};
