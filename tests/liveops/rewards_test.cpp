// Rewards by source: the tables' format and checks, what each source credits and which cards it shows.
#include <QFile>

#include "core/dev_settings.h"
#include "engine/core/content.h"
#include "engine/data/table.h"
#include "live_ops_fixture.h"
#include "liveops/booster_manager.h"
#include "liveops/reward_manager.h"
#include "modes/story/story_reward_link.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

using Kinds = std::vector<RewardName>;
constexpr auto RECARD = RewardName::RECARD, REROLL = RewardName::REROLL, REWIND = RewardName::REWIND,
               COINS = RewardName::COINS, XP = RewardName::XP;

// The text mixes the three line endings on purpose: CRLF after the headers, a lone CR after the
// first row and LF at the end. All of them have to split rows, or the count of two fails.
TEST(RewardTable, ReadsColumnsByTheirHeaders) {
    const RewardTable table =
        RewardTable::Parse("K's Gift,Re-roll,Re-wind,Coins,XP\r\n0,0,3,150,0\r2,x,0,0,0\n", "test.csv");
    ASSERT_EQ(table.rows.size(), 2u);
    // Rows are numbered from 1, the headers not counted. Row 1 reads 0,0,3,150,0, and its zero
    // cells are dropped, which leaves 3 rewinds and 150 coins.
    const auto first = RowRewards(table, 1);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0].kind, REWIND);
    EXPECT_EQ((*first)[0].amount, 3);
    EXPECT_EQ((*first)[1].kind, COINS);
    const auto second = RowRewards(table, 2);
    ASSERT_EQ(second->size(), 1u) << "a cell that is not a number gives nothing";
    EXPECT_EQ((*second)[0].kind, RECARD);
    // 0 and -1 lie before the first row and 3 is one past the last. They give an empty result
    // instead of an exception, so callers have to test it before use.
    for (int missing : {0, -1, 3}) EXPECT_FALSE(RowRewards(table, missing)) << missing;
    // A header that is not recognised falls back to re-cards. The leading space is enough to make
    // " Coins" such a header, so a stray blank in a table changes what its column pays.
    EXPECT_EQ(KindOfHeader("Gems"), RECARD);
    EXPECT_EQ(KindOfHeader(" Coins"), RECARD) << "headers are taken as they stand";
}

TEST(RewardTable, AShortRowOrTooFewRowsStopTheLoad) {
    // A plain EXPECT_THROW would not expose the exception, and the line number it carries is part
    // of what is checked here.
    try {
        RewardTable::Parse("Coins,XP\n5,1\n7\n", "short.csv");
        FAIL() << "a short row was accepted";
    } catch (const engine::TableError& error) {
        EXPECT_EQ(error.Line(), 3);
    }
    // The third argument is the least number of rows accepted. This text is well formed but has
    // one row where two are asked for.
    EXPECT_THROW(RewardTable::Parse("Coins,XP\n5,1\n", "few.csv", 2), engine::TableError);
}

class Rewards : public LiveOpsTest {
protected:
    void SetUp() override {
        StorePlayer(Veteran());
        Open();
        // Cleared after Open, so whatever the stored player brought along is gone and the balances
        // expected below are the credits alone.
        wallet().boosterCounts = {};
    }
    // Uses a table of the test's own in place of a shipped one.
    void UseTable(RewardTable RewardManager::*table, const QString& text) {
        // The member pointer picks which of the manager's tables is replaced. The text takes the
        // same parser as the test tables above, so its rows are again numbered from 1.
        rewards().*table = RewardTable::Parse(text, "test.csv");
    }
    // The amount written on the kind's card. It is kept apart from the wallet, and the two can
    // differ, so tests check both.
    int Shown(RewardName kind) { return rewards().Kind(kind).rewardCount; }
    const BoosterCounts& counts() const { return wallet().boosterCounts; }
};

TEST_F(Rewards, TheShippedTablesCoverEveryCaller) {
    EXPECT_GE(rewards().missionRewards.rows.size(), RewardManager::MissionRows);
    // The exact spelling matters because columns are matched by header, and a misspelt one would
    // quietly pay re-cards.
    EXPECT_EQ(rewards().missionRewards.headers,
              (std::vector<QString>{"K's Gift", "Re-roll", "Re-wind", "Coins", "XP"}));
    EXPECT_GE(rewards().achievementRewards.rows.size(), hub().achievementOrderList.size());
    // A solved puzzle pays the row of its place in the jigsaw table.
    QFile puzzles(engine::DataFile("jigsaw/jigsaw.csv"));
    ASSERT_TRUE(puzzles.open(QIODevice::ReadOnly));
    // Trimming first drops the final line break, which would otherwise leave an empty last entry.
    // The headers are then taken off: 11 lines stand for 10 puzzles and call for at least 10 rows.
    const auto lines = puzzles.readAll().trimmed().split('\n');
    EXPECT_GE(rewards().jigsawRewards.rows.size(), size_t(lines.size() - 1));
}

