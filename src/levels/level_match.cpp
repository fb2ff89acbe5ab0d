#include "levels/level_match.h"

#include <QColor>
#include <QCoreApplication>
#include <QPointF>

#include "core/shared_enums.h"
#include "core/sprite_directory.h"
#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
#include "engine/runtime/canvas.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "levels/level_scenes.h"
#include "levels/seat_assets.h"
#include "match/board/cell_handler.h"
#include "match/board/cells_manager.h"
#include "match/board/level_board.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "match/turn_counter.h"
#include "match/user_data.h"
#include "obstacles/match_obstacles.h"
#include "powers/handler/powerup_handler.h"
#include "presentation/cameras/camera_controller_2d.h"
#include "presentation/cameras/camera_position_finder.h"
#include "presentation/cameras/camera_zoom_controller.h"
#include "presentation/cameras/swipe_manager.h"
#include "presentation/scenery/sky_manager.h"
#include "shell/user_interface.h"
#include "tools/csv_manager.h"
#include "tools/internal_testing_script.h"
#include "tools/test_run.h"
#include "warriors/warrior_controller.h"

namespace {

// A warrior's tap point stands a little above its foot, on its body.
constexpr float kFigureHeight = 0.25f;

// Whether the menus chose a match on this arena; a scene opened by itself has none.
bool ChosenFor(Battlefield arena) {
    return UserData::leveldetails && UserData::battlefieldSelected == arena;
}

// The match a scene opened by itself plays: the arena's own mode and layout, the directory's first warrior
// for the player and the next ones for the rivals.
void ChoosePracticeMatch(Battlefield arena, const QString& arenaName, const BoardLayoutData& layout,
                         const CommonSpriteDirectiory& directory) {
    UserData::ResetData();
    UserData::levelModeSelected = layout.mode;
    UserData::layoutSelected = layout.selectedLayout;
    UserData::battlefieldSelected = arena;
    UserData::LevelSelected = LevelSceneIndex(arena);
    UserData::warriorTypeChoosen = directory.warriorData.front().warriorType;
    UserData::opponentList.clear();
    const int rivals = layout.selectedLayout == LayoutType::SprintDevurod ? 1 : SeatCount(layout.mode) - 1;
    for (int i = 1; i <= rivals && i < int(directory.warriorData.size()); ++i) {
        const auto& warrior = directory.warriorData[size_t(i)];
        UserData::opponentList.emplace_back(warrior.warriorType, warrior.name,
                                            QString::number(warrior.avatarIndex));
    }
    LevelDetails level(arenaName + " practice");
    level.currentDiffculty = 1;
    UserData::leveldetails = level;
}

}  // namespace

LevelMatch::LevelMatch() = default;
LevelMatch::~LevelMatch() = default;

// The level scene this match belongs to: the one that holds it, else the active scene, else a level scene
// loaded beside it (a level template opened on its own). Scenes are registered before any of their
// behaviours start.
QString LevelMatch::SceneName() const {
    std::vector<engine::Scene> scenes = engine::LoadedScenes();
    scenes.insert(scenes.begin(), engine::ActiveScene());
    // An earlier level scene may still be loaded, and even active, while this one starts.
    for (const engine::Scene& scene : scenes)
        if (ArenaOfScene(scene.name()) != Battlefield::NA && scene.root().Find("match").get() == node().get())
            return scene.name();
    for (const engine::Scene& scene : scenes)
        if (ArenaOfScene(scene.name()) != Battlefield::NA) return scene.name();
    return "Thar";
}

// The arena is dressed for the light the player chose on the map before its sky manager starts.
void LevelMatch::Awake() {
    // The hub draws over the level while it is loaded: the results, the pause screen and the popups of a
    // match are the hub's, and its game screen lets every touch through to the board.
    if (UserInterface* hub = UserInterface::instance())
        hub->SetCanvasRenderMode(UserInterface::CanvasRenderMode::ScreenSpaceOverlay);
    if (!arenaView) return;
    arenaView.object()->setProperty("night", UserData::selectedLightSettings == DayNight::Night);
    if (SkyManager* sky = engine::Node(arenaView.object()).Get<SkyManager>())
        sky->setHomeDirectionArrowColor = [this](QColor colour) { PaintHomeArrows(colour); };
}

// Every seat of the match takes the arena's arrow colour for the light it is played in.
void LevelMatch::PaintHomeArrows(const QColor& colour) {
    if (!match) return;
    for (PlayerController* seat : match->players) seat->SetHomeDirectionArrowColor(colour);
}

void LevelMatch::Start() {
    scene_ = SceneName();
    const std::string_view sceneArena = Name(ArenaOfScene(scene_));
    arena_ = !arenaField.get().isEmpty() ? arenaField.get()
                                         : QString::fromUtf8(sceneArena.data(), qsizetype(sceneArena.size()));
    if (arenaView) arenaView.object()->setProperty("name", arena_);
    if (boardTaps) boardTaps.AddListener([this] { OnTap(); }, watch());
    if (SwipeManager* swipes = swipeArea.get()) swipes->OnTapped = [this](QVector2D at) { TapBoard(at); };
    // A match whose load was aborted sets nothing up and leaves the resume files alone.
    if (UserInterface* hub = UserInterface::instance(); hub && hub->isCancelled) {
        hub->isCancelled = false;
        return;
    }
    SetUpMatch();
}

