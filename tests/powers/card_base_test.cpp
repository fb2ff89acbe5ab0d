// The card base: weight keys and their suffixes, the random test of found triggers, and the bot decision.
#include <gtest/gtest.h>

#include "card_board.h"
#include "engine/data/random.h"
#include "match/user_data.h"
#include "powers/power_base.h"
#include "powers/power_directory.h"
#include "powers/random_power.h"

namespace {

// A card whose situations are set by the test, so that the scheme itself is what is tested.
class ProbeCard : public PowerBase {
public:
    bool usable = true;
    std::vector<int> found;
    // The probe's kind and the Dash board give a bare key, so this is the chance in percent for
    // trigger 1: the draws 0 to 65 pass and 66 to 99 fail.
    float weight = 66;
    bool IsPowerUsable() override { return usable; }
    void CheckPowerTriggers() override {
        // Entries go in as they stand, duplicates included, so a test decides exactly how many
        // draws the evaluation makes.
        for (int n : found) Found(n);
    }
    void SetBotWeights() override {
        SetWeights({{"Trigg1Diff1", weight}, {"Trigg2Diff1", 100}, {"Trigg3Diff1", 0}});
    }
    using PowerBase::KeyFor;
};

class CardBase : public testing::Test {
protected:
    void SetUp() override {
        probe.targetPlayer = &board.a;
        probe.Init();
    }
    // The probe points into the board, so the board is declared first and destroyed last.
    test::CardBoard board;
    ProbeCard probe;
};

TEST_F(CardBase, AWeightPassesExactlyTheDrawsBelowIt) {
    // Find seeds whose first draw is 65 and 66: weight 66 passes the first and refuses the second.
    for (int wanted : {65, 66}) {
        uint64_t seed = 1;
        // Walks the seeds until one opens with the wanted number. Nothing is assumed about which
        // seed that is, so the test survives a different generator.
        for (;; ++seed) {
            engine::rules().Seed(seed);
            if (engine::rules().Range(0, 100) == wanted) break;
        }
        // The search has already used up the first draw of this seed. Without seeding again,
        // BotUsePower would test the second number.
        engine::rules().Seed(seed);
        probe.found = {1};
        EXPECT_EQ(probe.BotUsePower(), wanted < 66) << "draw " << wanted;
    }
}

TEST_F(CardBase, TestsEveryFoundTriggerOnceAndKeepsThePassed) {
    // Trigger 2 has weight 100 and trigger 3 weight 0, so {2, 3, 2} must leave {2, 2} whatever is
    // drawn. Repeating the call on one probe also shows that both lists start afresh each time;
    // otherwise the second round would hold six found triggers.
    probe.found = {2, 3, 2};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::rules().Seed(seed);
        EXPECT_TRUE(probe.BotUsePower());
        EXPECT_EQ(probe.GetBotTriggList(), (std::vector<int>{2, 3, 2}));
        EXPECT_EQ(probe.GetSuccessTriggList(), (std::vector<int>{2, 2})) << "100 always passes, 0 never";
    }
    probe.found = {};
    EXPECT_FALSE(probe.BotUsePower()) << "nothing found, nothing drawn";
}

TEST_F(CardBase, ARunningOrUnusableCardIsRefusedWithEmptyLists) {
    // Trigger 2 has weight 100 and would pass any draw, so a false result can come only from the
    // refusal itself.
    probe.found = {2};
    probe.powerType = PowerType::Fence;
    board.Fence(board.a);
    EXPECT_FALSE(probe.BotUsePower());
    EXPECT_TRUE(probe.GetBotTriggList().empty());
    // With the Fence gone from both warriors, the next refusal can come only from IsPowerUsable.
    board.a.warriorControllers[0]->runningPowers.clear();
    board.a.warriorControllers[1]->runningPowers.clear();
    probe.usable = false;
    EXPECT_FALSE(probe.BotUsePower());
    EXPECT_TRUE(probe.GetBotTriggList().empty());
}