TEST_F(Rewards, ABattleWinCreditsOnceACallAndAlwaysShowsTheCoins) {
    rewards().battleCoinsCount = 120;
    rewards().SetRewardCounts(RewardSource::BattleWin, 5);
    // The fields run re-roll, re-card, rewind, coins, so the 120 battle coins stand last.
    EXPECT_EQ(counts(), (BoosterCounts{0, 0, 0, 120}));
    EXPECT_EQ(rewards().activeRewards, Kinds{COINS});
    // The credit belongs to SetRewardCounts itself and is not guarded against repetition: 120 +
    // 120 = 240. A caller has to call it once per win.
    rewards().SetRewardCounts(RewardSource::BattleWin, 5);
    EXPECT_EQ(counts().coinCount, 240) << "a second call credits again";

    // With no coins won the coin card is still dealt and shows 0, while the other kinds appear
    // because their counts are above zero.
    rewards().battleCoinsCount = 0;
    rewards().battleRerollCount = rewards().battleRecardCount = rewards().battleRewindCount = 1;
    rewards().battleXpCount = 30;
    rewards().SetRewardCounts(RewardSource::BattleWin, 5);
    EXPECT_EQ(rewards().activeRewards, (Kinds{RECARD, REWIND, REROLL, COINS, XP}));
    EXPECT_EQ(Shown(COINS), 0);
    EXPECT_EQ(model()._xpScore, 0) << "the results screen grants the battle experience";
}

TEST_F(Rewards, TableRowsCreditColumnByColumnAndShowInTheFixedOrder) {
    // Two columns end up as the same kind here: "K's Gift" is re-cards by name and "Oddity" by the
    // fallback for unknown headers.
    UseTable(&RewardManager::jigsawRewards, "Coins,XP,K's Gift,Oddity\n50,6,1,2\n");
    int coinNotices = 0;
    wallet().updateCoinCounts.Subscribe(this, nullptr, [&] { ++coinNotices; });
    rewards().SetRewardCounts(RewardSource::Jigsaw, 1);
    // Every column is credited, so the re-cards add up to 1 + 2 = 3. The card shows 2, because
    // each column of a kind overwrites the amount shown before it.
    EXPECT_EQ(counts(), (BoosterCounts{0, 3, 0, 50})) << "an unknown header pays re-cards";
    EXPECT_EQ(model()._xpScore, 6);
    // The cards follow a fixed order and not that of the columns, which began with coins and XP.
    EXPECT_EQ(rewards().activeRewards, (Kinds{RECARD, COINS, XP}));
    EXPECT_EQ(Shown(RECARD), 2) << "the last column of a kind is the amount shown";
    EXPECT_EQ(coinNotices, 1);
    // The raw cells are kept as text in the order of the columns, before any grouping by kind.
    EXPECT_EQ(rewards().rewardParmas, (std::vector<QString>{"50", "6", "1", "2"}));
}

TEST_F(Rewards, ARowBeyondTheTablePaysNothing) {
    // Declared ahead of the call so that it is in place when the warning comes. Row 0 does not
    // exist, as rows start at 1, and a missing row is reported and skipped instead of thrown.
    test::ExpectWarning missing("has no row");
    rewards().SetRewardCounts(RewardSource::Achievement, 0);
    EXPECT_EQ(counts(), BoosterCounts{});
    EXPECT_TRUE(rewards().activeRewards.empty());
}

TEST_F(Rewards, TheStreakChallengeShowsAllFourCardsAndCreditsKindByKind) {
    // Two amounts are zero on purpose: they still get their cards, unlike the zero cells of a
    // table row, but they leave the wallet as it was.
    rewards().challenges.streakChallenge = {
        .rewardCoins = 800, .rewardRewind = 0, .rewardReroll = 2, .rewardRecard = 0};
    int saves = 0;
    for (auto* event : {&wallet().updateCoinCounts, &wallet().updateRerollCounts})
        event->Subscribe(this, event, [&] { ++saves; });
    rewards().SetRewardCounts(RewardSource::StreakChallenge, 0);
    EXPECT_EQ(rewards().activeRewards, (Kinds{RECARD, REROLL, REWIND, COINS}));
    EXPECT_EQ(counts(), (BoosterCounts{2, 0, 0, 800}));
    EXPECT_EQ(Shown(REWIND), 0);
    EXPECT_EQ(saves, 2) << "only the non-zero credits notify";
}

TEST_F(Rewards, TheFirstMatchPaysByEdition) {
    for (bool premium : {false, true}) {
        DevSettings::instance()->premiumVersion = premium;
        // Without this reset the second pass would add to the first and end at 4 rewinds and 10000
        // coins. Both editions have to pay the same.
        wallet().boosterCounts = {};
        rewards().SetRewardCounts(RewardSource::StartFtue, 0);
        EXPECT_EQ(counts(), (BoosterCounts{0, 0, 2, 5000})) << premium;
        EXPECT_EQ(rewards().activeRewards, (Kinds{REWIND, COINS}));
    }
}

