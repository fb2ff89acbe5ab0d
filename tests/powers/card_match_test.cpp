// Every card that can be dealt, played in Thar's real match: by the player's taps and by a bot, its effect
// seen on the board, and the turn going on afterwards. Each choice a card opens is also left to time out.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <map>

#include "card_match.h"
#include "support/pictures.h"
#include "warriors/warrior_controller.h"

namespace {

using test::CardMatch;

bool Runs(const WarriorController* w, PowerType power) {
    return std::ranges::find(w->runningPowers, power) != w->runningPowers.end();
}

// The board and the hands, as a card's effect is judged against them.
struct Moment {
    std::map<const WarriorController*, int> index;
    std::map<const WarriorController*, bool> captured;
    std::map<const PlayerController*, size_t> hand, gained;
    std::map<const PlayerController*, int> inBase;

    explicit Moment(GameController& match) {
        for (PlayerController* seat : match.ActiveSeats()) {
            hand[seat] = seat->availablePowers.size();
            gained[seat] = seat->allAcquiredPowers.size();
            inBase[seat] = int(seat->GetLockWarriors().size());
            for (WarriorController* w : seat->GetWarriors()) {
                index[w] = w->state == WarriorState::None ? -1 : w->warCurrentIndex;
                captured[w] = w->captureData.isCapture;
            }
        }
    }
};

struct Seen {
    CardMatch& m;
    PlayerController& holder;
    PlayerController& enemy;
    const Moment& before;

