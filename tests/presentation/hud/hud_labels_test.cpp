// The words, step counts and emblems that rise over a warrior: where they stand, how they read, and that
// the board's own landings raise them.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "core/screen_geometry.h"
#include "dice/match_dice.h"
#include "engine/core/clock.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/selection_manager.h"
#include "warriors/warrior_controller.h"

namespace {

QString TextOf(const engine::Widget& label) {
    return label ? label.Get("text").toString() : QString();
}

// The board's cells as the camera shows them, from the leftmost to the rightmost.
std::vector<std::pair<QVector2D, QVector3D>> CellsLeftToRight(GameController& driver, GameHUD& hud) {
    std::vector<std::pair<QVector2D, QVector3D>> seen;
    for (PlayerController* seat : driver.ActiveSeats())
        for (CellHandler* cell : seat->cells)
            seen.emplace_back(hud.selection().CanvasPoint(cell->GetCellPosition()), cell->GetCellPosition());
    std::ranges::sort(seen, [](const auto& a, const auto& b) { return a.first.x() < b.first.x(); });
    return seen;
}

// A warrior brought out by a six (the player taps the first one offered) lands, at the player's next turn,
// three cells on, on a cell made safe; the landing raises "SAFE" beside the warrior.
TEST_F(MatchHud, ALandingOnASafeCellShowsSafeBesideTheWarrior) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    dice->Roll(5);
    WarriorController* out = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (Panel().shownMarkers() > 0) game.Tap("arrowText");
            for (WarriorController* w : You().warriorControllers)
                if (w->state == WarriorState::Active) out = w;
            return out && Panel().diceLive();
        },
        120));
    CellHandler& ahead = *out->currentPath.at(size_t(out->warCurrentIndex) + 3);
    ASSERT_EQ(ahead.type, CellType::NORMAL);
    ahead.specialCellType = SpecialCellType::SAFECELL;
    dice->Roll(2);
    engine::Widget label;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            label = Panel().infoLabelsOf(0).infoTransform;
            return label && label.alpha() > 0.99f && TextOf(label) == "SAFE";
        },
        20));
    EXPECT_EQ(out->currentCell, &ahead);
    EXPECT_TRUE(CommonGameObjectUtilities::IsFullyVisibleFrom(label)) << "placed on screen";
    const QVector2D warriorPoint = hud->selection().CanvasPoint(out->self().position());
    EXPECT_LT((label.position() - warriorPoint).length(), 400) << "beside the warrior";
    game.Step(0.3);
    SaveShot("hud-label-safe");
    EXPECT_GT(label.localScale().x(), 1.0f) << "it swells";
    ASSERT_TRUE(game.StepUntil([&] { return label.alpha() < 0.01f; }, 2)) << "and is gone after its rise";
}

// Puts the warrior on the cell of its route at this index, in this state, as a move would have left it.
void PlaceOnRoute(WarriorController& w, WarriorState state, size_t index) {
    w.currentCell->RemoveWarriorFromCell(&w, false);
    w.state = state;
    w.warCurrentIndex = int(index);
    w.currentCell = w.currentPath.at(index);
    w.self().SetPosition(w.currentCell->GetCellPosition());
    w.currentCell->AddWarriorToCell(&w, false);
}

// A warrior that finishes its raid is sent off with a firework in its seat's colour, which burns out.
TEST_F(MatchHud, AFinishedRaidBurstsAFireworkOverTheWarrior) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    WarriorController* w = You().warriorControllers.front();
    PlaceOnRoute(*w, WarriorState::Tolvane, w->currentPath.size() - 3);
    dice->Roll(1);
    engine::Node firework;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            firework = You().node().Find("goHeavenBurst");
            return bool(firework);
        },
        20));
    EXPECT_EQ(w->state, WarriorState::TolvaneDone);
    game.Step(0.4);
    SaveShot("hud-raid-firework");
    ASSERT_TRUE(game.StepUntil([&] { return !You().node().Find("goHeavenBurst"); }, 3)) << "it burns out";
}

