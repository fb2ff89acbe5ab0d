// The roster's rules on a player model, and the shipped roster walked as a player would meet it.
#include <gtest/gtest.h>

#include <set>

#include "core/sprite_directory.h"
#include "roster/deck_cards.h"
#include "roster/roster_rules.h"
#include "roster/roster_table.h"

namespace {

using Model = PlayerSaveData;

// `awake` set to false gives a resting warrior. It is written after construction because the
// constructor call here does not take it.
Model::WarriorData Record(WarriorType type, bool played, bool awake = true) {
    Model::WarriorData record(type, 1, played);
    record.isAvaiable = awake;
    return record;
}

// Asks StrengthOf for each kind instead of keeping a list here, so the offers checked below follow
// the shipped strengths when a kind is added or changed.
std::vector<KindStrength> ShippedStrengths() {
    std::vector<KindStrength> all;
    for (PowerType type : PowerKindsWithBehaviour()) all.push_back({type, StrengthOf(type)});
    return all;
}

}  // namespace

TEST(RosterRules, TheRefreshBadgesNewWarriorsButNeverTheStartersAndDropsLockedRecords) {
    const RosterTable& roster = Roster();
    Model model;
    model.totalWins = 6;  // Red, Bue, Green, Yellow and Brown are open
    // Each record sets up one case: Bue and Red are unplayed, Orange is played but still locked,
    // and Green is played and resting. Yellow and Brown have no record on purpose.
    model._warriorSelected = {Record(WarriorType::Bue, false), Record(WarriorType::Red, false),
                              Record(WarriorType::Orange, true), Record(WarriorType::Green, true, false)};
    // Index 3 is Green, the one resting record; reordering the list above would give the counter
    // to another warrior.
    model._warriorSelected[3].resetValue = 2;
    bool changed = false;
    const auto looks = RefreshRoster(model, roster, roster.production, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(model.warriorsUnlocked, 5);
    EXPECT_FALSE(model.FindWarrior(WarriorType::Orange)) << "locked at 6 wins, so its record goes";
    // The looks are in roster order, not in the order of the model's records, so a type has to be
    // turned into its position first.
    const auto at = [&](WarriorType type) { return looks[size_t(roster.PositionOf(type))]; };
    EXPECT_FALSE(at(WarriorType::Red).badge);    // position 0, never
    EXPECT_TRUE(at(WarriorType::Bue).badge);     // position 1, only with an unplayed record
    EXPECT_TRUE(at(WarriorType::Yellow).badge);  // no record at an ordinary position
    EXPECT_FALSE(at(WarriorType::Brown).badge);  // position 10, never
    EXPECT_FALSE(at(WarriorType::Green).badge);
    // Five warriors are open, more than the three up to which nobody rests, so Green's rest
    // survives the refresh.
    EXPECT_FALSE(at(WarriorType::Green).available);
    EXPECT_FALSE(at(WarriorType::Orange).unlocked);

    // With three or fewer open nobody rests, and a count once seen is kept.
    model.totalWins = 0;
    // Red is put to rest by hand so that the second refresh has someone to wake.
    model.FindWarrior(WarriorType::Red)->isAvaiable = false;
    // The first refresh left this true, so without the reset the check after the second one would
    // prove nothing.
    changed = false;
    const auto few = RefreshRoster(model, roster, roster.production, changed);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(model.FindWarrior(WarriorType::Red)->isAvaiable);
    EXPECT_EQ(model.warriorsUnlocked, 5);
    // The looks follow the present 0 wins and show 3 open, although warriorsUnlocked still holds
    // the 5 reached earlier.
    EXPECT_EQ(std::ranges::count_if(few, &RosterLook::unlocked), 3);
}

TEST(RosterRules, UnlockComesFromWinsJigsawsOrAPurchaseMark) {
    Model model;
    bool changed = false;
    // The 10 is the count to reach: wins for Orange, solved jigsaws for Teal. The zeros at the end
    // are level prices and play no part here.
    const WarriorProgressData::Warrior wins{WarriorType::Orange, SourceofUnlock::BattleWins, 10, 0, 0, 0};
    const WarriorProgressData::Warrior jigsaws{WarriorType::Teal, SourceofUnlock::Jigsaws, 10, 0, 0, 0};
    const WarriorProgressData::Warrior bought{WarriorType::Black, SourceofUnlock::Purchase, 0, 0, 0, 0};
    // Wins stop one short at 9 while jigsaws reach 10, so a rule that read the wrong counter would
    // fail both of the next checks.
    model.totalWins = 9;
    model.totalJigsawSolved = 10;
    model._warriorSelected = {Record(WarriorType::Teal, false), Record(WarriorType::Black, false)};
    EXPECT_FALSE(CheckWarriorUnlocked(model, wins, changed));
    EXPECT_TRUE(CheckWarriorUnlocked(model, jigsaws, changed));
    // Reaching the count also marks Teal's record and raises `changed`, so the caller can tell
    // that the model was altered.
    EXPECT_TRUE(changed && model.FindWarrior(WarriorType::Teal)->isUnlocked);
    model.totalWins = 10;
    // The threshold is inclusive: 10 wins open what 9 did not.
    EXPECT_TRUE(CheckWarriorUnlocked(model, wins, changed));
    // The Purchase entry asks for 0 wins, so a rule that compared counts here would open Black at
    // once. Only the mark in the record may do that.
    model.totalWins = 500;
    EXPECT_FALSE(CheckWarriorUnlocked(model, bought, changed));
    model.FindWarrior(WarriorType::Black)->isUnlocked = true;
    EXPECT_TRUE(CheckWarriorUnlocked(model, bought, changed));
}

TEST(RosterRules, EachLevelTradesASecondCopyForACustomSlot) {
    const std::array kinds{PowerType::Crush, PowerType::Doubler, PowerType::Odd};
    using P = PowerType;
    // Three kinds start with two cards each, six in all. Level 2 gives up the second Crush and
    // leaves five; by level 4 all three second copies are gone, which leaves three cards and three
    // custom slots.
    EXPECT_EQ(AssembleDeck(kinds, 1),
              (std::vector{P::Crush, P::Crush, P::Doubler, P::Doubler, P::Odd, P::Odd}));
    EXPECT_EQ(AssembleDeck(kinds, 2), (std::vector{P::Crush, P::Doubler, P::Doubler, P::Odd, P::Odd}));
    EXPECT_EQ(AssembleDeck(kinds, 4), (std::vector{P::Crush, P::Doubler, P::Odd}));
    // Strength 3 without Crush, in descending order of the names.
    EXPECT_EQ(OfferedKinds(3, AssembleDeck(kinds, 4), ShippedStrengths()),
              (std::vector{P::Tripler, P::Thrice, P::Steal, P::Freeze, P::Cheatdice, P::Bulldoze,
                           P::Backwards, P::Arrows}));
    const auto two = OfferedKinds(2, {P::Doubler}, ShippedStrengths());
    // Descending names again: PlusThree comes ahead of PlusSix because T sorts after S, whatever
    // the numbers mean.
    EXPECT_LT(std::ranges::find(two, P::PlusThree), std::ranges::find(two, P::PlusSix));
    for (P never : {P::Immune, P::Release, P::Random}) {
        // The deck passed is empty, so the absence of these kinds cannot be put down to cards
        // already held.
        EXPECT_EQ(std::ranges::count(OfferedKinds(1, {}, ShippedStrengths()), never), 0);
    }
}

TEST(RosterRules, PricesTextsAndGrants) {
    // The last three numbers are the prices of the steps from levels 1, 2 and 3.
    const WarriorProgressData::Warrior entry{WarriorType::Red, SourceofUnlock::BattleWins, 0, 200, 999, 1000};
    EXPECT_EQ(LevelUpPrice(entry, 1), 200);
    // Level 4 is the top, so there is no further step to price and the answer is 0.
    EXPECT_EQ(LevelUpPrice(entry, 4), 0);
    EXPECT_EQ(LevelUpButtonText(999), "Level up       999");
    // The gap before the price is one space wider at 1000 than at 999. The level popup's tests
    // find the button by this exact text, so the spacing counts.
    EXPECT_EQ(LevelUpButtonText(1000), "Level up        1000");
    Model::WarriorData record = Record(WarriorType::Red, true);
    record.canLevelup = true;
    EXPECT_EQ(LevelButtonFor(&record, true).text, "Lv. Up");
    EXPECT_TRUE(LevelButtonFor(&record, true).pulse);
    // The level-up label needs both canLevelup and a true second argument; with false the same
    // record shows its plain level.
    EXPECT_EQ(LevelButtonFor(&record, false).text, "Lv. 1");
    record.currentLevel = 4;
    record.canLevelup = false;
    EXPECT_EQ(LevelButtonFor(&record, true).text, "Lv. Max");
    // A null record is valid input and reads as level 1.
    EXPECT_EQ(LevelButtonFor(nullptr, true).text, "Lv. 1");
    EXPECT_EQ(RestingText(2), "Resting after a win<br> Win <color=#A4FF00>2</color>        more to wake");
    // The analytics names: Bhishm's wakes spell him "Bhism"; some warriors have no event of a kind.
    EXPECT_EQ(WakeEvent(WarriorType::White, true), "BhismWakeForever");
    EXPECT_EQ(WakeEvent(WarriorType::Teal, false), "");
    EXPECT_EQ(LevelUpEvent(WarriorType::White, 3), "WarriorBhishmLevelup3");
    EXPECT_EQ(LevelUpEvent(WarriorType::Purple, 2), "");
    EXPECT_EQ(UnlockEvent(WarriorType::Cream), "");
    EXPECT_EQ(UnlockEvent(WarriorType::Pink), "");

    // A bought warrior's free skins are owned once and selected; None brings nothing.
    Model model;
    // Volcano is owned beforehand, so the grant meets a duplicate: it must add no second entry and
    // still select the skin.
    model.skinCollections.diceSkins.push_back(DiceType::Volcano);
    ApplyPurchase(model, WarriorType::Black, {DiceType::Volcano, WeaponType::None, CastleSkinType::Ice}, 2);
    EXPECT_EQ(std::ranges::count(model.skinCollections.diceSkins, DiceType::Volcano), 1);
    EXPECT_EQ(model.skinCollections.selectedDiceSkin, DiceType::Volcano);
    // Sword is what a new model has selected, so this shows that the weapon was left alone.
    EXPECT_EQ(model.skinCollections.selectedWeaponSkin, WeaponType::Sword);
    EXPECT_EQ(model.skinCollections.selectedCastleSkin, CastleSkinType::Ice);
    // The model had no record of Black. ApplyPurchase has to create one, unlocked and with the
    // passed 2 as its tempUnlockWins.
    ASSERT_TRUE(model.FindWarrior(WarriorType::Black));
    EXPECT_TRUE(model.FindWarrior(WarriorType::Black)->isUnlocked);
    EXPECT_EQ(model.FindWarrior(WarriorType::Black)->tempUnlockWins, 2);
}

// Walks the shipped roster: every warrior can be reached, the starters are open from the first win, and a
// warrior at the top level can fill all three custom slots.
TEST(ShippedRoster, EveryWarriorCanBeReachedAndEveryTopDeckFilled) {
    const RosterTable& roster = Roster();
    ASSERT_EQ(roster.warriors.size(), 12u);
    EXPECT_EQ(roster.warriors[0].type, WarriorType::Red);
    // The production and test tables hold their own entries and prices, so each has to keep these
    // rules by itself.
    for (const WarriorProgressData* table : {&roster.production, &roster.test}) {
        int openAtStart = 0;
        for (const RosterWarrior& warrior : roster.warriors) {
            const auto* entry = table->Find(warrior.type);
            ASSERT_TRUE(entry) << Name(warrior.type);
            if (entry->sourceofUnlock == SourceofUnlock::BattleWins && entry->WinsToUnlock == 0)
                ++openAtStart;
            // The store is asked for a warrior by product ID, so a sold warrior without one could
            // not be bought.
            if (entry->sourceofUnlock == SourceofUnlock::Purchase) {
                EXPECT_FALSE(warrior.productID.isEmpty());
            }
            EXPECT_GT(LevelUpPrice(*entry, 1), 0);
            EXPECT_LE(LevelUpPrice(*entry, 1), LevelUpPrice(*entry, 3));
        }
        EXPECT_LE(openAtStart, 3) << "a fourth would make warriors rest from the first win";
        // These are the two positions that the refresh never badges, so both must be open at 0
        // wins in either table.
        for (int position : {0, 10}) {
            const auto* starter = table->Find(roster.warriors[size_t(position)].type);
            EXPECT_EQ(starter->sourceofUnlock, SourceofUnlock::BattleWins);
            EXPECT_EQ(starter->WinsToUnlock, 0);
        }
    }
    // A player who keeps winning (and solving puzzles) opens every warrior by counts; the shop opens the
    // rest.
    for (const WarriorProgressData* table : {&roster.production, &roster.test}) {
        Model model;
        int most = 0;
        // The highest count in the table, whatever its source, is where the loop below can stop:
        // every rule that goes by a count is met there.
        for (const auto& entry : table->Warriors) most = std::max(most, entry.WinsToUnlock);
        for (int count = 0; count <= most; ++count) {
            // Wins and jigsaws rise together, so one pass serves both kinds of count.
            model.totalWins = model.totalJigsawSolved = count;
            bool changed = false;
            RefreshRoster(model, roster, *table, changed);
        }
        bool changed = false;
        for (const RosterWarrior& warrior : roster.warriors)
            if (table->Find(warrior.type)->sourceofUnlock == SourceofUnlock::Purchase)
                ApplyPurchase(model, warrior.type, warrior.freeSkins, 2);
        // Looks are worked out by a refresh, so one more has to follow the purchases before all 12
        // can show as unlocked.
        const auto looks = RefreshRoster(model, roster, *table, changed);
        EXPECT_EQ(std::ranges::count_if(looks, &RosterLook::unlocked), 12);
        EXPECT_EQ(model.warriorsUnlocked, 12);
    }

    // Both batches of each tab are gathered, so 12 distinct types mean that no warrior is missing
    // from the tabs.
    std::set<WarriorType> inTabs;
    for (const RosterTab& tab : roster.tabs)
        for (const auto* batch : {&tab.batch1, &tab.batch2}) inTabs.insert(batch->begin(), batch->end());
    EXPECT_EQ(inTabs.size(), 12u) << "every warrior sits in one tab";

    const auto strengths = ShippedStrengths();
    for (const RosterWarrior& warrior : roster.warriors) {
        // Level 4 has the most slots to fill: three cards, plus one pick for each kind, make the 6
        // expected at the end.
        std::vector<PowerType> deck = AssembleDeck(warrior.kinds, 4);
        for (PowerType kind : warrior.kinds) {
            const auto offer = OfferedKinds(StrengthOf(kind), deck, strengths);
            ASSERT_FALSE(offer.empty()) << Name(warrior.type) << " cannot fill the slot of " << Name(kind);
            // The pick joins the deck before the next offer is made, because an offer leaves out
            // kinds the deck already holds. Kinds of equal strength therefore draw on the same
            // shrinking choice.
            deck.push_back(offer.front());
        }
        EXPECT_EQ(deck.size(), 6u);
    }
}
