// A match resumed after a restart or rewound after a loss starts from its snapshots, without the opening.
#include <gtest/gtest.h>

#include "match/board/cell_handler.h"
#include "match/rules/match_result.h"
#include "match_fixture.h"
#include "warriors/warrior_controller.h"

namespace {

// Feeds the driver fixed saved data and records what a rewind asks to be dropped. The tests fill
// in the public fields, and a seat with no entry in places gets an empty list.
class Snapshots : public TurnSnapshots {
public:
    int snapshots = 0;
    // Stays -1 until DropFrom is called, which tells a drop that never happened from a real index.
    int droppedFrom = -1;
    std::map<QString, std::vector<WarriorPlace>> places;
    int count() const override { return snapshots; }
    std::vector<WarriorPlace> Places(const PlayerController& seat) const override {
        auto found = places.find(seat.userId);
        return found == places.end() ? std::vector<WarriorPlace>() : found->second;
    }
    void DropFrom(int first, const std::vector<PlayerController*>& seats) override {
        droppedFrom = first;
        rewrittenSeats = seats.size();
    }
    size_t rewrittenSeats = 0;
    // The snapshot's counts, as they were before the rewound turns.
    void RestoreSeat(PlayerController& seat) override {
        // Non-zero values let the rewind test tell a seat whose counts were cleared after the
        // restore from one that kept them.
        seat.totalWarriorCaptured = 3;
        seat.totalWarriorLost = 1;
        seat.powerData[PowerType::Doubler] = 2;
    }
};

TEST(ResumeRules, TheSeatsCountsAndTheSnapshotsARewindDrops) {
    // The count is one less than the number of snapshots. Rewinding 9 by 5 drops from the sixth
    // on, and the five that remain give 5 - 1 = 4, the same count RewoundTurnCount returns.
    EXPECT_EQ(ResumedTurnCount(6), 5);
    EXPECT_EQ(RewoundTurnCount(9, 5), 4);
    EXPECT_EQ(RewindFirstDropped(9, 5), 6);
    // 3 - 5 would be negative, so the count stops at 0.
    EXPECT_EQ(RewoundTurnCount(3, 5), 0);
    EXPECT_EQ(RewindFirstDropped(3, 5), 2) << "the first snapshot always stays";
}

TEST(Resume, AResumedMatchPutsTheWarriorsBackAndPlaysOnWithoutTheOpening) {
    // Declared before the match because the driver holds a pointer to it; locals are destroyed in
    // reverse order, so it outlives the match.
    Snapshots saved;
    saved.snapshots = 6;
    test::MatchStage match(
        {.arena = "Thar", .seed = 9, .beforeSetUp = [&](GameController& driver) {
             // The source and the flag must be in place before set-up, which is when the driver
             // decides between a fresh start and a resumed one.
             driver.reWindController = &saved;
             driver.isReload = true;
             // The human's first warrior had gone five cells out; its others wait in the base.
             saved.places["Duryodhan"] = {
                 {"Duryodhan_7", WarriorState::Active, 5, "Arjun", -1, false, "Duryodhan", ""},
                 {"", WarriorState::None, 0, "Arjun", -1, false, "Duryodhan", ""},
                 {"", WarriorState::None, 0, "Arjun", -1, false, "Duryodhan", ""}};
         }});
    PlayerController* you = match.human();
    ASSERT_NE(you, nullptr);
    // Six snapshots give five turns for every seat, including those with no saved places.
    for (PlayerController* seat : match.driver().ActiveSeats()) EXPECT_EQ(seat->numberOfTurnsPlayed, 5);
    EXPECT_FALSE(match.driver().isReload) << "the resume start clears the flag";
    WarriorController* out = you->warriorControllers.at(0);
    EXPECT_EQ(out->state, WarriorState::Active);
    ASSERT_NE(out->currentCell, nullptr);
    EXPECT_EQ(out->currentCell->cellId, "Duryodhan_7");
    EXPECT_EQ(you->warriorControllers.at(1)->state, WarriorState::None);
    ASSERT_TRUE(match.game().StepUntil([&] { return match.driver().isGameStarted; }, 10))
        << "the first turn follows the fade-in, not the opening";
    ASSERT_TRUE(match.PlayToEnd()) << match.failure.toStdString();
    for (const QString& fault : match.inconsistencies) ADD_FAILURE() << fault.toStdString();
}

// Nine snapshots and five turns taken back are the same numbers as in the rules test above, here
// followed through a whole set-up.
TEST(Resume, ARewindTakesTurnsBackAndDropsTheirSnapshots) {
    Snapshots saved;
    saved.snapshots = 9;
    test::MatchStage match({.arena = "Dandak", .seed = 9, .beforeSetUp = [&](GameController& driver) {
                                driver.reWindController = &saved;
                                driver.isRewind = true;
                                driver.rewindTurns = 5;
                            }});
    for (PlayerController* seat : match.driver().ActiveSeats()) EXPECT_EQ(seat->numberOfTurnsPlayed, 4);
    EXPECT_EQ(saved.droppedFrom, 6);
    EXPECT_EQ(saved.rewrittenSeats, 2u) << "the last snapshot left takes every seat's present hand";
    EXPECT_FALSE(match.driver().isRewind);
    const PlayerController* you = match.human();
    // RestoreSeat hands out 3 and 1, so a sum of 0 shows that the human's counts were cleared
    // after the restore and not before it.
    EXPECT_EQ(you->totalWarriorCaptured + you->totalWarriorLost, 0) << "the human's counts start afresh";
    EXPECT_FALSE(you->powerData.contains(PowerType::Random));
    // The snapshot's 2 is reset to 0 but the entry stays; at() would throw if the key were gone.
    EXPECT_EQ(you->powerData.at(PowerType::Doubler), 0);
    // Dandak has two seats, so the front of the others is the only bot.
    const PlayerController* bot = match.driver().GetOtherPlayers(you->userId).front();
    EXPECT_EQ(bot->totalWarriorCaptured, 3) << "a bot keeps what its snapshot says";
}

}  // namespace
