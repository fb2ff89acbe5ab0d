#pragma once
// The match driver of a level scene: it sets the match up from `UserData`, holds the seats, the turn queue
// and the current seat, hands the turn on when a seat reports, expires the timed effects, and ends the
// match. One per level scene, reached through `GameController::instance()` while the scene is loaded. The
// operations are spread over match/driver/: set-up, turn advance and match end. What the warriors read of
// the match (layout, mode, the active seats, the phase, capture statistics) comes from `WarriorMatch`.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/widget.h"
#include "engine/time/tween.h"
#include "match/match_links.h"
#include "match/power_selector.h"
#include "match/user_data.h"
#include "warriors/warrior_seat.h"

class BaseGridMap;
class CameraPositionFinder;
class CameraZoomController;
class BoardSeat;
class CellHandler;
class CellsManager;
class FtueManager;
class PlayerController;
class PlayerData;
class SwipeManager;
class WarriorController;

// Re-run data of the balancing harness: the simulation log's rows and the test re-runs left.
struct GameReRunData {
    int csvRow = 1;
    int rowNumber = 2;
    int numberOfGames = 5;
    int reRunCount = 5;
};

class GameController : public engine::Behaviour, public WarriorMatch {
public:
    GameController();
    ~GameController() override;
    static GameController* instance();

    // Match state and turn order.
    bool DisableBot = false;
    bool isFirstTurnPlayed = false;
    std::vector<PlayerController*> players;  // every seat of the scene, in scene order
    std::vector<PlayerData*> playerDataList;
    BaseGridMap* gridMap = nullptr;
    CellsManager* cellsManager = nullptr;
    std::vector<PlayerController*> activePlayers3P, activePlayers2p;
    std::deque<PlayerController*> currentPlayingPlayers;  // the turn queue; the playing seat is out of it
    std::vector<PlayerController*> rankOrderList;
    PlayerController* winner = nullptr;
    bool GameStarted = false;
    bool isGameStarted = false;
    bool canCollectCoin = false;
    int gameMOV = 0, gameAvgMOV = 0;
    int turnCount = 0, totalRollCount = 0;
    QString _previousPlayerId;
    int turnCountRow = 2;
    GameReRunData reRunData;
    bool isBotSkipTimerOnce = false;
    bool rollOne = false, rollTwo = false, rollThree = false, rollFour = false, rollFive = false,
         rollSix = false;

    // Statistics.
    std::vector<int> nearWinAvailableData{0, 0, 0};
    std::vector<int> diceEventAvailableCount, diceEventSuccessCount;

    // Seat-index lists of the cross-shaped boards.
    static constexpr int PlayerActiveForDuel[] = {0, 2};
    static constexpr int PlayerActiveForTriplet[] = {0, 1, 3};
    static constexpr int PlayerActiveForAll[] = {0, 1, 2, 3};

    // The subsystems around the match (see match_links.h); the defaults do nothing.
    TurnDice* activeDice = nullptr;
    MatchCards* powerupHandle = nullptr;
    TurnSnapshots* reWindController = nullptr;
    BoardHazards* hazards = nullptr;
    MatchTips* tips = nullptr;
    PowerSelector powerSelector;
    // The scripted tutorial match; its presence makes the match the tutorial.
    FtueManager* ftueManager = nullptr;
    bool isFtueSwipeEnabled = false;  // the tutorial's cards may be dragged
    // The tutorial's win banners, raised once from every castle after the first raid (driver/win_banner.cpp).
    void ShowWinBanner() override;
    bool winBannerShown = false;
    bool winBannerRaised() const { return winBannerShown || bannerRising; }
    bool isTestRun = false;

    // Queries. `activePlayers` (the base's list) holds the active seats in scene order.
    std::vector<PlayerController*> ActiveSeats() const;
    bool isDirectionRequired() const override { return currentPlayingPlayerCount() > 1; }
    int currentPlayingPlayerCount() const;
    static bool isGameRunning();
    PlayerController* GetCurrentPlayer() const { return current; }
    WarriorSeat* currentPlayer() const override;
    // An obstacle's tip, queued for the end of the turn.
    void AddTip(int index) override;
    // The seat whose id is given, or null.
    PlayerController* Seat(const QString& userId) const;
    PlayerController* GetNonBotPlayer() const;
    WarriorSeat* GetRandomTarget(const QString& id) const override;
    PlayerData* GetNonBotPlayerData() const;
    static bool IsPlayerActiveForLevelMode(int seatIndex, int levelMode);
    std::vector<PlayerController*> GetOtherPlayers(const QString& playerId) const;
    MatchCards& cards() const;

