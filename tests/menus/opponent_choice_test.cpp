/*
 * These tests pin down how a match gets its opponents: which warriors the bots play, which
 * invented names and flags they show, and which power cards they hold. The warrior and country
 * tables come from the shipped data files and are shared by the tests, while small tables of
 * profiles and powers are written inline where exact results matter. The choosing functions both
 * read and change a PlayerSaveData, so the tests check the history left in it as well as the
 * returned picks. Every generator has a fixed seed, and loops repeat a choice to cover many draws.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "core/country_data.h"
#include "core/sprite_directory.h"
#include "engine/data/random.h"
#include "engine/data/table.h"
#include "menus/opponent_choice.h"
#include "menus/opponent_profiles.h"

namespace {

using Warrior = CommonSpriteDirectiory::WarriorUIData;
using W = WarriorType;

// The directory is loaded on the first call and kept in a static, so the returned reference stays
// valid for the whole run. The list is indexed by the warrior type's number.
const std::vector<Warrior>& Warriors() {
    static const auto directory = CommonSpriteDirectiory::FromDataFile(false);
    return directory->warriorData;
}

const CountryData& Countries() {
    static const CountryData countries = CountryData::FromDataFiles();
    return countries;
}

// Keeps the order of the picks, so comparing the result also checks which bot got which warrior.
std::vector<W> Types(const std::vector<UserData::OpponentData>& picks) {
    std::vector<W> types;
    types.reserve(picks.size());
    for (const auto& pick : picks) types.push_back(pick.oppoWarriorType);
    return types;
}

// A player past the opening matches. Both fields matter: an unfinished first match, or a finished
// one with 0 games played, leads to fixed opponents instead of a draw.
PlayerSaveData Veteran() {
    PlayerSaveData model;
    model.oftueGameCompleted = true;
    model._gamesPlayed = 5;
    return model;
}

TEST(OpponentChoice, AFirstChoiceAvoidsThePlayerAndStartsTheHistory) {
    engine::Random random(7);
    // The model is new each round so that the history starts empty, but the generator carries on,
    // so the rounds draw different warriors.
    for (int round = 0; round < 50; ++round) {
        PlayerSaveData model = Veteran();
        const OpponentSetup setup{LevelMode::ThreePlayer, Battlefield::Kurukshetra, W::Bue};
        const auto picks = ChooseRandomOpponent(setup, Warriors(), model, random);
        ASSERT_EQ(picks.size(), 2u);
        EXPECT_NE(picks[0].oppoWarriorType, picks[1].oppoWarriorType);
        for (const auto& pick : picks) {
            EXPECT_NE(pick.oppoWarriorType, W::Bue);
            EXPECT_LT(int(pick.oppoWarriorType), 12);  // never a golden rival
        }
        EXPECT_EQ(picks[0].oppoName, Warriors()[size_t(picks[0].oppoWarriorType)].name);
        // With no earlier history, the record must be exactly this match's picks, in bot order.
        EXPECT_EQ(model.appearedEnemies, Types(picks));
        EXPECT_EQ(model.appearedBattleFields, std::vector<Battlefield>{Battlefield::Kurukshetra});
    }
}

TEST(OpponentChoice, TheLastTwoPlacesOfThePoolNeverComeUp) {
    // Pool after the player (Red): Bue ... Cream; Brown and Cream are its last two places.
    engine::Random random(3);
    // So many draws make it next to impossible that a reachable place is missed by mere chance.
    for (int round = 0; round < 200; ++round) {
        PlayerSaveData model = Veteran();
        const auto picks = ChooseRandomOpponent({LevelMode::TwoPlayer, Battlefield::Thar, W::Red}, Warriors(),
                                                model, random);
        ASSERT_EQ(picks.size(), 1u);
        EXPECT_NE(picks[0].oppoWarriorType, W::Brown);
        EXPECT_NE(picks[0].oppoWarriorType, W::Cream);
    }
}

TEST(OpponentChoice, TheHistoryIsTrimmedAfterThePoolIsBuilt) {
    struct Case {
        Battlefield oldest;
        std::vector<W> left;
    };
    // The oldest battlefield decides how many of the oldest enemies are forgotten. From Red, Bue,
    // Green, Yellow, Ziruri takes two away (Red and Bue) and Dandak takes one (Red).
    const Case cases[] = {{Battlefield::Ziruri, {W::Green, W::Yellow}},
                          {Battlefield::Dandak, {W::Bue, W::Green, W::Yellow}}};
    engine::Random random(11);
    for (const Case& c : cases) {
        for (int round = 0; round < 30; ++round) {
            PlayerSaveData model = Veteran();
            model.appearedBattleFields = {c.oldest, Battlefield::Dandak, Battlefield::Thar};
            model.appearedEnemies = {W::Red, W::Bue, W::Green, W::Yellow};
            const auto picks = ChooseRandomOpponent({LevelMode::TwoPlayer, Battlefield::Thar, W::Teal},
                                                    Warriors(), model, random);
            ASSERT_EQ(picks.size(), 1u);
            // Even the enemies about to be forgotten are still barred from this pick, which shows
            // that the pool was built from the untrimmed history.
            for (W met : {W::Red, W::Bue, W::Green, W::Yellow}) EXPECT_NE(picks[0].oppoWarriorType, met);
            std::vector<W> expected = c.left;
            expected.push_back(picks[0].oppoWarriorType);
            EXPECT_EQ(model.appearedEnemies, expected);
            // The oldest battlefield drops out and the new one goes last, so the list stays at
            // three; a repeated Thar is kept twice.
            EXPECT_EQ(model.appearedBattleFields,
                      (std::vector<Battlefield>{Battlefield::Dandak, Battlefield::Thar, Battlefield::Thar}));
        }
    }
}

TEST(OpponentChoice, SpecialMatchesPickFixedWarriors) {
    struct Case {
        const char* what;
        OpponentSetup setup;
        bool firstMatchDone;
        int gamesPlayed;
        std::vector<W> bots;
    };
    // The fourth value of a setup marks a bonus level. The match after the first gives Teal, or
    // Green when the player is Teal. A bonus level gives Grey, then Pink for a second bot, but
    // Devurod has a single bot even in three-player mode.
    const Case cases[] = {
        {"first match", {LevelMode::TwoPlayer, Battlefield::Thar, W::Bue}, false, 0, {W::Red}},
        {"first match after it, on Teal",
         {LevelMode::TwoPlayer, Battlefield::Thar, W::Teal},
         true,
         0,
         {W::Green}},
        {"first match after it", {LevelMode::TwoPlayer, Battlefield::Thar, W::Red}, true, 0, {W::Teal}},
        {"bonus level", {LevelMode::TwoPlayer, Battlefield::Dwarka, W::Red, true}, true, 3, {W::Grey}},
        {"bonus level, two bots",
         {LevelMode::ThreePlayer, Battlefield::Ziruri, W::Red, true},
         true,
         3,
         {W::Grey, W::Pink}},
        {"Devurod", {LevelMode::ThreePlayer, Battlefield::Devurod, W::Red, true}, true, 3, {W::Grey}},
    };
    engine::Random random(5);
    for (const Case& c : cases) {
        // A new model for each case, so that no history passes from one to the next.
        PlayerSaveData model;
        model.oftueGameCompleted = c.firstMatchDone;
        model._gamesPlayed = c.gamesPlayed;
        EXPECT_EQ(Types(ChooseRandomOpponent(c.setup, Warriors(), model, random)), c.bots) << c.what;
    }
}

TEST(OpponentChoice, TheDeveloperPicksAccountForEarlierPicks) {
    PlayerSaveData model = Veteran();
    OpponentSetup setup{LevelMode::ThreePlayer, Battlefield::Ziruri, W::Red};
    setup.testEnemySelection = true;
    // Both places count in the pool as it was before any pick. Taking Yellow out of place 2 would
    // move Black from 5 to 4, yet 5 must still give Black.
    setup.selectedWarrior = {2, 5};  // places in the pool without Red: Yellow and Black
    engine::Random random(1);
    EXPECT_EQ(Types(ChooseRandomOpponent(setup, Warriors(), model, random)),
              (std::vector<W>{W::Yellow, W::Black}));
}

// Adds the header line, so a test writes only its rows, in the order name, gender, country.
FProfileReader Reader(const std::string& rows) {
    return FProfileReader(engine::Table::Parse("name,gender,country\n" + rows, "profiles.csv"), Countries());
}

TEST(OpponentProfiles, GroupsFollowTheCountryList) {
    const FProfileReader reader = Reader("Asha,F,india\nJake,M,Canada\nNobody,M,Atlantis\nMei,F,Singapore\n");
    ASSERT_EQ(reader.indianProfiles.size(), 2u);  // an unknown country joins the home group
    EXPECT_EQ(reader.indianProfiles[1].name, "Nobody");
    // The home country is entry 0 of the country list, and the lower-case "india" gets its flag
    // too.
    EXPECT_EQ(reader.indianProfiles[0].countryFlag, Countries().GetFlag(0));
    ASSERT_EQ(reader.nonIndianProfiles.size(), 2u);
    EXPECT_EQ(reader.nonIndianProfiles[0].countryFlag,
              Countries().GetFlag(Countries().GetCountryIndex("Canada")));
}

TEST(OpponentProfiles, TheShippedTableHasDozensInEachGroupWithBelievableCountries) {
    const FProfileReader reader = FProfileReader::FromDataFile(Countries());
    EXPECT_GE(reader.indianProfiles.size(), 24u);
    EXPECT_GE(reader.nonIndianProfiles.size(), 24u);
    // One set spans both groups, so a name may not occur twice anywhere in the table.
    QSet<QString> names;
    for (const auto* group : {&reader.indianProfiles, &reader.nonIndianProfiles})
        for (const FakeEnemyProfile& profile : *group) {
            EXPECT_FALSE(names.contains(profile.name)) << profile.name.toStdString();
            names.insert(profile.name);
        }
    for (const FakeEnemyProfile& profile : reader.indianProfiles) EXPECT_EQ(profile.countryName, "India");
}

TEST(OpponentProfiles, ARepeatedNameLeavesItsGroupAndTheLastTwoPicksAreKept) {
    FProfileReader reader = Reader("Asha,F,India\nRavi,M,India\nJake,M,Canada\n");
    PlayerSaveData model;
    model.fakeEnemyProfiles = {{"Jake", "Canada", {}}, {"Asha", "India", {}}};
    engine::Random random(2);
    // A repeat is removed only when it is drawn, so the loop draws until Asha comes up. The
    // history is put back each time because a draw of Ravi pushes older entries out; the limit of
    // 20 ends the loop if nothing is ever removed.
    for (int i = 0; i < 20 && reader.indianProfiles.size() == 2; ++i) {
        model.fakeEnemyProfiles = {{"Jake", "Canada", {}}, {"Asha", "India", {}}};
        reader.GetIndianEnemyProfile(model, random);
    }
    ASSERT_EQ(reader.indianProfiles.size(), 1u);
    EXPECT_EQ(reader.indianProfiles[0].name, "Ravi");
    EXPECT_EQ(reader.GetIndianEnemyProfile(model, random).name, "Ravi");  // a group keeps its last profile
    ASSERT_EQ(model.fakeEnemyProfiles.size(), 2u);
    EXPECT_EQ(model.fakeEnemyProfiles[1].name, "Ravi");
}

TEST(OpponentIdentities, AlternateBetweenTheHomeGroupAndTheOthers) {
    FProfileReader reader = FProfileReader::FromDataFile(Countries());
    engine::Random random(9);
    const OpponentSetup duel{LevelMode::TwoPlayer, Battlefield::Thar, W::Red};
    PlayerSaveData model = Veteran();
    // The history runs from oldest to newest. After one home profile and then one from outside,
    // the duel meets someone from outside again; the home profile drops out and the new one goes
    // last.
    model.fakeEnemyProfiles = {reader.indianProfiles[0], reader.nonIndianProfiles[0]};
    ShownIdentities shown;
    ChooseIdentities(duel, 1, reader, model, random, shown);
    ASSERT_TRUE(shown.perBot[0]);
    EXPECT_FALSE(IsHomeProfile(*shown.perBot[0]));
    EXPECT_EQ(model.fakeEnemyProfiles[0], reader.nonIndianProfiles[0]);
    EXPECT_EQ(model.fakeEnemyProfiles[1], *shown.perBot[0]);
    EXPECT_EQ(shown.enemyProfiles1, shown.perBot[0]);

    // Two bots show one profile from each group, in either order. History and reader carry over
    // between rounds, so this must hold from many starting states.
    for (int round = 0; round < 20; ++round) {
        ChooseIdentities({LevelMode::ThreePlayer, Battlefield::Ziruri, W::Red}, 2, reader, model, random,
                         shown);
        ASSERT_TRUE(shown.perBot[0] && shown.perBot[1]);
        EXPECT_NE(IsHomeProfile(*shown.perBot[0]), IsHomeProfile(*shown.perBot[1]));
        EXPECT_EQ(shown.enemyProfiles2, shown.perBot[1]);
    }
}

TEST(OpponentIdentities, TheFirstMatchMeetsTheHomeGroupAndABonusLevelNoOne) {
    FProfileReader reader = FProfileReader::FromDataFile(Countries());
    engine::Random random(4);
    PlayerSaveData newcomer;
    ShownIdentities shown;
    ChooseIdentities({LevelMode::TwoPlayer, Battlefield::Thar, W::Red}, 1, reader, newcomer, random, shown);
    EXPECT_TRUE(IsHomeProfile(*shown.perBot[0]));

    PlayerSaveData model = Veteran();
    // The same ShownIdentities is used again on purpose: a bonus level must clear the bot's
    // identity left by the first match, yet leave enemyProfiles1 as it was and record nothing in
    // the history.
    const auto before = shown.enemyProfiles1;
    ChooseIdentities({LevelMode::TwoPlayer, Battlefield::Thar, W::Red, true}, 1, reader, model, random,
                     shown);
    EXPECT_FALSE(shown.perBot[0]);
    EXPECT_EQ(shown.enemyProfiles1, before);
    EXPECT_TRUE(model.fakeEnemyProfiles.empty());
}

TEST(BotDeck, EachPlayerLevelTradesADuplicateForACardOfTheSameStrength) {
    // The strengths leave no choice open, so the decks are exact despite the generator: Backwards
    // is the only other 8, Revive the only other 6 once Swap is barred, and Even stands alone at
    // 3.
    const std::vector<PowerStrength> powers = {
        {PowerType::Arrows, 8}, {PowerType::Backwards, 8}, {PowerType::Doubler, 6}, {PowerType::Swap, 6},
        {PowerType::Revive, 6}, {PowerType::Even, 3},      {PowerType::Immune, 4},  {PowerType::Release, 4}};
    const std::vector<PowerType> order = {PowerType::Arrows, PowerType::Doubler, PowerType::Even};
    engine::Random random(1);
    EXPECT_EQ(BotDeck(order, 1, powers, random),
              (std::vector<PowerType>{PowerType::Arrows, PowerType::Arrows, PowerType::Doubler,
                                      PowerType::Doubler, PowerType::Even, PowerType::Even}));
    // Level 3: X, Y, Z, Z, then one card as strong as X and one as strong as Y (Swap is never drawn).
    EXPECT_EQ(BotDeck(order, 3, powers, random),
              (std::vector<PowerType>{PowerType::Arrows, PowerType::Doubler, PowerType::Even, PowerType::Even,
                                      PowerType::Backwards, PowerType::Revive}));
    // Level 4: the third card has no other of strength 3, so nothing is added for it.
    EXPECT_EQ(BotDeck(order, 4, powers, random).size(), 5u);

    // A warrior without a record counts as level 1; otherwise its record's currentLevel is used.
    PlayerSaveData model;
    EXPECT_EQ(PlayerWarriorLevel(model, W::Red), 1);
    model._warriorSelected.emplace_back(W::Red, 1, true).currentLevel = 3;
    EXPECT_EQ(PlayerWarriorLevel(model, W::Red), 3);
}

}  // namespace
