// The board's look of a seat's turn: rings under its warriors still in the match and a lit castle, for as
// long as the turn lasts.
#include <gtest/gtest.h>

#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "match_fixture.h"
#include "warriors/warrior_controller.h"

namespace {

bool Lit(const PlayerController& seat) {
    return engine::Node3D(seat.tolvaneCell->node()).Get("turnLit").toBool();
}

int Rings(const PlayerController& seat) {
    int shown = 0;
    for (const WarriorController* w : seat.warriorControllers)
        if (w->activeWarriorMark && w->activeWarriorMark.activeSelf()) ++shown;
    return shown;
}

TEST(TurnLook, ASeatsTurnLightsItsCastleAndRingsItsWarriorsUntilTheTurnIsOver) {
    test::MatchStage match({.arena = "Thar", .seed = 3});
    PlayerController& you = *match.human();
    ASSERT_NE(you.tolvaneCell, nullptr);
    WarriorController* home = you.warriorControllers.back();
    home->state = WarriorState::TolvaneDone;
    EXPECT_FALSE(Lit(you));

    you.ColorBlinkMore();
    you.ColorBlinkMore();  // a second call keeps the one pulse
    match.game().Step(0.5);
    EXPECT_TRUE(Lit(you));
    EXPECT_EQ(Rings(you), int(you.warriorControllers.size()) - 1) << "no ring under a warrior already home";
    EXPECT_TRUE(engine::IsTweening("RoofTopTween_" + you.userId.toStdString()));

    you.canReDice = true;  // an extra roll keeps the look
    you.OnPlayerTurnOver();
    EXPECT_TRUE(Lit(you));
    you.canReDice = you.isPowerupTurnMove = false;
    you.OnPlayerTurnOver();
    EXPECT_FALSE(Lit(you));
    EXPECT_EQ(Rings(you), 0);
}

}  // namespace
