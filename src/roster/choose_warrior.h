#pragma once
// The warrior choice: the roster grouped in tabs of two batches, the picked warrior's state (its deck with
// the custom slots its level opened, what it still needs to unlock, or its rest and the two paid wakes),
// the coins, the puzzle shortcut and the start, which leads to the versus screen with the picked warrior.
// Each visit rebuilds everything from the player model; the decks are rebuilt from the levels. The batch
// shown is built as the screen opens; the other warriors' cards, then their decks, follow one a frame, and a
// batch or a deck wanted before its turn is built at once.
#include <memory>
#include <span>
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "roster/roster_rules.h"
#include "shell/base_screen.h"

namespace engine {
class MadeCopy;
}
class CustomCard;
class PlayerData;
struct PlayerSaveData;
class PowerCardCharacter;
class SwipeManagerUI;
class WarriorModel;

class ChooseWarrior : public BaseScreen {
public:
    ChooseWarrior();
    ~ChooseWarrior() override;
    ChooseWarrior(const ChooseWarrior&) = delete;
    ChooseWarrior& operator=(const ChooseWarrior&) = delete;

    struct WarriorInterface {
        WarriorType type = WarriorType::NA;
        WarriorModel* warriorModel = nullptr;  // none until its card is built
        engine::Widget deck;                   // the two card rows; none until the deck is built
        std::vector<PowerCardCharacter*> powerCards;
        std::vector<CustomCard*> slots;
        PlayerData* playerData = nullptr;
        int wakeTempPrice = 0, wakeForeverPrice = 0;
        QString productID;
        engine::Widget Row(int index) const;
    };

    // The roster's looks from the player model, refreshed; the refresh is stored at once, or with
    // `storeNextFrame` the next frame, as the screen opens, so that its first frame does not wait on the
    // disk.
    void SetupWarriors(bool storeNextFrame = false);
    void WarriorTabSelected(int tab, bool isBatchChanged);
    void WarriorToggleChanged(WarriorInterface& warrior, bool isOn);
    void UnselectWarrior(WarriorType type);
    void SetPowerCards(WarriorInterface& warrior, bool state);
    void CanGameStart(WarriorInterface& warrior);
    void StartGameWithSelectedWarrior();
    void DisableSleep(int turnCount);
    void OnSwipedLeft();
    void OnSwipedRight();
    void BackBtnPressed();
    void LockedCardsClicked();
    void UnavailClicked();
    // The teaser of the warriors still to come: its glow pulses. The screen picks a warrior as it opens,
    // so the teaser stays beside the tabs rather than giving way to the first pick.
    void OnComingSoonContentClicked();
    void SetUpWarrior(WarriorInterface& warrior);
    void OpenCardSelection(CustomCard& slot);
    void CloseCardSelection();
    // Lifts a card of the deck to the middle of the screen with its tip, and puts it back.
    void SelectCard(PowerCardCharacter& card);
    void UnSelectCard();
    void EnableDisableSleepParticles(bool isActive);
    PowerCardCharacter* liftedCard() const { return lifted; }
    // The developer's opponent pickers: every other warrior kind, and the two picks the versus screen uses.
    void ChangeEnemyOptions(WarriorType chosenType);
    void SetupEnemyDropDowns();
    void SetChosenOpp1(int index);
    void SetChosenOpp2(int index);
    // The developer's test run: the run length typed (n plays n + 1 matches) and the switch into the mode.
    void SetReRunData();
    void EnableTest();
    // After a bought level: the warrior's cards fade out, are rebuilt for the new level and fade back in,
    // and the roster, frozen by the purchase, is released.
    void RebuildAfterLevelUp(WarriorType type);
    void SetRosterInteractable(bool on);