    bool Any(const PlayerController& seat, const std::function<bool(const WarriorController*)>& test) const {
        return std::ranges::any_of(seat.GetWarriors(), test);
    }
    bool PushedBack() const {
        return Any(enemy, [this](const WarriorController* w) {
            const int was = before.index.at(w);
            const int now = w->state == WarriorState::None ? -1 : w->warCurrentIndex;
            return was > 0 && now < was;
        });
    }
    int Face() const { return m.dice().lastHandedFace; }
};

using Effect = bool (*)(const Seen&);

struct CardCase {
    PowerType card;
    Effect effect;
};

const CardCase kCards[] = {
    {PowerType::Arrows, [](const Seen& s) { return s.PushedBack(); }},
    {PowerType::Backwards, [](const Seen& s) { return s.enemy.isBackwards; }},
    {PowerType::Doubler, [](const Seen& s) { return s.holder.doublerActive; }},
    {PowerType::Tripler, [](const Seen& s) { return s.holder.triplerActive; }},
    {PowerType::Even, [](const Seen& s) { return s.holder.evenActive && (s.Face() + 1) % 2 == 0; }},
    {PowerType::Odd, [](const Seen& s) { return s.holder.oddActive && (s.Face() + 1) % 2 == 1; }},
    {PowerType::High, [](const Seen& s) { return s.holder.highActive && s.Face() >= 4; }},
    {PowerType::Low, [](const Seen& s) { return s.holder.lowActive && s.Face() <= 1; }},
    {PowerType::Fence, [](const Seen& s) { return s.holder.castleLocked; }},
    // A warrior captured on the enemy's route comes back to the track, one captured while it raided the
    // castle comes back to the raid: either way it is on the board again.
    {PowerType::Revive,
     [](const Seen& s) {
         return s.Any(s.holder, [&](const WarriorController* w) {
             return s.before.captured.at(w) && !w->captureData.isCapture && w->state != WarriorState::None;
         });
     }},
    {PowerType::Immune,
     [](const Seen& s) {
         return s.Any(s.holder, [](const WarriorController* w) { return Runs(w, PowerType::Immune); });
     }},
    {PowerType::Release,
     [](const Seen& s) { return int(s.holder.GetLockWarriors().size()) < s.before.inBase.at(&s.holder); }},
    {PowerType::Shield,
     [](const Seen& s) {
         return s.Any(s.holder, [](const WarriorController* w) { return Runs(w, PowerType::Shield); });
     }},
    {PowerType::Steal,
     [](const Seen& s) {
         return s.holder.allAcquiredPowers.size() > s.before.gained.at(&s.holder) &&
                s.enemy.availablePowers.size() < s.before.hand.at(&s.enemy);
     }},
    {PowerType::Swap,
     [](const Seen& s) {
         return s.holder.allAcquiredPowers.size() > s.before.gained.at(&s.holder) &&
                s.enemy.allAcquiredPowers.size() > s.before.gained.at(&s.enemy);
     }},
    {PowerType::Thrice, [](const Seen& s) { return s.holder.thriceActive; }},
    {PowerType::Twice, [](const Seen& s) { return s.holder.twiceActive; }},
    {PowerType::PlusThree, [](const Seen& s) { return s.holder.plusThreeActive; }},
    {PowerType::PlusSix, [](const Seen& s) { return s.holder.plusSixActive; }},
    {PowerType::Freeze,
     [](const Seen& s) { return s.Any(s.enemy, [](const WarriorController* w) { return w->isFrozen; }); }},
    {PowerType::Crush, [](const Seen& s) { return s.PushedBack(); }},
    {PowerType::Bulldoze, [](const Seen& s) { return s.holder.isBulldoze; }},
    // The player's choice on the face panel is a six, which reaches the seat without a throw of the die; a
    // bot throws the face its rules pick.
    {PowerType::Cheatdice,
     [](const Seen& s) {
         auto asksSix = [](const WarriorController* w) { return w->playerDiceValue == 6; };
         return s.holder.isCheatDice &&
                (s.holder.isBot(true) || std::ranges::any_of(s.holder.GetWarriors(), asksSix));
     }},
};

struct Play {
    CardCase kind;
    bool byBot;
    bool timeOut;
};

std::string PlayName(const testing::TestParamInfo<Play>& info) {
    return std::string(Name(info.param.kind.card)) + (info.param.byBot ? "ByBot" : "ByTaps") +
           (info.param.timeOut ? "TimedOut" : "");
}

// A match of a few rounds rarely captures: on the enemy's turn one of the holder's warriors on the track is
// sent home as a capture sends it, so that Revive has a warrior to bring back.
bool CaptureOnEnemyTurn(CardMatch& m, PlayerController& holder, PlayerController& enemy) {
    if (m.driver().GetCurrentPlayer() != &enemy) return false;
    for (WarriorController* w : holder.GetWarriors())
        if (w->state == WarriorState::Active && w->warCurrentIndex >= 2 && !w->isFrozen) {
            w->MoveBackOnCapture(w->currentCell, {}, false, nullptr, false);
            return true;
        }
    return false;
}

class CardInMatch : public testing::TestWithParam<Play> {
protected:
    void TearDown() override {
        if (match) match->handler().SetActivate(false);
    }
    std::unique_ptr<CardMatch> match;
};

TEST_P(CardInMatch, PlaysWithItsEffectAndTheTurnGoesOn) {
    const Play& play = GetParam();
    const PowerType card = play.kind.card;
    match = std::make_unique<CardMatch>(7);
    CardMatch& m = *match;
    ASSERT_TRUE(m.ready());
    PlayerController& holder = m.seat(play.byBot ? 1 : 0);
    PlayerController& enemy = m.other(holder);
    holder.availablePowers = {card, card, card};
    enemy.availablePowers = {PowerType::Random, PowerType::Random};
    for (PowerType kind : {card, PowerType::Random}) m.handler().InitPower(kind);
    if (play.byBot) m.handler().SetActivate(true);

    // Until the card is played and its effect shows (or, timing out, its choice has run out).
    std::unique_ptr<Moment> before = std::make_unique<Moment>(m.driver());
    bool seen = false, timedOut = false, arranged = false;
    const int held = holder.powerData[card];
    auto act = [&] {
        const bool choice = m.ChoiceOpen();
        m.Act(card, play.timeOut && !timedOut);
        if (choice && m.timeOuts > 0) timedOut = true;
    };
    ASSERT_TRUE(m.game().StepUntil(
        [&] {
            act();
            if (holder.powerData[card] == held && !seen) before = std::make_unique<Moment>(m.driver());
            if (holder.powerData[card] > held && !seen)
                seen = play.kind.effect(Seen{m, holder, enemy, *before});
            if (card == PowerType::Revive && !arranged) arranged = CaptureOnEnemyTurn(m, holder, enemy);
            return play.timeOut ? timedOut : seen;
        },
        900))
        << Name(card) << " was not played with its effect; cards left " << holder.availablePowers.size()
        << ", turns " << holder.numberOfTurnsPlayed << ", match over " << m.over() << ", current "
        << m.driver().GetCurrentPlayer()->userId.toStdString() << ", dice " << m.dice().interactable
        << ", exchange " << m.handler().exchangeRunning() << ", pending " << m.handler().activationPending;

    if (play.timeOut) {
        // No card is lost or made by the abandoned choice: only the played one has left the hands.
        size_t cards = 0;
        for (PlayerController* seat : m.driver().ActiveSeats()) cards += seat->availablePowers.size();
        EXPECT_EQ(cards, 4u) << "cards in the hands after the choice of " << Name(card) << " ran out";
        EXPECT_TRUE(m.hud().layout.empty());
    }
    // The turn goes on: the other seat plays, then the holder again.
    const int enemyTurns = enemy.numberOfTurnsPlayed, holderTurns = holder.numberOfTurnsPlayed;
    EXPECT_TRUE(m.game().StepUntil(
        [&] {
            m.Act(PowerType::NA, false);
            return m.over() ||
                   (enemy.numberOfTurnsPlayed > enemyTurns && holder.numberOfTurnsPlayed > holderTurns);
        },
        300))
        << "the match stalled after " << Name(card);
    // And the match plays to its end, the player playing the card whenever its hand offers it again.
    EXPECT_TRUE(m.game().StepUntil(
        [&] {
            m.Act(card, false);
            return m.over();
        },
        1500))
        << "the match stalled after the cards left " << holder.availablePowers.size() << ", current "
        << m.driver().GetCurrentPlayer()->userId.toStdString() << ", dice " << m.dice().interactable
        << ", exchange " << m.handler().exchangeRunning() << ", pending " << m.handler().activationPending;
    EXPECT_FALSE(m.handler().exchangeRunning());
    EXPECT_FALSE(holder.stealPowerEnable || holder.swapPowerEnable);
}

std::vector<Play> AllPlays() {
    std::vector<Play> plays;
    for (const CardCase& c : kCards) plays.push_back({c, false, false});
    for (const CardCase& c : kCards)
        if (c.card != PowerType::Immune) plays.push_back({c, true, false});
    // The choices a card opens for the player in this two-seat match, left to run out (those that need two
    // warriors in play, or two opponents, are timed out on the card handler's own board).
    for (const CardCase& c : kCards)
        for (PowerType open : {PowerType::Release, PowerType::Freeze, PowerType::Cheatdice, PowerType::Steal,
                               PowerType::Swap, PowerType::Bulldoze})
            if (c.card == open) plays.push_back({c, false, true});
    return plays;
}

INSTANTIATE_TEST_SUITE_P(EveryDealtCard, CardInMatch, testing::ValuesIn(AllPlays()), PlayName);

}  // namespace