TEST_F(Rewards, LevelUpAndStoryPayFromTheModel) {
    // The save data is copied, changed and handed back through the hub, so the manager reads the
    // 150 coins from the player model and not from a table.
    PlayerSaveData changed = hub().playerSaveData();
    changed.xpChestCoins = 150;
    hub().SetPlayerSaveData(changed);
    rewards().SetRewardCounts(RewardSource::LevelUp, 0);
    EXPECT_EQ(counts().coinCount, 150);
    rewards().storyXpCount = 7;
    // For this source the second argument is the number of coins and not a row: 150 + 40 = 190.
    // The experience comes from storyXpCount, which has to be set beforehand.
    rewards().SetRewardCounts(RewardSource::StoryPuzzle, 40);
    EXPECT_EQ(counts().coinCount, 190) << "the page's chest pays the coins it shows";
    EXPECT_EQ(model()._xpScore, 7);
    EXPECT_EQ(rewards().activeRewards, (Kinds{XP, COINS}));
}

struct ReturnCase {
    RewardSource source;
    ScreenNames back;
    bool hideBG;
};

TEST_F(Rewards, GiveRewardOpensTheChestWithItsWayBack) {
    // A battle win is the one row here that keeps the background, and it goes back through
    // Loading. The order matters too: StoryPuzzle stands last because the story flag is read after
    // the loop.
    const ReturnCase cases[] = {
        {RewardSource::BattleWin, ScreenNames::Loading, false},
        {RewardSource::Jigsaw, ScreenNames::JigSawLevelSelectionScreen, true},
        {RewardSource::Achievement, ScreenNames::AchivementScreen, true},
        {RewardSource::Mission, ScreenNames::DailyMissions, true},
        {RewardSource::StartFtue, ScreenNames::LevelSelectionScreen, true},
        {RewardSource::StoryPuzzle, ScreenNames::StoryPuzzleScreen, true},
    };
    for (const ReturnCase& c : cases) {
        // The list is emptied for every source, so that the single entry expected below is the
        // switch made by this GiveReward.
        switches.clear();
        rewards().GiveReward(c.source, 0);
        EXPECT_EQ(rewards().returnScreen, c.back) << int(c.source);
        EXPECT_EQ(rewards().hideBG, c.hideBG);
        EXPECT_EQ(switches, std::vector<ScreenNames>{ScreenNames::Reward});
        game.Step(1);
    }
    // These flags were set along the way: the first two belong to the StartFtue pass, the story
    // flag to the last one.
    EXPECT_TRUE(model().isFTUERewardClaimed);
    EXPECT_TRUE(model().ftueClass.firstStartFtue);
    EXPECT_TRUE(rewards().islastRewardStory);
    EXPECT_FALSE(rewards().islastRewardOfGameStart) << "the chest took its first line";
    // The event carries the name of its source and is logged once for each chest opened.
    EXPECT_EQ(CountOf("Reward_Claimed_Jigsaw"), 1u);
    EXPECT_EQ(CountOf("Reward_Claimed_StoryPuzzle"), 1u);
}

TEST_F(Rewards, TheStoryBookHandsASolvedPageToTheManagerOnce) {
    const StoryRewardLink& link = StoryRewardLink::Get();
    // The story reaches the manager through these three callbacks, so they have to be filled in
    // before a page can pay. The test stops here if one is empty.
    ASSERT_TRUE(link.setRewardCounts && link.giveReward && link.takeLastRewardStory);
    const int xpBefore = model()._xpScore;
    switches.clear();
    // Both calls receive the same 40 coins and 6 experience, yet the credit may happen in only one
    // of them. If both paid, the balance would be 80 coins and 12 experience.
    link.setRewardCounts(40, 6);
    link.giveReward(40, 6);
    EXPECT_EQ(rewards().storyCoinsCount, 40);
    EXPECT_EQ(model()._xpScore, xpBefore + 6) << "the page's experience is credited once";
    EXPECT_EQ(counts().coinCount, 40) << "and the coins its chest shows, once";
    EXPECT_EQ(Shown(XP), 6);
    EXPECT_EQ(Shown(COINS), 40);
    EXPECT_EQ(switches, std::vector<ScreenNames>{ScreenNames::Reward});
    EXPECT_EQ(rewards().returnScreen, ScreenNames::StoryPuzzleScreen);
    // Reading the flag also clears it, so whoever asks first gets the answer and the second reader
    // gets false.
    EXPECT_TRUE(link.takeLastRewardStory());
    EXPECT_FALSE(link.takeLastRewardStory()) << "the flag is read once";
}

TEST_F(Rewards, ASourceWithoutATableIsRefused) {
    // A level-up is paid from the save data and has no table to look in. Asking for its row
    // throws, whereas a missing row in an existing table merely warns.
    EXPECT_THROW(rewards().GetRewardCounts(RewardSource::LevelUp, 1), std::invalid_argument);
}

}  // namespace
}  // namespace liveops_test