    WarriorInterface* Find(WarriorType type);
    WarriorInterface* selected() { return Find(selectedType); }
    bool startAllowed() const { return startbutton.groupAlpha() >= 1; }
    int currentTab() const { return tabIndex; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct TabState {
        bool isBatch1Active = true;
        WarriorType selectedWarriorType = WarriorType::NA;
    };
    void BuildRoster();
    void StoreRoster();
    void BuildCard(WarriorInterface& warrior);
    void BuildCards(std::span<const WarriorType> batch);
    void ApplyLook(size_t index, const PlayerSaveData& model);
    bool BuildNextOutOfSight();
    void ShowBatch(bool slide);
    void ShowLockedText(const WarriorInterface& warrior);
    void ShowUnavailText(const WarriorInterface& warrior);
    void PressChevron(bool right);
    void PickOffered(CustomCard& slot, PowerType kind);
    void PlayDisableSleepAnim();
    void StopDisableSleepAnim();
    void SetStartAlpha(float alpha);
    void StartSelectionShine(const WarriorModel& card);
    void OpenLevelPopup(WarriorInterface& warrior);
    void OpenPuzzles();
    void UpdateCoins();
    void PlayClip(const QString& clip) const;
    const RosterTab& tab() const;

    engine::TemplateRef warriorCard{this, "warriorCard"};
    engine::TemplateRef powerCard{this, "powerCard"};
    engine::TemplateRef customCard{this, "customCard"};
    engine::TemplateRef offeredCard{this, "offeredCard"};
    engine::TemplateRef deckRows{this, "deckRows"};
    engine::List<engine::Button> tabButtons{this, "tabButtons"};
    engine::List<engine::Widget> tabMarkers{this, "tabMarkers"};
    engine::Tuned<QColor> selectedTextColor{this, "selectedTextColor", QColor("#F6D06F")};
    engine::Tuned<float> customCardShakeVal{this, "customCardShakeVal", 12};
    engine::Tuned<float> closeButtonEndPos{this, "closeButtonEndPos", -175};

    engine::Widget rosterRow{this, "rosterRow"}, rosterStrip{this, "rosterStrip"};
    engine::Button leftChevron{this, "leftChevron"}, rightChevron{this, "rightChevron"};
    engine::Ref<SwipeManagerUI> swipeManagerUI{this, "swipeManagerUI"};
    engine::Label pickedName{this, "pickedName"};
    engine::Widget deckHolder{this, "deckHolder"};
    engine::Widget lockedTextBg{this, "lockedTextBg"};
    engine::Button comingSoonContent{this, "_comingSoonContent"};
    engine::Widget comingSoonImageBg{this, "_comingSoonImageBg"};
    engine::Tuned<float> comingSoonGlowAlpha{this, "comingSoonGlowAlpha", 0.4f};
    engine::Tuned<float> animationDuration{this, "_aniamtionDuration", 0.3f};
    engine::Label lockedText{this, "lockedText"};
    engine::Button warriorPurchaseBtn{this, "warriorPurchaseBtn"};
    engine::Label lockedTMPPurchasePrice{this, "lockedTMPPurchasePrice"};
    engine::Widget warriorUnavailUI{this, "warriorUnavailUI"};
    engine::Label unavailText{this, "unavailText"};
    engine::Widget sleepBed{this, "sleepBed"};
    engine::Button wakeTemp{this, "wakeTemp"}, wakeForever{this, "wakeForever"};
    engine::ShaderValues wakeUpShineMat{this, "wakeUpShineMat"}, purchaseShineMat{this, "purchaseShineMat"};
    engine::Group startbutton{this, "_startbutton"};
    engine::ShaderValues playButtonShine{this, "_playButtonMat"};
    engine::Tuned<float> shineAnimDuration{this, "_shineAnimDuration", 0.9f};
    engine::Button startButton{this, "startButton"};
    engine::Widget coinBalanceParent{this, "coinBalanceParent"};
    engine::Button coinBtn{this, "coinBtn"};
    engine::Label coinCount{this, "coinCount"};
    engine::Button jigsawButton{this, "_jigsawbutton"};
    engine::Button closeButton{this, "_closeButton"};
    engine::Label tapToSelect{this, "_tapToSelectTextDisplay"};
    engine::Group customCardSelection{this, "customCardSelection"};
    engine::ScrollView pickerScroll{this, "customCardSelectionScrollScroll"};
    engine::Widget pickerContent{this, "customCardSelectionScrollContent"};
    engine::Button pickerLeft{this, "customCardSelectionLeftBtn"},
        pickerRight{this, "customCardSelectionRightBtn"};
    engine::Button closePicker{this, "closeCardSelection"};
    engine::Group cardsCanvas{this, "_cardsCanvas"};
    engine::Group cardShade{this, "cardShade"};
    engine::Button cardShadeButton{this, "cardShadeButton"};
    engine::Label cardInfo{this, "cardInfo"};
    engine::Widget liftedCards{this, "liftedCards"};
    engine::Widget devPickers{this, "devPickers"};
    engine::Dropdown enemy1{this, "enemy1"}, enemy2{this, "enemy2"};
    engine::Label enemy1Text{this, "enemy1Text"}, enemy2Text{this, "enemy2Text"};
    std::vector<WarriorType> availableEnemies;
    engine::TextEntry numberOfGames{this, "numberOfGames"};
    engine::Button testRunButton{this, "testRunButton"};

    // The next card and the next deck built out of sight, made over frames first.
    std::unique_ptr<engine::MadeCopy> cardAhead, deckAhead;
    std::vector<WarriorInterface> warriorsInterface;
    std::vector<TabState> tabs;
    int tabIndex = 0;
    WarriorType selectedType = WarriorType::NA;
    bool _isWarriorSelected = true;  // no pick yet on this visit
    bool waking = false, paying = false, starting = false;
    bool rosterInteractable = true;
    bool rosterToStore = false;      // the refresh of the opening, stored the next frame
    int framesBeforeOutOfSight = 0;  // the opening's frames build nothing out of sight
    std::vector<RosterLook> looks;
    // The lifted card and where it came from.
    PowerCardCharacter* lifted = nullptr;
    std::vector<engine::Widget> activeParticles;  // the sleep particles the last pause hid
    engine::Widget liftedFrom;
    int liftedIndex = 0;
    QVector2D liftedAt;
};