namespace {

void SavePicture(CardMatch& m, const QString& name) {
    const QImage image = m.game().runtime().Grab();
    ASSERT_FALSE(image.isNull());
    const QString shots = qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath());
    EXPECT_TRUE(image.save(QDir(shots).filePath(QString("cards-%1.png").arg(name))));
}

// A moment after a bot's Freeze and Arrows in the real match, and the melt of the ice with its "FREE", kept
// for a person to look at.
TEST(CardPictures, DrawTheMatchAfterABotsCards) {
    if (!test::PrepareDrawing()) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    for (PowerType card : {PowerType::Freeze, PowerType::Arrows}) {
        CardMatch m(7);
        ASSERT_TRUE(m.ready());
        PlayerController& bot = m.seat(1);
        bot.availablePowers = {card};
        m.handler().InitPower(card);
        m.handler().SetActivate(true);
        ASSERT_TRUE(m.game().StepUntil(
            [&] {
                m.Act(PowerType::NA, false);
                return bot.powerData[card] > 0;
            },
            600));
        m.game().Step(card == PowerType::Freeze ? 2.5 : 1.2);
        m.handler().SetActivate(false);
        SavePicture(m, Name(card).data());
        if (card != PowerType::Freeze) continue;
        auto frozen = [&] {
            return std::ranges::any_of(m.you().GetWarriors(), [](auto* w) { return w->isFrozen; });
        };
        ASSERT_TRUE(m.game().StepUntil(
            [&] {
                m.Act(PowerType::NA, false);
                return !frozen();
            },
            600));
        m.game().Step(1.2);  // the "FREE" shows a second after the ice starts to melt
        SavePicture(m, "Melt");
    }
}

}  // namespace