    // Registers this driver as the instance (waking does it; a driver made in code may call it).
    void Register();

    // Set-up and the first turn.
    void SetUpMatch();
    void OnAnimationseqComplete();

    // Turn advance.
    void OnPlayerTurnComplete(PlayerController* reporter);
    // The tutorial's script hands each turn on itself: the queue turned at the report, and this starts the
    // turn of the seat now due.
    void OnTurnCompleted(PlayerController* reporter);

    // End of match.
    void GameOver(bool isQuit, bool isCheat);
    // The end's grey: on, the HUD takes no more taps and the arena's colour drains away after a moment
    // (driver/grey_mode.cpp); off, the colour is back at once. Either way the arena draws at the low
    // graphics level from then on, without changing the stored level.
    void EnableGrayMode(bool isEnable);
    // The arena view whose `greyWeight` the grey drives (the level lends it); without one only the HUD
    // stops.
    engine::Widget globalVol;
    // The player's matches before this one (the shell sets it); the first match logs its turns 4, 6 and 8.
    int gamesPlayedBefore = -1;
    // The preference that marks a match to resume at the next launch.
    static constexpr const char* kReloadKey = "Reload";
    // The in-match tips that the turn advance queues.
    static constexpr int kFirstRollTip = 0, kFirstPowerTip = 1, kFirstWinTip = 13, kFinalRoundTip = 14,
                         kHelpButtonTip = 16;

    // Told of every turn report before the driver answers it (the simulator and the tests watch it).
    std::function<void(PlayerController*)> onTurnReported;
    // Runs when a card play is counted, so that the player model is saved (installed by the shell).
    std::function<void()> onCardCounted;
    // Runs when the match has ended and its result is written (the results screen hangs on it);
    // `backToMenus` when a replayed tutorial was quit, which skips the results.
    std::function<void(bool backToMenus)> onGameOver;

    // The opening's timings: fade-in delay and length, the pause before the board's slides, their length, the
    // title banner, the camera's pause and the HUD's entrance. A new match's track and warriors start this
    // high above their places and slide down onto them.
    static constexpr float kFadeInDelay = 5, kFadeIn = 1, kSequenceDelay = 2, kBannerWait = 0.7f,
                           kCameraPause = 1.7f, kHudEntrance = 0.2f;
    static constexpr float kCellLift = 4, kWarriorLift = 15;
    float objDropspeed = 5;
    static constexpr float kResumeFadeDelay = 2.5f, kLoadingViewPoll = 0.1f;
    // The turns a rewind takes back (the hub's).
    int rewindTurns = 0;
    // The cell of that id on the board, or null.
    CellHandler* CellNamed(const QString& cellId) const;

    // The analytics of a match start (none in the tutorial), and logging them.
    QStringList BattleStartEvents() const;
    void BattleStartEvent();
    void OnGameStart(bool resumed);  // the player model counts the match
    // The set-up's saves, if they have not been made yet (they follow the set-up by two frames).
    void MakeSetUpSaves();
    // Whether the player has started this level before (the shell installs it).
    std::function<bool()> levelStartedBefore;

    // Developer controls: the fast-play toggle, the dice phase's label ("P1", "P2F", "P2D", "P3") and the
    // camera's rotation bounds.
    bool testFastGamePlay = false;
    float maxSpeed = 5, normalSpeed = 1.4f;
    float thresholdLeftY = 20, thresholdRightY = 340;
    void TestFastGamePlay();
    void ToggleGameSpeed();
    QString PhaseName() const;
    bool CheckThresholdAngles(float angle) const;

