/*
 * Runs the player model's warrior rules on records placed straight into its list.
 * UpdateWarriorData takes one game's result: a win can put the winner to sleep for a number of
 * other warriors' wins, and counts down those already asleep. CheckWarriorLevelStatus compares the
 * level that a warrior's wins have earned with the level it has. The unlocked count and the sleep
 * flag come from the model and the context, so a test sets them before it calls the rule.
 */
#include <gtest/gtest.h>

#include "rules_fixture.h"

namespace {

using Result = PlayerSaveData::GameResult;
using rules_test::RulesFixture;

struct WarriorRulesTest : testing::Test, RulesFixture {
    // Looks the record up anew on each call, so a test need not hold a reference across an update
    // that may add a record to the list.
    PlayerSaveData::WarriorData& Warrior(WarriorType type) {
        auto* warrior = model.FindWarrior(type);
        EXPECT_NE(warrior, nullptr);
        return *warrior;
    }
};

TEST_F(WarriorRulesTest, AWinningWarriorSleepsUntilOthersWin) {
    model.warriorsUnlocked = 5;
    model._warriorSelected = {{WarriorType::Red, 1, true}, {WarriorType::Teal, 1, true}};

    model.UpdateWarriorData(WarriorType::Red, Result::Win, context);
    EXPECT_FALSE(Warrior(WarriorType::Red).isAvaiable);
    // The sleep lasts two wins fewer than the number of unlocked warriors: 5 unlocked give 3 here,
    // and 6 give 4 in the table below.
    EXPECT_EQ(Warrior(WarriorType::Red).resetValue, 3);
    EXPECT_EQ(Warrior(WarriorType::Red).gamesWon, 1);

    model.UpdateWarriorData(WarriorType::Teal, Result::Lost, context);  // a loss wakes nobody
    EXPECT_EQ(Warrior(WarriorType::Red).resetValue, 3);
    for (int win = 1; win <= 3; ++win) {
        // Teal's own wins do not count for it, and it goes under 0 on others' wins.
        Warrior(WarriorType::Teal).isForeverUnlocked = true;
        // Being unlocked for good keeps Teal itself awake after its win. Red's count goes from 3
        // to 2, 1 and 0, and Red wakes only on the third win.
        model.UpdateWarriorData(WarriorType::Teal, Result::Win, context);
        EXPECT_EQ(Warrior(WarriorType::Red).isAvaiable, win == 3) << "after win " << win;
    }
    EXPECT_EQ(Warrior(WarriorType::Red).resetValue, 0);
    EXPECT_EQ(Warrior(WarriorType::Teal).gamesWon, 3);
}

TEST_F(WarriorRulesTest, SleepNeedsMoreThanThreeWarriorsNoTemporaryWinsAndTheFlag) {
    // The first four fields set up the warrior and the rules; awake, resetValue and tempLeft are
    // the state expected after a single win.
    struct Case {
        int unlocked, tempWins;
        bool forever, sleepFlag;
        bool awake;
        int resetValue, tempLeft;
    };
    const Case cases[] = {
        {3, 0, false, true, true, 0, 0},   // too few warriors
        {5, 2, false, true, true, 0, 1},   // a temporary win is used up instead
        {5, 0, true, true, true, 0, 0},    // unlocked for good
        {5, 0, false, false, true, 3, 0},  // the flag off: counted but awake
        {6, 0, false, true, false, 4, 0},
    };
    for (const Case& c : cases) {
        // Each row gets a fixture of its own, so no record, count or flag carries over from the
        // row before.
        RulesFixture f;
        f.model.warriorsUnlocked = c.unlocked;
        f.context.warriorSleepSystem = c.sleepFlag;
        auto& warrior = f.model._warriorSelected.emplace_back(WarriorType::Pink, 1, true);
        warrior.tempUnlockWins = c.tempWins;
        warrior.isForeverUnlocked = c.forever;
        f.model.UpdateWarriorData(WarriorType::Pink, Result::Win, f.context);
        EXPECT_EQ(warrior.isAvaiable, c.awake) << c.unlocked << " " << c.tempWins;
        EXPECT_EQ(warrior.resetValue, c.resetValue) << c.unlocked << " " << c.tempWins;
        EXPECT_EQ(warrior.tempUnlockWins, c.tempLeft);
        // The win is counted in every row, whether or not it brings sleep.
        EXPECT_EQ(warrior.gamesWon, 1);
    }
}

TEST_F(WarriorRulesTest, AWarriorWithoutARecordGetsOne) {
    model._warriorSelected = {{WarriorType::Red, 1, true}};
    model._warriorSelected[0].resetValue = 1;
    model._warriorSelected[0].isAvaiable = false;
    model.UpdateWarriorData(WarriorType::Cream, Result::Win, context);
    const auto& fresh = Warrior(WarriorType::Cream);
    EXPECT_EQ(fresh.warriorSelected, 1);
    EXPECT_TRUE(fresh.isPlayedOnce);
    // The win that creates the record marks the warrior as selected and played, but is not counted
    // as won.
    EXPECT_EQ(fresh.gamesWon, 0);
    EXPECT_TRUE(Warrior(WarriorType::Red).isAvaiable);  // the new warrior's win still wakes the others

    model.UpdateWarriorData(WarriorType::Grey, Result::Lost, context);
    // Cream's win took Red's count from 1 to 0, and the loss of Grey, which has no record either,
    // leaves it there.
    EXPECT_EQ(Warrior(WarriorType::Red).resetValue, 0);
}

TEST_F(WarriorRulesTest, LevelStatusComparesTheEarnedLevel) {
    struct Case {
        int gamesWon, currentLevel;
        bool canLevelup;
    };
    // Thresholds: level 2 from 3 wins, level 3 from 6, level 4 from 10.
    const Case cases[] = {{0, 1, false}, {2, 1, false}, {3, 1, true},  {3, 2, false},
                          {6, 2, true},  {9, 3, false}, {10, 3, true}, {25, 4, false}};
    for (const Case& c : cases) {
        auto& warrior = model._warriorSelected.emplace_back(WarriorType::Black, 0, true);
        warrior.gamesWon = c.gamesWon;
        warrior.currentLevel = c.currentLevel;
        // The thresholds go in from the highest level down. Nine wins earn level 3, so a warrior
        // at level 3 has nothing to gain, while a tenth win earns level 4 and sets the flag.
        model.CheckWarriorLevelStatus(WarriorType::Black, 10, 6, 3);
        EXPECT_EQ(warrior.canLevelup, c.canLevelup) << c.gamesWon << " wins at level " << c.currentLevel;
        // The check only raises the flag; the level itself stays as it was.
        EXPECT_EQ(warrior.currentLevel, c.currentLevel);
        // Leaves the next row's record as the only one for Black, so the lookup can't find an
        // older one.
        model._warriorSelected.clear();
    }
    // The list is empty by now, so this call has to make the record itself, at level 1 and with no
    // level-up due.
    model.CheckWarriorLevelStatus(WarriorType::Black, 10, 6, 3);
    EXPECT_EQ(Warrior(WarriorType::Black).currentLevel, 1);
    EXPECT_FALSE(Warrior(WarriorType::Black).canLevelup);
}

}  // namespace