namespace {

// A turn that runs out in the middle of a card leaves nothing of the card behind: no charge armed for a later
// roll, no exchange or choice open, no enemy frozen; and the next turns are ordinary ones.
struct MidCard {
    PowerType card;
    bool beforeRoll;  // out of time with the card's roll still to throw, else with its choice open
    const char* name;
};

class TimeOutMidCard : public testing::TestWithParam<MidCard> {};

TEST_P(TimeOutMidCard, LeavesNoneOfTheCardBehind) {
    const MidCard& c = GetParam();
    CardMatch m(7);
    ASSERT_TRUE(m.ready());
    PlayerController& you = m.you();
    PlayerController& enemy = m.other(you);
    you.availablePowers = {c.card, c.card};
    enemy.availablePowers = {PowerType::Random, PowerType::Random};
    for (PowerType kind : {c.card, PowerType::Random}) m.handler().InitPower(kind);

    ASSERT_TRUE(m.game().StepUntil(
        [&] {
            const bool armed = you.powerData[c.card] > 0;
            if (armed && (c.beforeRoll ? you.isBulldoze && m.dice().interactable : m.ChoiceOpen())) {
                m.TimeOut();
                return true;
            }
            m.Act(armed ? PowerType::NA : c.card, false);
            return false;
        },
        300))
        << c.name << " never reached the moment to time out";

    EXPECT_FALSE(you.isBulldoze) << c.name;
    EXPECT_FALSE(you.stealPowerEnable || you.swapPowerEnable) << c.name;
    EXPECT_FALSE(m.handler().exchangeRunning()) << c.name;
    EXPECT_FALSE(m.handler().activationPending) << c.name;
    EXPECT_EQ(you.playerCurrentPowerClicked, PowerType::NA) << c.name;
    EXPECT_FALSE(m.ChoiceOpen()) << c.name;
    // Two more rounds of ordinary turns: nothing of the abandoned card comes back to life.
    const int turns = you.numberOfTurnsPlayed;
    EXPECT_TRUE(m.game().StepUntil(
        [&] {
            m.Act(PowerType::NA, false);
            EXPECT_FALSE(you.isBulldoze) << c.name;
            return m.over() || you.numberOfTurnsPlayed >= turns + 2;
        },
        300))
        << "the match stalled after " << c.name << " ran out of time";
    for (const WarriorController* w : enemy.GetWarriors()) EXPECT_FALSE(w->isFrozen) << c.name;
    EXPECT_EQ(you.availablePowers, std::vector<PowerType>{c.card}) << "the card played stays played";
}

INSTANTIATE_TEST_SUITE_P(Cards, TimeOutMidCard,
                         testing::Values(MidCard{PowerType::Bulldoze, true, "BulldozeBeforeItsRoll"},
                                         MidCard{PowerType::Bulldoze, false, "BulldozeAtItsChoice"},
                                         MidCard{PowerType::Freeze, false, "FreezeAtItsChoice"},
                                         MidCard{PowerType::Steal, false, "StealAtItsPick"}),
                         [](const testing::TestParamInfo<MidCard>& info) { return info.param.name; });

}  // namespace

namespace {

// A bot's Freeze or Backwards holds the player through exactly its next turn, as the card's text says: the
// turn after it the warrior moves again and the seat walks forwards.
TEST(CardTerms, FreezeAndBackwardsLastThePlayersNextTurn) {
    for (PowerType card : {PowerType::Freeze, PowerType::Backwards}) {
        CardMatch m(7);
        ASSERT_TRUE(m.ready());
        PlayerController& you = m.you();
        PlayerController& bot = m.seat(1);
        bot.availablePowers = {card};
        m.handler().InitPower(card);
        m.handler().SetActivate(true);
        auto held = [&] {
            return card == PowerType::Backwards
                       ? you.isBackwards
                       : std::ranges::any_of(you.GetWarriors(), [](auto* w) { return w->isFrozen; });
        };
        ASSERT_TRUE(m.game().StepUntil(
            [&] {
                m.Act(PowerType::NA, false);
                return held();
            },
            600))
            << Name(card);
        m.handler().SetActivate(false);
        // Each of the player's turns from here, noted once its roll waits: was the card still holding it?
        std::vector<bool> turns;
        int noted = you.numberOfTurnsPlayed;
        ASSERT_TRUE(m.game().StepUntil(
            [&] {
                if (m.driver().GetCurrentPlayer() == &you && you.numberOfTurnsPlayed > noted &&
                    m.dice().interactable) {
                    noted = you.numberOfTurnsPlayed;
                    turns.push_back(held());
                }
                m.Act(PowerType::NA, false);
                return m.over() || turns.size() == 2;
            },
            600))
            << Name(card);
        EXPECT_EQ(turns, (std::vector<bool>{true, false})) << Name(card);
    }
}

}  // namespace