    // The board's routes, for the warriors.
    CellPath RouteOf(const WarriorSeat& seat) const override;
    CellPath TreeRoute(CellHandler* from, CellHandler* to) const override;
    std::vector<CellPath> AllPossiblePaths(const WarriorSeat& seat) const override;
    CellPath PathFromCenterToTolvane(int direction, const WarriorSeat& seat) const override;
    bool isBotDisabled(const WarriorSeat& seat) const override;
    // The power banner across the match (see driver/banners.cpp).
    void PlayHelperText(PowerType power, int variant) override;
    float helperTextDuration() const override;
    // The fork prompt (see driver/fork_prompt.cpp) and its end.
    void DirectionInit(WarriorSeat& seat, std::function<void(WarriorSeat*, int)> answer) override;
    void DirectionReset();
    // A tapped warrior goes to the card that waits for its target.
    void PlayCardOnWarrior(PowerType card, WarriorController& warrior, bool isSelected,
                           bool dirSelected) override;
    // The match's cameras (see driver/cameras.cpp), lent by the level: the board's swipe control, the 3D
    // rig's zoom and close-up framing. Without them the calls do nothing.
    SwipeManager* swipeManager = nullptr;
    CameraZoomController* cameraZoom = nullptr;
    CameraPositionFinder* cameraPositionFinder = nullptr;
    void CamZoomAt(QVector3D world, float zoom, float speed, bool zoom2d) override;
    void ResetCamZoom(float fromZoom, float speed) override;
    void EnableSwipe(bool enable) override;
    bool isSwipeActive() const override;
    QVector3D cameraPosition() const override;
    void SpawnGoHeavenVfx(WarriorSeat& seat, QVector3D world) override;
    void PressSpring(CellHandler& cell) override {
        if (hazards) hazards->PressSpring(cell);
    }
    void DisableEnableUIOnCapture(bool isEnable) override;
    // The resting die makes way for a warrior's run over the cells it lies on, and comes back.
    void StepDieAside(bool aside);
    // Ends a running close-up of the human's pick.
    void ResetPositionFinder() override;
    // The first active seat that is not a bot.
    PlayerController* GetUser() const;
    // The human's turn is over: its wild card may be taken again in its next turn (the wild-card booster
    // installs it).
    std::function<void()> resetRecard;
    // A warrior was chosen: a running re-roll offer ends (the re-roll booster installs it).
    std::function<void()> withdrawReRoll;
    void WithdrawReRoll() override {
        if (withdrawReRoll) withdrawReRoll();
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct BoardViews;
    BoardSeat& BoardView(const WarriorSeat& seat) const;
    void RefreshBoardMatch() const;

    PlayerController* current = nullptr;
    bool bannerRising = false;
    engine::Tween greyFade;
    std::unique_ptr<BoardViews> boardViews;
    std::vector<PlayerController*> SeatList(int levelMode) const;
    std::vector<UserData::OpponentData> Occupants() const;
    std::vector<PlayerData*> SeatData(const std::vector<UserData::OpponentData>& occupants) const;
    void ReadSetUpRecord();
    void SyncActivePlayers();
    // The seats whose warriors the match places and its snapshots record.
    std::vector<PlayerController*> SeatsWithWarriors() const;
    void SetUpWarriors(const std::vector<CellHandler*>& boardCells);
    void PlaceBoosterCells(const std::vector<CellHandler*>& boardCells);
    void PrepareForAnimation(const std::vector<CellHandler*>& boardCells);
    void OpeningSlides(const std::vector<CellHandler*>& boardCells);
    void ResumeStart();
    void DeferSetUpSaves(bool resumed);
    std::function<void()> setUpSaves;
    void AfterLoadingView(const std::function<void()>& then);
    void FadeInResumed();
    void RewindSeats(int snapshots);
    // Every panel shows its seat's steps, so none stands empty while the first turn waits.
    void ShowSeatsProgress();
    void ExpireTimedEffects(PlayerController& next, bool& oneCycle);
    void RecordTurnRow();
    void SaveSnapshot(const PlayerController& reporter, bool rotated);
    void StartTurnAfterTips(PlayerController& next, bool powerMove, bool oneCycle);
    void ComputeMargins();
    void EndTutorial(bool isQuit);
    static bool WrittenBackModel();
    void LeaveForResult(bool backToMenus);
};