// The raid's banner leaves the raided castle in sight, towers and all, and the "CHECK POINT" that rises over
// it.
TEST_F(MatchHud, TheRaidBannerLeavesTheRaidedCastleAndItsCheckPointInSight) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    WarriorController* w = You().warriorControllers.front();
    const auto castle = std::ranges::find(w->currentPath, w->targetPlayer->tolvaneCell);
    ASSERT_NE(castle, w->currentPath.end());
    PlaceOnRoute(*w, WarriorState::Active, size_t(castle - w->currentPath.begin()) - 1);
    dice->Roll(1);
    const engine::Widget ribbon(scene.root().Find("stompBackdrop"));
    ASSERT_TRUE(ribbon);
    ASSERT_TRUE(game.StepUntil([&] { return ribbon.activeSelf(); }, 10)) << "the raid raises its banner";
    // Whether a box (its lower corner and size, in canvas units) reaches into the open ribbon.
    const auto covered = [&](QVector2D min, QVector2D size) {
        const QVector2D ribbonMin = ribbon.canvasMin(), ribbonMax = ribbonMin + ribbon.canvasSize();
        return ribbon.canvasSize().y() > 1 && min.x() < ribbonMax.x() && min.x() + size.x() > ribbonMin.x() &&
               min.y() < ribbonMax.y() && min.y() + size.y() > ribbonMin.y();
    };
    const QVector3D towers = w->targetPlayer->tolvaneCell->GetCellPosition() + QVector3D(0, 0.8f, 0);
    bool checkpointSeen = false;
    for (int frame = 0; frame < 240; ++frame, game.Step(1.0 / 60)) {
        EXPECT_FALSE(covered(hud->selection().CanvasPoint(towers), {}))
            << "the castle under the banner at frame " << frame;
        const engine::Widget label = hud->opponentPanels().front()->infoLabelsOf(0).infoTransform;
        if (frame == 40) SaveShot("hud-raid-banner");
        if (label && label.alpha() > 0.1f && TextOf(label) == "CHECK\nPOINT") {
            if (!checkpointSeen) SaveShot("hud-raid-checkpoint");
            checkpointSeen = true;
            EXPECT_FALSE(covered(label.canvasMin(), label.canvasSize()))
                << "the check point under the banner at frame " << frame;
        }
    }
    EXPECT_TRUE(checkpointSeen);
}

// The "Homeward!" banner of a finishing warrior leaves the warrior in sight while it rises, spins and
// vanishes over its end cell.
TEST_F(MatchHud, TheHomewardBannerLeavesTheFinishingWarriorInSight) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    WarriorController* w = You().warriorControllers.front();
    PlaceOnRoute(*w, WarriorState::Tolvane, w->currentPath.size() - 3);
    dice->Roll(1);
    const engine::Widget ribbon(scene.root().Find("stompBackdrop"));
    ASSERT_TRUE(ribbon);
    ASSERT_TRUE(game.StepUntil([&] { return ribbon.activeSelf() && ribbon.canvasSize().y() > 1; }, 20))
        << "the finish raises its banner";
    EXPECT_EQ(w->state, WarriorState::TolvaneDone);
    int frames = 0;
    for (; ribbon.activeSelf() && ribbon.canvasSize().y() > 1 && frames < 300;
         ++frames, game.Step(1.0 / 60)) {
        const QVector2D ribbonMin = ribbon.canvasMin(), ribbonMax = ribbonMin + ribbon.canvasSize();
        // The warrior's middle, half a unit over its feet, as it rises.
        const QVector2D seen = hud->selection().CanvasPoint(w->self().position() + QVector3D(0, 0.5f, 0));
        EXPECT_FALSE(seen.y() > ribbonMin.y() && seen.y() < ribbonMax.y())
            << "the warrior under the banner at frame " << frames;
        if (frames == 30) SaveShot("hud-homeward-banner");
    }
    EXPECT_GT(frames, 60) << "the banner stays up a while";
}

TEST_F(MatchHud, AWordStandsBesideTheWarriorOrOnItsOtherSideNearTheEdge) {
    Load({});
    ASSERT_TRUE(StepToFirstTurn());
    PlayerUI& panel = Panel();
    const QVector2D offset = panel.infoOffset;
    const auto cells = CellsLeftToRight(*driver, *hud);
    ASSERT_FALSE(cells.empty());
    const auto& [leftPoint, leftWorld] = cells.front();
    // A point beyond the board's rightmost cell, near the screen's right edge.
    const QVector3D outwards = (cells.back().second - leftWorld).normalized() * 0.05f;
    QVector3D rightWorld = cells.back().second;
    while (hud->selection().CanvasPoint(rightWorld).x() < 1000) rightWorld += outwards;
    const QVector2D rightPoint = hud->selection().CanvasPoint(rightWorld);
    struct Case {
        const char* name;
        QVector3D world;
        QVector2D override, expected;
        bool step;
    };
    const Case cases[] = {
        {"beside", leftWorld, {}, leftPoint + offset, false},
        {"given offset", leftWorld, {250, 135}, leftPoint + QVector2D(250, 135), false},
        {"step count the other way", leftWorld, {-100, -40}, leftPoint + QVector2D(100, 40), true},
        {"mirrored at the edge",
         rightWorld,
         {},
         {rightPoint.x() - offset.x(), rightPoint.y() + offset.y()},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.step)
            panel.DisplayStepInfo("+3", c.world, QString(), c.override, 1);
        else
            panel.DisplayInfo("SAFE", c.world, QString(), c.override, 0.75f);
        const PlayerUI::InfoLabels labels = panel.infoLabelsOf(0);
        const engine::Widget label = c.step ? labels.stepInfoTransform : labels.infoTransform;
        ASSERT_TRUE(label);
        EXPECT_FLOAT_EQ(label.alpha(), 1);
        EXPECT_LT((label.position() - c.expected).length(), 0.5f);
        EXPECT_TRUE(CommonGameObjectUtilities::IsFullyVisibleFrom(label));
    }
    // Each word rises by 75 over its time, swelling to 1.15 halfway.
    const engine::Widget word = panel.infoLabelsOf(0).infoTransform;
    const QVector2D start = word.position();
    const float pace = engine::clock().TimeScale();  // the words run on the match's clock
    game.Step(0.375f / pace);
    EXPECT_NEAR(word.localScale().x(), 1.15f, 0.03f);
    game.Step(0.5f / pace);
    EXPECT_NEAR(word.position().y() - start.y(), 75, 1);
    EXPECT_FLOAT_EQ(word.alpha(), 0);
}

