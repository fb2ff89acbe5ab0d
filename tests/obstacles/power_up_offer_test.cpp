// The power-up cell's card offer on a fixture: no shipped level places such a cell, so the tests land
// warriors on one and raise the offer's events as a level that used it would.
#include <gtest/gtest.h>

#include <set>

#include "core/event_manager.h"
#include "engine/core/clock.h"
#include "match/board/cell_handler.h"
#include "match/board/cell_obstacles.h"
#include "match/match_fixture.h"
#include "obstacles/hazards/power_up_offer.h"
#include "obstacles/obstacle_kinds.h"
#include "warriors/warrior_controller.h"

namespace {

// Draws nothing and never answers an offer, so a test has to raise the card-selected event itself
// for the human's pick.
class RecordingView : public PowerUpOfferView {
public:
    // Stays empty until the first Offer, which the tests read as no offer shown yet; a later Offer
    // replaces it.
    std::vector<PowerType> offered;
    // Filled by both the bot's and the human's card calls, so it shows which seat came first.
    std::vector<QString> order;  // seats whose card moved, in order
    void Offer(PlayerController&, const std::vector<PowerType>& kinds) override { offered = kinds; }
    void FlyBotCard(PlayerController& seat, PowerType) override { order.push_back(seat.userId); }
    void TakeCard(PlayerController& seat, PowerType, PowerSlot*) override { order.push_back(seat.userId); }
};

class PowerUpOffer : public testing::Test {
protected:
    PowerUpOffer() : match({.arena = "Thar", .seed = 6}) {
        for (PlayerController* each : match.driver().players) ObstacleKinds::Shared().Install(each->cells);
        handler = match.driver().node().Add<PowerUpObstacleHandler>();
        handler->view = &view;
        human = match.human();
        human->WarriorSeat::isBot = false;  // the human picks its own card
        bot = match.driver().GetOtherPlayers(human->userId).front();
    }
    // The warrior lands on a power-up cell of its route and earns the offer.
    WarriorController* Earn(PlayerController* seat, int index) {
        WarriorController* w = seat->warriorControllers.at(0);
        CellHandler* cell = w->currentPath.at(size_t(index));
        cell->specialCellType = SpecialCellType::POWERUP;
        // Has to run while currentCell is still the old cell; after the reassignment below the
        // warrior would stay listed there.
        w->currentCell->RemoveWarriorFromCell(w, false);
        w->state = WarriorState::Active;
        w->currentCell = cell;
        // Zeroed before the landing, so a later count of 1 belongs to this move alone.
        seat->moveCompleteCalls = 0;
        cell->AddWarriorToCell(w, false);
        w->IsPowerUpObstacleStart = true;
        EventManager::PowerUpObstacleInitEventCaller(w, nullptr, nullptr, cell);
        return w;
    }

    test::MatchStage match;
    RecordingView view;
    PowerUpObstacleHandler* handler = nullptr;
    PlayerController* human = nullptr;
    PlayerController* bot = nullptr;
};

TEST_F(PowerUpOffer, TheHumanPicksOneOfThreeDifferentKindsAndItJoinsTheHand) {
    // An empty callback, so the end of the human's turn sets off nothing more through it.
    human->OnPlayerTurnComplete = [](PlayerController*) {};
    const size_t held = human->availablePowers.size();
    Earn(human, 6);
    // Step is divided by the time scale so that two match seconds pass whatever the scale: at a
    // scale of 2 it steps 1 s. That stays short of the 2.8 s wait.
    match.game().Step(2.0f / engine::clock().TimeScale());  // on the match's clock
    EXPECT_TRUE(view.offered.empty()) << "the offer waits 2.8 s";
    ASSERT_TRUE(match.game().StepUntil([&] { return !view.offered.empty(); }, 2));
    const std::set<PowerType> kinds(view.offered.begin(), view.offered.end());
    // The set drops repeats, so two equal cards among the three would leave a size of 2.
    EXPECT_EQ(kinds.size(), 3u);
    for (PowerType kind : kinds) EXPECT_NE(kind, PowerType::Steal);
    match.game().Step(3);
    EXPECT_EQ(human->availablePowers.size(), held) << "nothing is taken before the choice";
    // Picks the middle card, so a handler that took the first or last of the three would fail the
    // check on the hand below.
    EventManager::PowerUpObstacleCardSelectedEventCaller(view.offered[1], nullptr);
    ASSERT_TRUE(match.game().StepUntil([&] { return human->availablePowers.size() == held + 1; }, 3));
    EXPECT_EQ(human->availablePowers.back(), view.offered[1]);
    EXPECT_TRUE(match.game().StepUntil([&] { return human->moveCompleteCalls == 1; }, 3))
        << "the current seat's move ends with the offer";
}

// The human earns its offer first and no time passes before the bot's, so the order seen comes
// from the handler's preference for bots and not from who landed first.
TEST_F(PowerUpOffer, ABotsCardComesFirstWhenTwoWarriorsEarnOffersAtOnce) {
    const size_t held = bot->availablePowers.size();
    Earn(human, 6);
    Earn(bot, 6);
    ASSERT_TRUE(match.game().StepUntil([&] { return bot->availablePowers.size() == held + 1; }, 10));
    // Read as soon as the bot's hand has grown: exactly one card has moved by then, and it is the
    // bot's.
    EXPECT_EQ(view.order, std::vector<QString>{bot->userId});
    EXPECT_TRUE(view.offered.empty()) << "the human's cards wait for the bot's";
    ASSERT_TRUE(match.game().StepUntil([&] { return !view.offered.empty(); }, 5));
    // A bot is dealt a single card, with nothing to choose, where the human is shown three.
    EXPECT_EQ(PowerUpObstacleHandler::GetRandomPowers(*bot).size(), 1u);
}

}  // namespace