void LevelMatch::OnDestroy() {
    if (UserInterface* hub = UserInterface::instance())
        hub->SetCanvasRenderMode(UserInterface::CanvasRenderMode::ScreenSpaceCamera);
}

void LevelMatch::SetUpMatch() {
    const Battlefield arena = ArenaOfScene(arena_);
    BoardLayoutData layout = LoadBoard(arena_);
    const std::unique_ptr<CommonSpriteDirectiory> directory = CommonSpriteDirectiory::FromDataFile(false);
    if (!ChosenFor(arena)) ChoosePracticeMatch(arena, arena_, layout, *directory);
    const bool bonus = UserData::leveldetails->isBonusLevel;
    data = SeatAssets(*directory, bonus, UserData::warriorTypeChoosen, UserData::opponentList);
    const int maxTurns = layout.description.maxTurns;
    const BoardDescription description = layout.description;

    // The cells and the round counter start before the driver, which sets the match up as it starts.
    auto* board = engine::Instantiate("LevelBoard", node()).Get<LevelBoard>();
    board->Build(std::move(layout));
    board->cellsManager()->levelDetails = &*UserData::leveldetails;
    const std::vector<PlayerController*> seats = SeatPlayers(*board);
    node().Add<TurnCounter>()->maxTurns = maxTurns;
    match = node().Add<GameController>();
    match->players = seats;
    for (auto& d : data) match->playerDataList.push_back(d.get());
    match->gridMap = board->gridMap();
    match->cellsManager = board->cellsManager();
    for (int i : description.activePlayers2p) match->activePlayers2p.push_back(seats[size_t(i)]);
    for (int i : description.activePlayers3P) match->activePlayers3P.push_back(seats[size_t(i)]);
    match->onGameOver = [this](bool backToMenus) {
        over = true;
        if (match->isTestRun) return ReRunTestMatch();
        UserInterface* hub = UserInterface::instance();
        if (!hub) return;
        if (backToMenus)
            hub->SwitchScreen(ScreenNames::Loading, false);
        else
            hub->SwitchScreen(ScreenNames::GameOver);
    };
    match->globalVol = arenaView;
    TakeHubFlags();
    // The developer's overlay lies over the level's canvas, beside the board's taps.
    if (boardTaps)
        AttachMatchTools(*match, engine::Node(boardTaps.object()).parent(), match->ftueManager != nullptr);
    LendCameras();
    matchDice = node().Add<MatchDice>();
    match->activeDice = matchDice;
    InstallObstacles(*board, *match);
    node().Add<PowerupHandler>();
}

// The match zooms, frames and stops the swipes through the level's cameras; they switch the swipes
// through the match.
void LevelMatch::LendCameras() {
    match->swipeManager = swipeArea.get();
    match->cameraZoom = cameraZoom.get();
    match->cameraPositionFinder = cameraCloseUp.get();
    GameController* driver = match;
    const auto swipes = [driver](bool on) { driver->EnableSwipe(on); };
    if (CameraZoomController* zoom = cameraZoom.get()) zoom->setSwipesEnabled = swipes;
    if (CameraPositionFinder* closeUp = cameraCloseUp.get()) closeUp->setSwipesEnabled = swipes;
}

// How the hub asks for the match to start: resumed after a restart, rewound after a loss, or a test run.
void LevelMatch::TakeHubFlags() {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    match->isReload = hub->isReload;
    match->isRewind = hub->isRewind;
    match->rewindTurns = hub->rewindTurns;
    hub->isReload = hub->isRewind = false;
    if (!hub->isTestRun) return;
    // A test run's first match starts the log below the rows the files hold.
    GameReRunData& run = TestRunRecord();
    testLog = StartTestRunMatch(*match, node(), run, run.csvRow == 1 && run.rowNumber == 2);
}

// The re-run step of a test run: the match's rows go to the files, then the level is loaded again for the
// next match, or the application quits after the last.
void LevelMatch::ReRunTestMatch() {
    if (testLog) testLog->Flush();
    GameReRunData& run = TestRunRecord();
    run = match->reRunData;
    if (!TakeReRunStep(run)) {
        if (UserInterface* hub = UserInterface::instance()) hub->isTestRun = false;
        QCoreApplication::quit();
        return;
    }
    const QString name = scene_;
    engine::Delay(0,
                  [name] {
                      for (const engine::Scene& scene : engine::LoadedScenes())
                          if (scene.name() == name) engine::UnloadScene(scene);
                      engine::LoadSceneAsync(name, engine::LoadMode::Additive);
                  },
                  {.owner = engine::ApplicationOwner()});
}

