#pragma once
// The panel the map opens over an arena: its picture by day or night, its name, description and layout,
// and what the player can do there now: nothing yet (locked, with the wins still missing), unlock it for
// coins, repair it for coins, or choose day or night (night is bought once, for coins) and go on to its
// level road.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "menus/arena_tables.h"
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
    // Between the arena's picture and the drawing of its board; `reset` is the opening's choice.
    void SwitchPreview(bool reset);

    bool isOpen() const { return panel.activeSelf(); }
    QString panelShown() const { return shownPanel; }

protected:
    void Awake() override;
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
    void Celebrate(const QString& line);

    engine::Widget panel{this, "panel"};
    engine::Picture arenaPicture{this, "arenaPicture"};
    engine::Label arenaName{this, "arenaName"}, levelDescription{this, "levelDescription"},
        layoutName{this, "layoutName"};
    engine::Label lockedText{this, "lockedText"}, unavailableText{this, "unavailableText"},
        coinBalanceText{this, "coinBalanceText"};
    engine::Widget lockedGroup{this, "lockedGroup"}, chains{this, "chains"}, coinBalance{this, "coinBalance"},
        celebration{this, "celebration"}, ftueFingerBuy{this, "ftueFingerBuy"},
        ftueFingerDay{this, "ftueFingerDay"};
    engine::Label celebrationText{this, "celebrationText"};
    engine::Button buyArenaBtn{this, "buyArenaBtn"}, repairArenaBtn{this, "repairArenaBtn"},
        dayButton{this, "dayButton"}, nightButton{this, "nightButton"}, backButton{this, "backButton"},
        coinBalanceButton{this, "coinBalanceButton"}, switchButton{this, "switchButton"},
        shakeButton{this, "shakeButton"};
    engine::Widget layoutPreview{this, "layoutPreview"};
    engine::Tuned<QString> purchaseClip{this, "purchaseClip", "sound/rewards/unlock"};
    engine::Tuned<float> celebrationTime{this, "celebrationTime", 1.2f};
    engine::Tuned<QString> levelSelectedClip{this, "levelSelectedClip", "sound/ui/start"};
    engine::Tuned<QString> switchClip{this, "switchClip", "sound/ui/slide"};
    engine::Tuned<QString> levelLockedClip{this, "levelLockedClip", "sound/ui/locked"};
    engine::Tuned<float> _stopShakeDelay{this, "_stopShakeDelay", 2};

    LevelSelectionScreen* map = nullptr;
    Opening current;
    QString shownPanel;
    bool busy = false;
    bool isSwitched = false;  // the last press (or the opening) asked for the board's drawing
};
