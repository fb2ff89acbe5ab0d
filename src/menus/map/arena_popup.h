#pragma once
// The panel the map opens over an arena: its picture by day or night, its name, description and layout,
// and what the player can do there now: nothing yet (locked, with the wins still missing), unlock it for
// coins, repair it for coins, or choose day or night (night is bought once, for coins) and go on to its
// level road.
#include <functional>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "menus/arena_tables.h"
#include "menus/map/arena_purchase_events.h"
#include "shell/model/player_save_data.h"

class LevelSelectionScreen;

class ArenaPopup : public engine::Behaviour {
public:
    struct Opening {
        ArenaEntry arena;
        bool isUnlocked = false, isAvailable = false;
        int requiredWins = 0;
        SourceofUnlock source = SourceofUnlock::BattleWins;
    };
    void Open(LevelSelectionScreen* map, const Opening& opening);
    void OnBackButtonPressed();
    void OnDayNightSelected(DayNight dayNight);
    void BuyArena();
    void RepairArena();
    void BuyNightMode();
    // The developer's testing: a win (value 1 or more) or a loss on the arena, recorded at once.
    void UpdateTotalWins(int value);
    // Between the arena's picture and the drawing of its board; `reset` is the opening's choice.
    void SwitchPreview(bool reset);

    bool isOpen() const { return panel.activeSelf(); }
    QString panelShown() const { return shownPanel; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetLevelStatusDetails();
    void UpdateCoinBalance();
    void UpdateUnlockText();
    void ShowFingers();
    void HideFingers();
    void ShowFtueFingerBuy();
    void ShowFtueFingerDay();
    void ShowLayout(bool shown);
    void ShakeLock();
    void GotoJigsawSelectionScreen();
    bool CanPay(int price);
    void AfterPurchase();
    void SetPurchaseButtonsInteractable(ArenaDeal deal, bool on) const;
    void HideFireworks() const;
    // The celebrations of the three purchases; the popup's look only, the purchase is already saved.
    void PlayNightBuyAnim();
    void PlayArenaRepairAnim();
    void PlayArenaBuyAnim();
    // The purchases' analytics events, logged after the celebration has begun.
    void CheckNightBuyFBEvents(Battlefield battlefield);
    void CheckArenaRepairFBEvents(Battlefield battlefield);
    void CheckArenaBuyFBEvents(Battlefield battlefield);
    // The shine, the sparkle and the fireworks that every celebration plays; `sparkleEnded` runs when the
    // sparkle stops, which ends the celebration.
    void PlayCelebration(std::function<void()> sparkleEnded);

    engine::Widget panel{this, "panel"};
    engine::Widget currentAvailableImage{this, "currentAvailableImage"}, nightClone{this, "nightClone"},
        levelUnavailableImage{this, "levelUnavailableImage"}, mirrorCracked{this, "mirrorCracked"},
        grungeTexture{this, "grungeTexture"}, layoutBlackBoardImage{this, "layoutBlackBoardImage"};
    engine::Label arenaName{this, "arenaName"}, levelDescription{this, "levelDescription"},
        layoutName{this, "layoutName"};
    engine::Label lockedText{this, "lockedText"}, unavailableText{this, "unavailableText"},
        coinBalanceText{this, "coinBalanceText"};
    engine::Widget lockedGroup{this, "lockedGroup"}, chains{this, "chains"}, coinBalance{this, "coinBalance"},
        ftueFingerBuy{this, "ftueFingerBuy"}, ftueFingerDay{this, "ftueFingerDay"};
    engine::Button buyArenaBtn{this, "buyArenaBtn"}, repairArenaBtn{this, "repairArenaBtn"},
        dayButton{this, "dayButton"}, nightButton{this, "nightButton"}, backButton{this, "backButton"},
        coinBalanceButton{this, "coinBalanceButton"}, switchButton{this, "switchButton"},
        shakeButton{this, "shakeButton"}, bgBackButton{this, "bgBackButton"},
        jigsawButton{this, "jigsawButton"};
    engine::Widget layoutPreview{this, "layoutPreview"};
    engine::Widget itCanvas{this, "itCanvas"};
    engine::Label totalWinsText{this, "totalWinsText"};
    engine::Button testWinButton{this, "testWinButton"}, testLossButton{this, "testLossButton"};
    engine::Tuned<QString> buyClip{this, "buyClip", "sound/rewards/unlock"};
    engine::ShaderValues buyArenaShineMat{this, "buyArenaShineMat"};
    engine::Tuned<float> buyArenaShineDuration{this, "buyArenaShineDuration", 0.8f};
    engine::Tuned<float> buyArenaShineDelay{this, "buyArenaShineDelay", 2};
    engine::Tuned<QString> internetUnavailable{this, "internetUnavailable", "sound/ui/denied"};
    engine::ShaderValues ArenaUnlocShine{this, "arenaUnlocShine"};
    engine::Tuned<float> buyAnimDuration{this, "buyAnimDuration", 0.9f};
    engine::Particles doneSparkleVfx{this, "doneSparkleVfx"};
    engine::Tuned<float> doneSparkleVfxDelay{this, "doneSparkleVfxDelay", 0.5f};
    engine::Tuned<float> doneSparkleVfxDuration{this, "doneSparkleVfxDuration", 1.6f};
    engine::Widget CrackerVFX1{this, "crackerVFX1"}, CrackerVFX2{this, "crackerVFX2"},
        CrackerVFX3{this, "crackerVFX3"};
    engine::Tuned<float> CrackerVFX1Delay{this, "crackerVFX1Delay", 0.3f};
    engine::Tuned<float> CrackerVFX2Delay{this, "crackerVFX2Delay", 0.8f};
    engine::Tuned<float> CrackerVFX3Delay{this, "crackerVFX3Delay", 1.4f};
    engine::Tuned<QString> fireCrackerEndClip{this, "fireCrackerEndClip", "sound/rewards/firecracker"};
    engine::Tuned<QString> levelSelectedClip{this, "levelSelectedClip", "sound/ui/start"};
    engine::Tuned<QString> switchClip{this, "switchClip", "sound/ui/slide"};
    engine::Tuned<QString> selectionClipJigsawScreen{this, "selectionClipJigsawScreen", "sound/ui/slide"};
    engine::Tuned<QString> levelLockedClip{this, "levelLockedClip", "sound/ui/locked"};
    engine::Tuned<float> _stopShakeDelay{this, "_stopShakeDelay", 2};

    LevelSelectionScreen* map = nullptr;
    Opening current;
    QString shownPanel;
    bool busy = false;              // on the way to the level road
    bool isNightAvailable = false;  // night was already bought when the popup opened
    bool isSwitched = false;        // the last press (or the opening) asked for the board's drawing
};
