#pragma once
// A level scene's match. When the scene starts it takes its arena from the scene's name, lays out the
// arena's board, gives each seat of the board a player, and adds the round counter, the match driver and
// the real dice beside them; the driver then sets the match up from `UserData` as the menus left it. A scene
// opened without a match chosen for its arena (by the tools, say) plays a practice match of its own. When
// the hub marks the match's load as cancelled, nothing is set up. Taps on the board go to the player's die
// and warriors; the match's end opens the results screen.
#include <QColor>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/widget.h"

class CameraController2d;
class CameraPositionFinder;
class CameraZoomController;
class CellHandler;
class CsvManager;
class GameController;
class MatchDice;
class PlayerController;
class PlayerData;
class SwipeManager;
class WarriorController;

class LevelMatch : public engine::Behaviour {
public:
    LevelMatch();
    ~LevelMatch() override;

    // Null until the scene has started, and in a cancelled load.
    GameController* driver() const { return match; }
    MatchDice* dice() const { return matchDice; }
    const QString& arenaName() const { return arena_; }
    // The driver has left the level for the results.
    bool over = false;

    // A tap at a canvas point (units, y up), in the player's turn: at a fork, on a way offered (the castle of
    // the seat it leads to, or a cell of its branch), it takes that way; on one of the player's warriors that
    // may move, it picks that warrior; on the die waiting for the player, it rolls. False when it hits none.
    bool TapBoard(QVector2D canvasPoint);
    // Where a warrior or the die shows on the canvas, for a tap.
    QVector2D CanvasPointOf(const WarriorController& warrior) const;
    QVector2D DieCanvasPoint() const;
    // Where the seat's way at a fork shows, while the seat offers it.
    std::optional<QVector2D> DirectionPoint(const PlayerController& seat) const;

    // How far from a figure's foot, in canvas units, a tap still reaches it.
    static constexpr float kTapReach = 110;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Tuned<QString> arenaField{this, "arena", QString()};
    engine::Tuned<bool> botsOnly{this, "botsOnly", false};

    QString SceneName() const;
    void SetUpMatch();
    void TakeHubFlags();
    void DressWarriors(const PlayerController& seat);
    void PaintHomeArrows(const QColor& colour);
    void OnTap();
    void LendCameras();
    void ReRunTestMatch();
    QVector2D ToCanvas(QVector3D world) const;
    QVector2D CellPoint(const CellHandler& cell) const;

    QString arena_;
    QString scene_;  // the level scene's name, which a test run's re-run loads again
    std::vector<std::unique_ptr<PlayerData>> data;
    GameController* match = nullptr;
    MatchDice* matchDice = nullptr;
    engine::Widget arenaView{this, "arenaView"};
    engine::Button boardTaps{this, "boardTaps"};
    // The match's cameras and the board's swipes; a level without them draws through the arena's camera.
    engine::Ref<SwipeManager> swipeArea{this, "swipeArea", engine::optional};
    engine::Ref<CameraZoomController> cameraZoom{this, "cameraRig", engine::optional};
    engine::Ref<CameraPositionFinder> cameraCloseUp{this, "cameraRig", engine::optional};
    engine::Ref<CameraController2d> topCamera{this, "topCamera", engine::optional};
    bool setUp = false;
    CsvManager* testLog = nullptr;  // the balancing log of a test run's match
};

class LevelBoard;
// Puts a seat on each of a built board's places, with the place's cells; the seats keep the board's order.
std::vector<PlayerController*> SeatPlayers(const LevelBoard& board);