struct KeyCase {
    PowerType kind;
    LayoutType layout;
    LevelMode mode;
    int trigger;
    // How many Cheatdice cards the holder has in hand. One gives the ending "1card", two or more
    // give "2card", so "Trigg1Diff11card" is "Trigg1Diff1" followed by "1card".
    int cheatdiceHeld;
    const char* key;
};

class WeightKeys : public CardBase, public testing::WithParamInterface<KeyCase> {};

TEST_P(WeightKeys, CarryTheLayoutModeOrHandSuffix) {
    const KeyCase& c = GetParam();
    // These globals were set by the board's constructor. They are overwritten after it has run,
    // and the next test's board sets them again.
    UserData::layoutSelected = c.layout;
    UserData::levelModeSelected = c.mode;
    board.a.availablePowers.assign(size_t(c.cheatdiceHeld), PowerType::Cheatdice);
    probe.powerType = c.kind;
    EXPECT_EQ(probe.KeyFor(c.trigger), c.key);
    // Every key the evaluation can form for a shipped card is in its table.
    if (PowerBase* real = PowerAsset(c.kind)) {
        real->targetPlayer = &board.a;
        real->Init();
        EXPECT_TRUE(real->botWeights.contains(c.key)) << c.key;
    }
}

// Suffixed cases stand beside near misses. Even on Sprint takes a suffix with three players and
// none with two, while Doubler on Sprint is the other way round, with a suffix that names the
// layout alone. Arrows stays bare even on Sprint with three players.
INSTANTIATE_TEST_SUITE_P(
    Cards, WeightKeys,
    testing::Values(
        KeyCase{PowerType::Even, LayoutType::Sprint, LevelMode::ThreePlayer, 3, 0,
                "Trigg3Diff1SprintThreePlayer"},
        KeyCase{PowerType::Even, LayoutType::Sprint, LevelMode::TwoPlayer, 3, 0, "Trigg3Diff1"},
        KeyCase{PowerType::Low, LayoutType::Circuit, LevelMode::ThreePlayer, 3, 0,
                "Trigg3Diff1CircuitThreePlayer"},
        KeyCase{PowerType::Odd, LayoutType::Dash, LevelMode::ThreePlayer, 3, 0, "Trigg3Diff1"},
        KeyCase{PowerType::Doubler, LayoutType::Sprint, LevelMode::TwoPlayer, 3, 0, "Trigg3Diff1Sprint"},
        KeyCase{PowerType::Doubler, LayoutType::Sprint, LevelMode::ThreePlayer, 2, 0, "Trigg2Diff1"},
        KeyCase{PowerType::High, LayoutType::Sprint, LevelMode::ThreePlayer, 5, 0,
                "Trigg5Diff1SprintThreePlayer"},
        KeyCase{PowerType::High, LayoutType::YLayout, LevelMode::ThreePlayer, 5, 0, "Trigg5Diff1"},
        KeyCase{PowerType::Cheatdice, LayoutType::Dash, LevelMode::TwoPlayer, 1, 1, "Trigg1Diff11card"},
        KeyCase{PowerType::Cheatdice, LayoutType::Dash, LevelMode::TwoPlayer, 1, 2, "Trigg1Diff12card"},
        KeyCase{PowerType::Cheatdice, LayoutType::Dash, LevelMode::TwoPlayer, 1, 3, "Trigg1Diff12card"},
        KeyCase{PowerType::Arrows, LayoutType::Sprint, LevelMode::ThreePlayer, 3, 0, "Trigg3Diff1"}));

TEST_F(CardBase, InitTwiceGivesTheSameTable) {
    PowerBase* doubler = PowerAsset(PowerType::Doubler);
    doubler->Init();
    // This has to be a copy: a reference would compare the table with itself after the second
    // Init.
    const auto first = doubler->botWeights;
    doubler->Init();
    EXPECT_EQ(doubler->botWeights, first);
    EXPECT_EQ(first.size(), 7u);
}

