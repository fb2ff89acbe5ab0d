/*
 * Checks the prompt in which seats offer a direction and a click on one of them answers the asker.
 * Each test opens it through DirectionInit for the current seat, steps the game past the delay and
 * compares the seats showing a control with those expected. Calling OnDirectionClicked stands in
 * for the click, and the callback stores what it receives in an Answer.
 */
#include <gtest/gtest.h>

#include "match_fixture.h"

namespace {

// A null seat means that the callback has not run yet.
struct Answer {
    WarriorSeat* seat = nullptr;
    int direction = -2;
};

// Keeps the order of ActiveSeats, which the vector comparisons in the tests depend on.
std::vector<PlayerController*> Shown(const test::MatchStage& match) {
    std::vector<PlayerController*> shown;
    for (PlayerController* seat : match.driver().ActiveSeats())
        if (seat->directionShown) shown.push_back(seat);
    return shown;
}

TEST(ForkPrompt, OnAYBoardTheSeatsWaitingForTheirTurnOfferTheirCastles) {
    test::MatchStage match({.arena = "Ziruri", .seed = 1});
    PlayerController* asking = match.driver().GetCurrentPlayer();
    Answer answer;
    match.driver().DirectionInit(*asking, [&](WarriorSeat* seat, int dir) { answer = {seat, dir}; });
    EXPECT_TRUE(Shown(match).empty()) << "the controls come up a second later";
    match.game().Step(1.1);
    std::vector<PlayerController*> queued(match.driver().currentPlayingPlayers.begin(),
                                          match.driver().currentPlayingPlayers.end());
    EXPECT_EQ(Shown(match), queued);
    EXPECT_EQ(std::ranges::count(Shown(match), asking), 0) << "never the asking seat";
    asking->OnDirectionClicked();
    EXPECT_EQ(answer.seat, nullptr) << "the asking seat's control is not armed";
    queued.back()->OnDirectionClicked();
    EXPECT_EQ(answer.seat, queued.back());
    EXPECT_EQ(answer.direction, queued.back()->direction);
    EXPECT_TRUE(Shown(match).empty()) << "one click hides every control";
}

TEST(ForkPrompt, OnSprintEverySeatOffersItsDirection) {
    test::MatchStage match({.arena = "Dakkhan", .seed = 1});
    PlayerController* asking = match.driver().GetCurrentPlayer();
    Answer answer;
    match.driver().DirectionInit(*asking, [&](WarriorSeat* seat, int dir) { answer = {seat, dir}; });
    match.game().Step(1.1);
    // Here the asking seat is among those offering, so its own click is a valid answer.
    EXPECT_EQ(Shown(match), match.driver().ActiveSeats());
    asking->OnDirectionClicked();
    EXPECT_EQ(answer.seat, asking);
    EXPECT_EQ(answer.direction, asking->direction);
    EXPECT_TRUE(Shown(match).empty());
}

}  // namespace
