// Whole matches on the real dice: each seat's turn start reaches the dice, a bot's throw comes on its own
// schedule, the human's waits for the tap, the die lands on the face decided and the seat moves by it.
#include <gtest/gtest.h>

#include <QVector2D>
#include <set>

#include "core/event_manager.h"
#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
#include "engine/runtime/registry.h"
#include "match/board/cell_handler.h"
#include "match/match_fixture.h"
#include "warriors/warrior_controller.h"

namespace {

// Follows every throw of a match: the face thrown, the value the seat received at the first contact, and
// the face the die comes to rest on.
struct ThrowLog {
    std::vector<int> thrown;
    std::vector<int> handed;                   // the face the rolling seat received
    std::vector<std::pair<int, int>> settled;  // (face thrown, face shown) once a die was seen at rest
    std::vector<PlayerController*> throwers;   // the seat on turn at each throw
    std::vector<std::pair<PlayerController*, QVector3D>> rests;  // the thrower, and where its die rested
    MatchDice* dice = nullptr;
    int lastSettled = -1;
};

ThrowLog* activeLog = nullptr;

// Looks at the die after its own late update, once a frame.
class ThrowWatcher : public engine::Behaviour {
protected:
    void LateUpdate() override {
        ThrowLog* log = activeLog;
        if (!log || !log->dice || log->thrown.empty()) return;
        const Dice3D::DicePhysics* physics = log->dice->die()->dicePhysics();
        if (!physics->Thrown() || !log->dice->die()->laidToRest() ||
            log->lastSettled == int(log->thrown.size()))
            return;
        log->lastSettled = int(log->thrown.size());
        log->settled.emplace_back(log->thrown.back(), log->dice->die()->FaceShown());
        log->rests.emplace_back(log->throwers.back(), log->dice->die()->diceView().position());
    }
};
ENGINE_BEHAVIOUR(ThrowWatcher);

class MatchOnRealDice : public testing::Test {
protected:
    void SetUp() override {
        activeLog = &log;
        EventManager::Throw3dDiceEvent.Subscribe(this, nullptr, [this](int face) {
            log.thrown.push_back(face);
            log.throwers.push_back(log.dice ? log.dice->currentPlayer() : nullptr);
        });
    }
    void TearDown() override {
        EventManager::Throw3dDiceEvent.Unsubscribe(this, nullptr);
        EventManager::OnDiceDropEvent.Unsubscribe(this, nullptr);
        activeLog = nullptr;
    }

    // The match's dice beside its driver; what a seat received is read right after the hand-over.
    test::MatchOptions On(const char* arena, uint64_t seed) {
        return {.arena = arena, .seed = seed, .beforeSetUp = [this](GameController& driver) {
                    log.dice = driver.node().Add<MatchDice>();
                    driver.activeDice = log.dice;
                    driver.node().Add<ThrowWatcher>();
                    // After the dice's own subscription, so that the hand-over has happened.
                    EventManager::OnDiceDropEvent.Unsubscribe(this, nullptr);
                    EventManager::OnDiceDropEvent.Subscribe(this, nullptr, [this] { NoteHandOver(); });
                }};
    }

    void NoteHandOver() { log.handed.push_back(log.dice->lastHandedFace); }