TEST_F(CardBase, TargetPlayerIsSetOnEveryDefinition) {
    // Setting the player through one card must reach all the others, since every definition in the
    // directory is checked. ForgetMatch then has to set each pointer back to null.
    PowerAsset(PowerType::Arrows)->SetTargetPlayer(&board.b);
    for (PowerBase* power : PowerDirectory::All())
        EXPECT_EQ(power->targetPlayer, &board.b) << Name(power->powerType);
    PowerDirectory::ForgetMatch();
    for (PowerBase* power : PowerDirectory::All())
        EXPECT_EQ(power->targetPlayer, nullptr) << Name(power->powerType);
}

TEST_F(CardBase, TheDirectoryHoldsOneDefinitionPerKindWithAClassAndNoneForCurseOrDiceMaster) {
    EXPECT_EQ(PowerAsset(PowerType::Curse), nullptr);
    EXPECT_EQ(PowerAsset(PowerType::DiceMaster), nullptr);
    for (PowerType kind :
         {PowerType::Arrows,  PowerType::Backwards, PowerType::Bulldoze,  PowerType::Cheatdice,
          PowerType::Crush,   PowerType::Doubler,   PowerType::Even,      PowerType::Fence,
          PowerType::Freeze,  PowerType::High,      PowerType::Immune,    PowerType::Low,
          PowerType::Odd,     PowerType::PlusSix,   PowerType::PlusThree, PowerType::Random,
          PowerType::Release, PowerType::Revive,    PowerType::Shield,    PowerType::Steal,
          PowerType::Swap,    PowerType::Thrice,    PowerType::Tripler,   PowerType::Twice}) {
        PowerBase* power = PowerAsset(kind);
        // An assertion that stops the test, because the lines below dereference the pointer.
        ASSERT_NE(power, nullptr) << Name(kind);
        EXPECT_EQ(power->powerType, kind);
        EXPECT_EQ(PowerAsset(kind), power) << "one shared definition";
        EXPECT_GE(power->strength, 1);
        EXPECT_LE(power->strength, 3);
        EXPECT_FALSE(power->description.isEmpty());
    }
}

TEST_F(CardBase, ImmuneAndTheWildCardAreNeverChosenAndAskingDoesNotFail) {
    for (PowerType kind : {PowerType::Immune, PowerType::Random}) {
        PowerBase* power = PowerAsset(kind);
        power->targetPlayer = &board.b;
        power->Init();
        EXPECT_FALSE(power->BotUsePower()) << Name(kind);
    }
}

TEST(WildCardTable, DrawsDifferentKindsAndPassesOnTheDrawnWeight) {
    RandomPower card;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::rules().Seed(seed);
        auto three = card.GetRandomCardList(3);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_NE(three[0], three[1]);
        EXPECT_NE(three[1], three[2]);
        EXPECT_NE(three[0], three[2]);
        // Ten is the size of the whole table, so drawing without repeats must return a permutation
        // of it; both sides are sorted to compare them. The table is sorted as a copy, which
        // leaves the card's own order alone for the next seed.
        auto all = card.GetRandomCardList(10);
        std::ranges::sort(all);
        auto table = card.probPowerTypes;
        std::ranges::sort(table);
        EXPECT_EQ(all, table) << "every kind comes out once";
    }
    // First draws follow the table: Backwards 15 %, Thrice 5 %, Crush 10 %.
    std::map<PowerType, int> counts;
    // A fixed seed makes the counts repeatable. Of 10800 draws, 15 % is 1620, 5 % is 540 and 10 %
    // is 1080; the tolerances are roughly four standard deviations wide.
    engine::rules().Seed(7);
    for (int i = 0; i < 10800; ++i) ++counts[card.GetRandomCardList(1).front()];
    EXPECT_NEAR(counts[PowerType::Backwards], 1620, 150);
    EXPECT_NEAR(counts[PowerType::Thrice], 540, 100);
    EXPECT_NEAR(counts[PowerType::Crush], 1080, 120);
}

}  // namespace
