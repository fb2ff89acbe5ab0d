// On every arena, in the 3D view and from above, the HUD's panels and buttons leave the board's cells, the
// seats' bases, the warriors waiting in them and the places where the seats' dice rest in sight. Pictures go
// to TOLVANE_SHOTS when that is set.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "engine/runtime/node3d.h"
#include "engine/runtime/widget.h"
#include "match/board/cell_handler.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/selection_manager.h"
#include "warriors/warrior_controller.h"

namespace {

struct Spot {
    std::string name;
    QVector3D world;
};

struct Cover {
    std::string name;
    engine::Widget area;
};

class HudCover : public MatchHud, public testing::WithParamInterface<Battlefield> {
protected:
    // What must stay in sight: every cell on the board, every seat's base places, its warriors and its die
    // at rest (its middle, half a die above the ground).
    std::vector<Spot> Spots() const {
        std::vector<Spot> spots;
        for (CellHandler* cell : driver->cellsManager->allCells)
            if (cell->node().activeInHierarchy())
                spots.push_back(
                    {"cell " + cell->cellId.toStdString(), engine::Node3D(cell->node()).position()});
        for (PlayerController* seat : driver->ActiveSeats()) {
            const std::string who = seat->node().name().toStdString();
            if (seat->fortBase)
                for (const engine::Node& place : seat->fortBase.node().children())
                    if (place.activeSelf())
                        spots.push_back({who + " base place", engine::Node3D(place).position()});
            for (WarriorController* warrior : seat->GetWarriors())
                spots.push_back({who + " warrior", engine::Node3D(warrior->node()).position()});
            if (seat->dieRest)
                spots.push_back({who + " die at rest", seat->dieRest.position() + QVector3D(0, 0.35f, 0)});
        }
        return spots;
    }
    // What the HUD lays over the board: the panels, the booster buttons, the view and menu buttons, the
    // round counter, the player's speech bubbles and the idle reminder.
    std::vector<Cover> Covers() const {
        std::vector<Cover> covers{{"player panel", engine::Widget(Panel().node())}};
        for (PlayerUI* foe : hud->opponentPanels())
            if (foe->node().activeInHierarchy())
                covers.push_back({"rival panel", engine::Widget(foe->node())});
        for (const char* name : {"reCardButton", "reRollButton", "cameraToggleButton", "hamburger",
                                 "roundCounter", "yourBubble", "promptBanner", "helperBubble"})
            if (const engine::Node button = scene.root().Find(name))
                covers.push_back({name, engine::Widget(button)});
        return covers;
    }
};

// Within the area or so near its edge that a piece standing there would be half hidden.
bool Inside(const engine::Widget& area, QVector2D point) {
    constexpr float kNear = 30;
    const QVector2D min = area.canvasMin() - QVector2D(kNear, kNear);
    const QVector2D max = area.canvasMin() + area.canvasSize() + QVector2D(kNear, kNear);
    return point.x() >= min.x() && point.x() <= max.x() && point.y() >= min.y() && point.y() <= max.y();
}

TEST_P(HudCover, NothingOfTheHudLiesOverACellABaseOrAWaitingWarrior) {
    if (!drawable) GTEST_SKIP() << "the HUD is judged on the drawn window: run under xvfb-run";
    const std::string arena(Name(GetParam()));
    Load({PowerType::Doubler, PowerType::PlusThree, PowerType::Freeze}, arena.c_str());
    ASSERT_TRUE(StepToPlayersRoll());
    const std::vector<Spot> spots = Spots();
    ASSERT_GT(spots.size(), 20u);
    const std::vector<Cover> covers = Covers();
    ASSERT_GE(covers.size(), 10u) << "the panels and the buttons are found";
    // A capture's reaction: the bubble at its largest, over the place of a given line ("Time's up!").
    Panel().ShowDialogue(true, "", 0);
    for (QSize shape : {QSize(540, 1170), QSize(540, 960)})
        for (bool topView : {false, true}) {
            game.Resize(shape);
            hud->ToggleCam(topView != hud->topView());
            game.Step(0.5);
            const QString view = topView ? "top" : "3d";
            SaveShot(QString("hud-cover-%1-%2-%3").arg(arena.c_str(), view).arg(shape.height()));
            const QVector2D screen = engine::Widget(scene.root()).canvasSize();
            for (const Spot& spot : spots) {
                const QVector2D at = hud->selection().CanvasPoint(spot.world);
                const std::string where = " " + view.toStdString() + " at " + std::to_string(shape.height());
                EXPECT_TRUE(at.x() > 0 && at.x() < screen.x() && at.y() > 0 && at.y() < screen.y())
                    << spot.name << " off the screen" << where;
                for (const Cover& cover : covers)
                    EXPECT_FALSE(Inside(cover.area, at)) << spot.name << " under the " << cover.name << where;
            }
        }
}

// The box on the canvas round a die lying squared to the board with its middle over this point.
std::pair<QVector2D, QVector2D> DieOnCanvas(const SelectionManager& view, QVector3D ground) {
    constexpr float kHalf = 0.35f, kSize = 0.7f;
    QVector2D low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (float x : {-kHalf, kHalf})
        for (float z : {-kHalf, kHalf})
            for (float y : {0.0f, kSize}) {
                const QVector2D at = view.CanvasPoint(ground + QVector3D(x, y, z));
                low = QVector2D(std::min(low.x(), at.x()), std::min(low.y(), at.y()));
                high = QVector2D(std::max(high.x(), at.x()), std::max(high.y(), at.y()));
            }
    return {low, high};
}

// Seen in either view, the die lying at its seat's rest spot hides no cell, base or waiting warrior.
TEST_P(HudCover, TheDieAtRestHidesNoCellBaseOrWaitingWarrior) {
    if (!drawable) GTEST_SKIP() << "the view is judged on the drawn window: run under xvfb-run";
    Load({PowerType::Doubler, PowerType::PlusThree, PowerType::Freeze},
         std::string(Name(GetParam())).c_str());
    ASSERT_TRUE(StepToPlayersRoll());
    std::vector<Spot> spots = Spots();
    std::erase_if(spots, [](const Spot& spot) { return spot.name.ends_with("die at rest"); });
    // Of each slab its middle, a square two thirds of its width (a slab is 0.46 across).
    for (CellHandler* cell : driver->cellsManager->allCells) {
        if (!cell->node().activeInHierarchy()) continue;
        for (float x : {-0.15f, 0.15f})
            for (float z : {-0.15f, 0.15f})
                spots.push_back({"cell " + cell->cellId.toStdString() + " off its middle",
                                 engine::Node3D(cell->node()).position() + QVector3D(x, 0, z)});
    }
    for (bool topView : {false, true}) {
        hud->ToggleCam(topView != hud->topView());
        game.Step(0.5);
        for (PlayerController* seat : driver->ActiveSeats()) {
            ASSERT_TRUE(seat->dieRest) << "every seat of a shipped board has a rest spot";
            const auto [low, high] = DieOnCanvas(hud->selection(), seat->dieRest.position());
            for (const Spot& spot : spots) {
                const QVector2D at = hud->selection().CanvasPoint(spot.world);
                EXPECT_FALSE(at.x() > low.x() && at.x() < high.x() && at.y() > low.y() && at.y() < high.y())
                    << seat->node().name().toStdString() << "'s die hides the " << spot.name
                    << (topView ? " from above" : " in the 3D view");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryArena, HudCover,
                         testing::Values(Battlefield::Dandak, Battlefield::Himalaya, Battlefield::Ziruri,
                                         Battlefield::Dwarka, Battlefield::Thar, Battlefield::Dakkhan,
                                         Battlefield::Kurukshetra, Battlefield::Devurod),
                         [](const testing::TestParamInfo<Battlefield>& info) {
                             return std::string(Name(info.param));
                         });

}  // namespace