    ThrowLog log;
};

TEST_F(MatchOnRealDice, BotMatchesOnShippedBoardsPlayToAResultWithEveryFaceShownAndPlayed) {
    for (auto [arena, seed] : {std::pair{"Thar", 3u}, std::pair{"Dandak", 11u}, std::pair{"Devurod", 4u}}) {
        SCOPED_TRACE(arena);
        log = {};
        test::MatchStage match(On(arena, seed));
        ASSERT_EQ(match.driver().activeDice, log.dice);
        ASSERT_TRUE(match.PlayToEnd()) << match.failure.toStdString();
        for (const QString& fault : match.inconsistencies) ADD_FAILURE() << fault.toStdString();
        EXPECT_NE(match.driver().winner, nullptr);
        ASSERT_GT(log.thrown.size(), 10u);
        EXPECT_EQ(log.dice->throws, int(log.thrown.size()));
        // A throw still in the air when the match ended was never handed over.
        ASSERT_GE(log.handed.size() + 1, log.thrown.size());
        for (size_t i = 0; i < log.handed.size(); ++i)
            ASSERT_EQ(log.handed[i], log.thrown[i]) << "throw " << i;
        // A die is hidden when the turn ends; those that came to rest before showed the face played.
        EXPECT_GE(log.settled.size(), 5u);
        for (auto [thrown, shown] : log.settled) EXPECT_EQ(shown, thrown);
    }
}

// Where a seat's warriors wait at home, on the ground.
QVector2D HomeOf(const PlayerController& seat) {
    QVector2D sum;
    for (const CellHandler* cell : seat.baseCells) {
        const QVector3D at = cell->GetCellPosition();
        sum += QVector2D(at.x(), at.z());
    }
    return sum / float(std::max<size_t>(1, seat.baseCells.size()));
}

// Each seat's die comes to rest on that seat's side of the board, never over a rival's.
TEST_F(MatchOnRealDice, EachSeatsDieRestsOnItsOwnSide) {
    for (auto [arena, seed] : {std::pair{"Ziruri", 5u}, std::pair{"Thar", 3u}}) {
        SCOPED_TRACE(arena);
        log = {};
        test::MatchStage match(On(arena, seed));
        const std::vector<PlayerController*> seats = match.driver().ActiveSeats();
        std::set<PlayerController*> seen;
        ASSERT_TRUE(match.game().StepUntil([&] { return log.rests.size() >= 3 * seats.size(); }, 600));
        for (auto [thrower, rest] : log.rests) {
            seen.insert(thrower);
            const QVector2D at(rest.x(), rest.z());
            const float own = at.distanceToPoint(HomeOf(*thrower));
            for (PlayerController* rival : seats) {
                if (rival == thrower) continue;
                EXPECT_LT(own, at.distanceToPoint(HomeOf(*rival)));
            }
        }
        EXPECT_EQ(seen.size(), seats.size());
    }
}

// A card handler whose bots always want to play their Doubler.
class DoublerCards : public MatchCards {
public:
    bool HasAsset(PowerType type) const override { return type == PowerType::Doubler; }
    bool BotUsePower(PowerType type, PlayerController&) override { return type == PowerType::Doubler; }
};

TEST_F(MatchOnRealDice, ABotPlaysItsChosenCardAndThenRollsTheDoubledPowerMove) {
    DoublerCards cards;
    test::MatchOptions options = On("Thar", 6);
    auto addDice = options.beforeSetUp;
    options.beforeSetUp = [&](GameController& driver) {
        addDice(driver);
        driver.powerupHandle = &cards;
    };
    test::MatchStage match(options);
    PlayerController* bot = match.driver().ActiveSeats().back();
    ASSERT_NE(bot, match.human());
    for (PlayerController* seat : match.seats()) seat->availablePowers.clear();
    bot->availablePowers = {PowerType::Doubler};
    std::vector<std::pair<PowerType, int>> played;  // the card, and the throws made before it
    auto play = log.dice->botPowerUpUsed;
    log.dice->botPowerUpUsed = [&](PowerType card) {
        played.emplace_back(card, int(log.thrown.size()));
        EXPECT_EQ(log.dice->currentPlayer(), bot);
        play(card);
    };
    bool doubled = false;
    ASSERT_TRUE(match.game().StepUntil(
        [&] {
            doubled = doubled || (log.dice->currentPlayer() == bot && bot->doublerActive);
            return log.thrown.size() > 12;
        },
        300));
    ASSERT_EQ(played.size(), 1u) << "one Doubler, played once";
    EXPECT_EQ(played[0].first, PowerType::Doubler);
    EXPECT_TRUE(bot->availablePowers.empty());
    EXPECT_TRUE(doubled) << "the roll after the card is doubled";
    for (size_t i = 0; i < log.handed.size(); ++i) ASSERT_EQ(log.handed[i], log.thrown[i]);
}

TEST_F(MatchOnRealDice, WithBotsSwitchedOffABotSeatWaitsForTheTap) {
    test::MatchOptions options = On("Thar", 2);
    auto addDice = options.beforeSetUp;
    options.beforeSetUp = [&](GameController& driver) {
        addDice(driver);
        driver.DisableBot = true;
    };
    test::MatchStage match(options);
    PlayerController* first = match.driver().GetCurrentPlayer();
    ASSERT_TRUE(first->isPlayerBot());
    ASSERT_TRUE(match.game().StepUntil([&] { return log.dice->interactable; }, 30));
    match.game().Step(10);
    ASSERT_TRUE(log.thrown.empty()) << "no bot throws while bots are switched off";
    log.dice->Tap();
    ASSERT_EQ(log.thrown.size(), 1u);
    ASSERT_TRUE(match.game().StepUntil([&] { return log.handed.size() == 1; }, 8));
    EXPECT_EQ(log.handed[0], log.thrown[0]);
    EXPECT_EQ(log.dice->currentPlayer(), first);
}

// The human's seat played by a person: its turn waits for the tap on the dice.
class HumanOnRealDice : public MatchOnRealDice {
protected:
    void SetUp() override {
        MatchOnRealDice::SetUp();
        EventManager::PlayerReminderTimerStartEvent.Subscribe(this, nullptr,
                                                              [this](PromptType p) { prompts.push_back(p); });
        match = std::make_unique<test::MatchStage>(On("Dandak", 2));
        match->human()->WarriorSeat::isBot = false;
    }
    void TearDown() override {
        match.reset();
        EventManager::PlayerReminderTimerStartEvent.Unsubscribe(this, nullptr);
        MatchOnRealDice::TearDown();
    }
    bool HumanOnTurn() {
        return match->game().StepUntil(
            [this] { return log.dice->currentPlayer() == match->human() && log.dice->interactable; }, 60);
    }