// A word for a named warrior takes that warrior's label; an unknown name the first. A word broken with "\n"
// or "<br>" stands on several lines; each word holds the seat's following effects a second more.
TEST_F(MatchHud, EachWarriorHasItsLabelAndBrokenWordsStandOnSeveralLines) {
    Load({});
    ASSERT_TRUE(StepToFirstTurn());
    PlayerUI& panel = Panel();
    const std::vector<WarriorController*> warriors = You().GetWarriorsInGame();
    ASSERT_GE(warriors.size(), 2u);
    const QVector3D at = warriors[1]->self().position();
    const float heldBefore = You().restrictedVfxdelay;
    panel.DisplayInfo("SAFE", at, warriors[1]->warriorId, {}, 0.75f);
    EXPECT_EQ(TextOf(panel.infoLabelsOf(1).infoTransform), "SAFE");
    EXPECT_FALSE(panel.infoLabelsOf(0).infoTransform);
    panel.DisplayInfo("CAPTURE", at, "nobody", {}, 0.75f);
    EXPECT_EQ(TextOf(panel.infoLabelsOf(0).infoTransform), "CAPTURE");
    EXPECT_FLOAT_EQ(You().restrictedVfxdelay, heldBefore + 2);
    const float oneLine = panel.infoLabelsOf(0).infoTransform.canvasSize().y();
    for (const char* broken : {"BACK\nHOME", "NEED 4<br>TO WIN", "LAST\nCHECK\nPT."}) {
        SCOPED_TRACE(broken);
        panel.DisplayInfo(broken, at, QString(), {}, 0.75f);
        game.Step(0.02);
        EXPECT_GT(panel.infoLabelsOf(0).infoTransform.canvasSize().y(), oneLine * 1.6f);
    }
    // The picture holds one broken word alone, once the words before it have faded.
    game.Step(1.5);
    panel.DisplayInfo("NEED 4<br>TO WIN", at, QString(), {}, 0.75f);
    game.Step(0.2);
    SaveShot("hud-label-lines");
}

// A warrior's step count since its last count reads with one sign, forwards or back.
TEST_F(MatchHud, AStepCountReadsWithOneSign) {
    Load({});
    ASSERT_TRUE(StepToFirstTurn());
    WarriorController& w = *You().GetWarriorsInGame().front();
    for (const auto& [from, to, shown] : {std::tuple{2, 5, "+3"}, std::tuple{5, 2, "-3"}}) {
        w.previousStep = from;
        w.warCurrentIndex = to;
        ASSERT_TRUE(w.CheckStepInfoText());
        EXPECT_EQ(TextOf(Panel().infoLabelsOf(0).stepInfoTransform), shown);
    }
    EXPECT_FALSE(w.CheckStepInfoText()) << "no change, no count";
}

TEST_F(MatchHud, ACardsEmblemRisesForASecond) {
    Load({});
    ASSERT_TRUE(StepToFirstTurn());
    PlayerUI& panel = Panel();
    const QVector3D at = You().GetWarriorsInGame().front()->self().position();
    panel.DisplayIcon(PowerType::Revive, at, QString(), true);
    const engine::Widget icon = panel.infoLabelsOf(0).infoImage;
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon.Get("icon").toString().isEmpty()) << "it shows the card's emblem";
    EXPECT_LT((icon.position() - hud->selection().CanvasPoint(at) - panel.infoOffset.get()).length(), 0.5f);
    game.Step(0.5);
    EXPECT_FLOAT_EQ(icon.alpha(), 1);
    SaveShot("hud-label-icon");
    game.Step(0.6);
    EXPECT_FLOAT_EQ(icon.alpha(), 0);
}

}  // namespace
