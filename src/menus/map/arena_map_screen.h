#pragma once
// The arena map, the usual home of the game: the painted world with its eight arenas, each drawn locked,
// new, with its next level, a bonus, asleep or finished; the wallet across the top; a tap on an arena dims
// the map and opens the arena popup. Reaching the map ends every resumable match.
#include <set>
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "menus/arena_progress.h"
#include "menus/arena_tables.h"
#include "menus/map/arena_looks.h"
#include "shell/base_screen.h"

class ArenaPopup;
class ChallengeBase;

// What the map's arena queries read and write: the hub's model and the progression copy the flag picks.
ArenaProgressManager::Hub MapHubLink();

class LevelSelectionScreen : public BaseScreen {
public:
    struct EnvriromentStruct {
        ArenaEntry arena;
        engine::Widget marker;  // the arena on the map; its button is `levelButton`
        engine::Button levelButton;
        bool isUnlocked = false, isAvailable = false;
        bool borderGlow = false;  // the rim carries `borderGlowMat`
        int currentRequiredWins = 0;
        ArenaLook look = ArenaLook::Locked;
    };

    void ShowLevelPopUp(int levelIndex, const engine::Button& button);
    void DofadeOnSelection(bool Dofade);
    // Hides or releases the home screen's sleep marks, for `by` (the map itself when none).
    void ShowSleepMarks(bool shown, const void* by = nullptr);
    // Hides (false) or releases (true) the new player's finger pointer and the arenas' rims, for `by`; they
    // show once no popup holds them hidden.
    void ShowArenaPointers(bool shown, const void* by);
    void UpdateResourceHUD();
    void ShowBoosterBuyPopup(RewardName rewardName);
    void ShowShopPopup();
    void CheckLevelStatus();
    void SetLevelStatus(size_t envriromentIndex, bool isUnlocked, bool isAvailable);
    // After a repair: the arena is unlocked and available again.
    void UpdateLevelStatus(Battlefield repaired);
    void ShowAutoLoginPopup();
    // The automatic offer of a timed challenge, on the first and every fourth counted visit.
    void ShowChallengePopups();
    // The arena last tapped: its medallion lit, its mandala turning underneath.
    void OnLevelSelected();
    void SpinMandala();

    const std::vector<EnvriromentStruct>& arenas() const { return enviromentStruct; }
    ArenaProgressManager& progress() { return progressManager; }
    int levelSelected = 0;
    LevelMode levelMode = LevelMode::TwoPlayer;
    Battlefield battefield = Battlefield::Thar;
    LayoutType layoutType = LayoutType::Circuit;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DeleteResumeFiles() const;
    void SetBoosterLocks();
    void ShowLockedAnim(const engine::Widget& rect);
    void SwordButtonShine();
    void PlayIconAndBorderAnimation();
    void AnimateBorders();
    void ShowFingerAnim(const engine::Widget& rect);
    void TakeOverChallengeOffers(bool take);
    void OpenChallengeStart(ChallengeBase& challenge);

    engine::List<engine::Widget> arenaMarkers{this, "arenaMarkers"};
    engine::Widget arenaLayer{this, "arenaLayer"};
    engine::Group mapGroup{this, "mapGroup"};
    engine::Label reRollCount{this, "reRollCount"}, reCardCount{this, "reCardCount"},
        reWindCount{this, "reWindCount"}, coinCount{this, "coinCount"};
    engine::Button reRollBuyButton{this, "reRollBuyButton"}, reCardBuyButton{this, "reCardBuyButton"},
        reWindBuyButton{this, "reWindBuyButton"}, coinBuyButton{this, "coinBuyButton"};
    engine::Button reRolllockButton{this, "reRolllockButton"}, reCardlockButton{this, "reCardlockButton"};
    // The icon with its count: a second way to the purchase, dead while the booster is locked.
    engine::Button reRollIcon{this, "reRollIcon"}, reCardIcon{this, "reCardIcon"},
        reWindIcon{this, "reWindIcon"}, coinsIcon{this, "coinsIcon"};
    engine::Widget fingerPos{this, "fingerPos"};
    engine::Ref<ArenaPopup> _selectionPopUp{this, "selectionPopUp"};
    engine::Tuned<QString> regionSelected{this, "regionSelected", "sound/ui/select"};
    engine::Tuned<QString> regionUnavailable{this, "regionUnavailable", "sound/ui/denied"};
    engine::Tuned<QString> lockedClip{this, "lockedClip", "sound/ui/locked"};
    engine::Tuned<float> iconJumpLength{this, "iconJumpLength", 26};
    engine::Tuned<float> iconAnimDuration{this, "iconAnimDuration", 0.22f};
    engine::Tuned<float> borderAnimDuration{this, "borderAnimDuration", 0.7f};
    engine::Tuned<float> delayBorder{this, "delayBorder", 0.25f};
    engine::Tuned<QString> internetUnavailable{this, "internetUnavailable", "sound/ui/denied"};
    engine::ShaderValues leaderboardShineMaterial{this, "leaderboardShineMaterial"};
    engine::Tuned<float> leaderBoardShineDuration{this, "leaderBoardShineDuration", 1.1f};
    engine::Tuned<float> _shineDelay{this, "_shineDelay", 2};
    engine::ShaderValues borderGlowMat{this, "borderGlowMat"};
    engine::Tuned<float> bordermatMinValue{this, "bordermatMinValue", 0.1f};
    engine::Tuned<float> bordermatMaxValue{this, "bordermatMaxValue", 0.1f};
    engine::Tuned<float> borderMatAnimDuration{this, "borderMatAnimDuration", 0.9f};
    engine::ShaderValues mandalaMat{this, "mandalaMat"};
    engine::Tuned<float> mandalaSpinDuraition{this, "mandalaSpinDuraition", 9};
    engine::Button _selectedButton;

    std::vector<EnvriromentStruct> enviromentStruct;
    bool autoStartPending = false;
    bool fingerWanted = false;
    std::set<const void*> pointerHolders;
    ArenaProgressManager progressManager{MapHubLink()};
};