    std::unique_ptr<test::MatchStage> match;
    std::vector<PromptType> prompts;
};

TEST_F(HumanOnRealDice, TheHumansTurnWaitsForTheTapAndTheButtonTakesOneTap) {
    ASSERT_TRUE(HumanOnTurn());
    match->game().Step(0.1);
    // The reminder is asked for a card or the dice; a hand that holds none, as on a bonus level, is asked
    // for the dice alone.
    const PromptType offer =
        match->human()->availablePowers.empty() ? PromptType::UseDice : PromptType::UseCardOrDice;
    EXPECT_EQ(prompts, (std::vector{offer}));
    const size_t before = log.thrown.size();
    match->game().Step(20);
    EXPECT_EQ(log.thrown.size(), before) << "nobody throws for the human";
    log.dice->Tap();
    log.dice->Tap();
    ASSERT_EQ(log.thrown.size(), before + 1) << "the second tap finds the button off";
    EXPECT_FALSE(log.dice->interactable);
    ASSERT_TRUE(match->game().StepUntil([this] { return log.handed.size() == log.thrown.size(); }, 8));
    EXPECT_EQ(log.handed.back(), log.thrown.back());
}

TEST_F(HumanOnRealDice, ARunOutTimerSkipsTheTurnWithoutAThrow) {
    ASSERT_TRUE(HumanOnTurn());
    const int reports = match->reports;
    const size_t thrown = log.thrown.size();
    log.dice->SkipTurn();
    EXPECT_FALSE(log.dice->interactable);
    EXPECT_EQ(match->reports, reports) << "the skip is handed over on the next tick";
    ASSERT_TRUE(match->game().StepUntil([&] { return match->reports > reports; }, 5));
    EXPECT_EQ(log.dice->lastHandedFace, -1);
    EXPECT_EQ(log.thrown.size(), thrown);
    EXPECT_NE(match->driver().GetCurrentPlayer(), match->human()) << "the turn went on";
    log.dice->Tap();
    EXPECT_EQ(log.thrown.size(), thrown) << "a tap outside the human's turn does nothing";
}

TEST_F(HumanOnRealDice, ARerollBoosterSettlesTheLandingItselfAndHandsOverHalfASecondLater) {
    ASSERT_TRUE(HumanOnTurn());
    log.dice->settleAtContact = false;
    log.dice->Tap();
    ASSERT_EQ(log.thrown.size(), 1u);
    PlayerController* you = match->human();
    you->specialDicePowerEnable = true;
    you->diceParityOverrideValue = 1;
    match->game().Step(8);
    EXPECT_EQ(log.dice->lastHandedFace, -1) << "the landing waits for the booster";
    log.dice->reRoll.isRerollUsedInThisTurn = true;
    log.dice->OnDiceThrowComplete();
    EXPECT_FALSE(you->specialDicePowerEnable);
    EXPECT_FALSE(you->diceParityOverrideValue.has_value());
    match->game().Step(0.45);
    EXPECT_EQ(log.dice->lastHandedFace, -1);
    match->game().Step(0.1);
    EXPECT_EQ(log.dice->lastHandedFace, log.thrown.back());
}

}  // namespace