// The driver sets the match up as it starts; only then are the seats' warriors and the player's seat known.
void LevelMatch::Update() {
    if (setUp || !match || match->ActiveSeats().empty()) return;
    setUp = true;
    for (PlayerController* seat : match->ActiveSeats()) DressWarriors(*seat);
    // The sky manager may have dressed the arena before the seats were there.
    if (SkyManager* sky = arenaView ? engine::Node(arenaView.object()).Get<SkyManager>() : nullptr)
        PaintHomeArrows(sky->arrowsColor());
    // The arena's scenery is in place now: the top view comes down to just fit its board between the HUD's
    // rows, standing off towards the player's side (the game's world has z forward, away from the player).
    if (CameraController2d* top = topCamera.get()) {
        const QObject* camera = topCamera.node().get();
        top->PlaceAt({0, float(camera->property("aboveBoard").toDouble()),
                      -float(camera->property("towardsPlayer").toDouble())});
    }
    if (match->isTestRun) return SeatTestRunBots(*match);
    if (!botsOnly.get()) return;
    if (PlayerController* you = match->GetNonBotPlayer()) you->WarriorSeat::isBot = true;
}

// Each warrior wears its seat's figure and colour.
void LevelMatch::DressWarriors(const PlayerController& seat) {
    const QColor colour = seat.playerData ? seat.playerData->color : QColor("#F29E1F");
    for (WarriorController* warrior : seat.GetWarriors()) {
        QObject* piece = warrior->node().get();
        piece->setProperty("warriorType", int(seat.warriorType));
        piece->setProperty("seatColour", colour);
    }
}

void LevelMatch::OnTap() {
    const QPointF window = boardTaps.object()->property("tapPoint").toPointF();
    TapBoard(engine::CurrentCanvas().ToCanvas(window));
}

QVector2D LevelMatch::ToCanvas(QVector3D world) const {
    QObject* camera = arenaView ? arenaView.object()->property("camera").value<QObject*>() : nullptr;
    if (!camera) return {};
    const QVector3D point = engine::Camera(engine::Node(camera)).WorldToCanvas(world);
    return point.z() > 0 ? point.toVector2D() : QVector2D(-1e6f, -1e6f);
}

QVector2D LevelMatch::CanvasPointOf(const WarriorController& warrior) const {
    return ToCanvas(engine::Node3D(warrior.node()).position() + QVector3D(0, kFigureHeight, 0));
}

QVector2D LevelMatch::DieCanvasPoint() const {
    Dice3dEvents* die = matchDice ? matchDice->die() : nullptr;
    return die ? ToCanvas(engine::Node3D(die->node()).position()) : QVector2D(-1e6f, -1e6f);
}

std::optional<QVector2D> LevelMatch::DirectionPoint(const PlayerController& seat) const {
    if (!seat.directionShown) return std::nullopt;
    if (match->layout != LayoutType::Sprint && match->layout != LayoutType::Collision2P)
        return seat.tolvaneCell ? std::optional(CellPoint(*seat.tolvaneCell)) : std::nullopt;
    const DirectionalCell branch = seat.direction == 0 ? DirectionalCell::LEFT : DirectionalCell::RIGHT;
    for (PlayerController* owner : match->ActiveSeats())
        for (CellHandler* cell : owner->cells)
            if (cell->directionalCell == branch) return CellPoint(*cell);
    return std::nullopt;
}

QVector2D LevelMatch::CellPoint(const CellHandler& cell) const {
    return ToCanvas(engine::Node3D(cell.node()).position());
}

bool LevelMatch::TapBoard(QVector2D point) {
    if (!match || !matchDice) return false;
    PlayerController* seat = match->GetCurrentPlayer();
    if (!seat || seat->isBot(false)) return false;
    PlayerController* way = nullptr;
    float nearestWay = kTapReach;
    for (PlayerController* control : match->ActiveSeats())
        if (std::optional<QVector2D> at = DirectionPoint(*control)) {
            const float distance = (*at - point).length();
            if (distance < nearestWay) nearestWay = distance, way = control;
        }
    if (way) {
        way->OnDirectionClicked();
        return true;
    }
    WarriorController* nearest = nullptr;
    float best = kTapReach;
    for (WarriorController* warrior : seat->GetWarriors()) {
        if (!warrior->canMove) continue;
        const float distance = (CanvasPointOf(*warrior) - point).length();
        if (distance < best) best = distance, nearest = warrior;
    }
    if (nearest) {
        nearest->OnPointerDown();
        return true;
    }
    if (!matchDice->interactable || (DieCanvasPoint() - point).length() > kTapReach) return false;
    matchDice->Tap();
    return true;
}

ENGINE_BEHAVIOUR(LevelMatch);

std::vector<PlayerController*> SeatPlayers(const LevelBoard& board) {
    std::vector<PlayerController*> seats;
    for (const LevelBoard::Seat& place : board.seats()) {
        auto* seat = place.node.node().Add<PlayerController>();
        seat->cellHolder = place.cellHolder;
        seat->cellParent = place.cellParent;
        seat->fortBase = place.fortBase;
        seat->dieRest = place.dieRest;
        seat->baseCells = place.baseCells;
        seat->centerCell = place.centerCell;
        seat->direction = place.direction;
        seats.push_back(seat);
    }
    return seats;
}
