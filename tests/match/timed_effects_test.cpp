// The expiry of each timed effect through the driver's turn advance, in a real match: every effect is laid
// on every seat before the first turn (count 0) and each must end as the seat's turn with the effect's
// count begins.
#include <gtest/gtest.h>

#include <map>

#include "match/match_links.h"
#include "match_fixture.h"
#include "warriors/warrior_controller.h"

namespace {

enum class Effect { Curse, Shield, Fence, Immune, Prison, Freeze, Backwards };

// The count of the seat's turn at whose start each effect was seen to have ended.
using Ends = std::map<std::pair<PlayerController*, Effect>, int>;

class RecordingCards : public MatchCards {
public:
    explicit RecordingCards(Ends& ends) : ends(ends) {}
    void UnfreezeWarrior(WarriorController& warrior) override {
        warrior.isFrozen = false;
        Note(static_cast<PlayerController*>(warrior.player), Effect::Freeze);
    }
    void StopBackwards(PlayerController& seat) override {
        seat.isBackwards = false;
        Note(&seat, Effect::Backwards);
    }
    void Note(PlayerController* seat, Effect effect) {
        ends.try_emplace({seat, effect}, seat->numberOfTurnsPlayed);
    }
    Ends& ends;
};

class RecordingPrison : public BoardHazards {
public:
    explicit RecordingPrison(RecordingCards& cards) : cards(cards) {}
    void Release(WarriorController& warrior, CellHandler&) override {
        warrior.isImprisoned = false;
        cards.Note(static_cast<PlayerController*>(warrior.player), Effect::Prison);
    }
    RecordingCards& cards;
};

bool Runs(const WarriorController& w, PowerType power) {
    return std::ranges::find(w.runningPowers, power) != w.runningPowers.end();
}

// Lays every effect on the seat at its count 0: its first warrior shielded and fenced, the second frozen,
// the third jailed and immune; the seat cursed and walking backwards.
void LayEffects(PlayerController& seat) {
    WarriorController& shielded = *seat.warriorControllers.at(0);
    shielded.isShield = true;
    shielded.runningPowers = {PowerType::Shield, PowerType::Fence};
    seat.warriorControllers.at(1)->isFrozen = true;
    WarriorController& jailed = *seat.warriorControllers.at(2);
    jailed.isImprisoned = jailed.isImmune = true;
    jailed.turnsAfterImprision = 0;
    seat.cursePowerEnable = seat.isBackwards = true;
    seat.BackwardsTurn = 0;
}

TEST(TimedEffectsInAMatch, EachEndsAtTheStartOfTheAffectedSeatsTurnItsTermAway) {
    Ends ends;
    RecordingCards cards(ends);
    RecordingPrison prison(cards);
    test::MatchStage match({.arena = "Thar", .seed = 8, .maxTurns = 6});
    match.driver().powerupHandle = &cards;
    match.driver().hazards = &prison;
    for (PlayerController* seat : match.driver().ActiveSeats()) LayEffects(*seat);
    // The flags the advance sets are read at every report of the seat, whose count is its turn's.
    auto previous = match.driver().onTurnReported;
    match.driver().onTurnReported = [&](PlayerController* seat) {
        previous(seat);
        if (!seat->cursePowerEnable) cards.Note(seat, Effect::Curse);
        if (!Runs(*seat->warriorControllers[0], PowerType::Shield)) cards.Note(seat, Effect::Shield);
        if (seat->isDisableFence) cards.Note(seat, Effect::Fence);
        if (seat->isDisableImmune) cards.Note(seat, Effect::Immune);
    };
    ASSERT_TRUE(match.PlayToEnd()) << match.failure.toStdString();

    const std::pair<Effect, int> expected[] = {
        {Effect::Fence, 1},  {Effect::Shield, 2},    {Effect::Immune, 2}, {Effect::Prison, 2},
        {Effect::Freeze, 2}, {Effect::Backwards, 2}, {Effect::Curse, 4}};
    for (PlayerController* seat : match.driver().ActiveSeats())
        for (auto [effect, count] : expected) {
            auto seen = ends.find({seat, effect});
            ASSERT_NE(seen, ends.end()) << seat->userId.toStdString() << " never lost effect " << int(effect);
            EXPECT_EQ(seen->second, count) << seat->userId.toStdString() << ", effect " << int(effect);
        }
}

}  // namespace
