/*
 * Pays rewards and prepares what the reward screen shows. SetRewardCounts comes first: it credits,
 * writes the amounts into the reward kinds and lists the kinds to show in `activeRewards`.
 * GiveReward follows with the same source; it pays nothing, but sets the return screen and flags
 * and switches to the reward screen. Amounts come from member counts, the challenge record, the
 * player model or CSV tables, depending on the source. The story book reaches the same two steps
 * through callbacks installed at Awake.
 */
#include "liveops/reward_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/data/log.h"
#include "liveops/achievements.h"
#include "liveops/booster_manager.h"
#include "liveops/live_ops_context.h"
#include "liveops/shipped_json.h"
#include "modes/story/story_reward_link.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(RewardManager);

namespace {

// The order is re-roll, re-card, rewind, coins, which differs from the order in which the kinds
// are shown. All four are plain ints, so a swapped pair would compile and pay the wrong booster.
void Credit(int reRoll, int reCard, int reWind, int coins) {
    if (auto* wallet = BoosterManager::instance())
        wallet->ModifyBoosterCounts(reRoll, reCard, reWind, coins, false);
}

// Experience is part of the player model, not of the booster wallet, so it takes its own path.
void CreditXp(int amount) {
    liveops::ChangePlayer(
        [amount](PlayerSaveData& model) { model.AddXP(amount, false, liveops::MenuRulesContext()); });
}

struct ReturnOf {
    ScreenNames screen;
    bool hideBG;
};
// The default serves the streak, level-up, Rudid and first-start rewards, which return to level
// selection. Only a battle win keeps the background, with `hideBG` false.
ReturnOf ReturnFor(RewardSource source) {
    switch (source) {
        case RewardSource::BattleWin: return {ScreenNames::Loading, false};
        case RewardSource::Jigsaw: return {ScreenNames::JigSawLevelSelectionScreen, true};
        case RewardSource::Achievement: return {ScreenNames::AchivementScreen, true};
        case RewardSource::Mission: return {ScreenNames::DailyMissions, true};
        case RewardSource::StoryPuzzle: return {ScreenNames::StoryPuzzleScreen, true};
        default: return {ScreenNames::LevelSelectionScreen, true};
    }
}

}  // namespace

const std::vector<RewardsSO>& CurrentRewardKinds() {
    // This reference is to the manager's own list, with the amounts last set by Show, and is good
    // only as long as the manager lives. The fallback is loaded once and carries no such amounts.
    if (auto* rewards = RewardManager::instance()) return rewards->rewardSOs;
    static const std::vector<RewardsSO> shipped = LoadRewardKinds();
    return shipped;
}

void RewardManager::Awake() {
    SingletonBaseClass::Awake();
    // A duplicate stops here with `storyLinked` still false, so its destruction does not clear the
    // link that the real instance installed.
    if (!IsInstance()) return;
    LoadTables(LoadAchievementOrder().size());
    LinkStoryBook();
}

void RewardManager::OnDestroy() {
    // Without the manager the book turns on past a reward rather than calling into a dead object.
    if (storyLinked) StoryRewardLink::Get() = {};
}

void RewardManager::LinkStoryBook() {
    StoryRewardLink& link = StoryRewardLink::Get();
    // SetRewardCounts has a single number to pass, which carries the coins, so the experience
    // travels in `storyXpCount` and must be set before the call. This callback already pays;
    // `giveReward` only opens the screen.
    link.setRewardCounts = [this](int coins, int xp) {
        storyCoinsCount = coins;
        storyXpCount = xp;
        SetRewardCounts(RewardSource::StoryPuzzle, coins);
    };
    link.giveReward = [this](int coins, int /*xp*/) { GiveReward(RewardSource::StoryPuzzle, coins); };
    // Reading the flag clears it, so one story reward is reported once.
    link.takeLastRewardStory = [this] { return std::exchange(islastRewardStory, false); };
    storyLinked = true;
}

void RewardManager::LoadTables(size_t achievementCount) {
    rewardSOs = LoadRewardKinds();
    battleWinRewards = RewardTable::Load("liveops/battle_win_rewards.csv");
    jigsawRewards = RewardTable::Load("liveops/jigsaw_rewards.csv");
    achievementRewards = RewardTable::Load("liveops/achievement_rewards.csv", achievementCount);
    missionRewards = RewardTable::Load("liveops/mission_rewards.csv", MissionRows);
    challenges = ReadShippedRecord<ChallengeRewards>("liveops/challenge_rewards.json");
}

// Gives a reference into `rewardSOs`, and throws when the shipped kinds lack the name, so the
// tables must be loaded before any amount is shown.
RewardsSO& RewardManager::Kind(RewardName name) {
    RewardsSO* kind = FindReward(rewardSOs, name);
    if (!kind) throw std::logic_error("no reward kind " + std::to_string(int(name)));
    return *kind;
}

// Sets the displayed amount only. Crediting is a separate call, and the two must be given the same
// number.
void RewardManager::Show(RewardName name, int amount) {
    Kind(name).rewardCount = amount;
}

void RewardManager::CreditKind(RewardName name, int amount) {
    switch (name) {
        case RewardName::RECARD: Credit(0, amount, 0, 0); break;
        case RewardName::REROLL: Credit(amount, 0, 0, 0); break;
        case RewardName::REWIND: Credit(0, 0, amount, 0); break;
        case RewardName::COINS: Credit(0, 0, 0, amount); break;
        case RewardName::XP: CreditXp(amount); break;
    }
}

// Each call pays again, so it must run once per reward. `index` is a table row for jigsaw,
// achievement and mission rewards, the coin count for a story page, and unused for the other
// sources.
void RewardManager::SetRewardCounts(RewardSource source, int index) {
    // Some branches append to the list instead of assigning it, so kinds left from the previous
    // reward would be shown again without this.
    activeRewards.clear();
    switch (source) {
        case RewardSource::BattleWin: CreditBattleWin(); break;
        case RewardSource::StreakChallenge: CreditStreak(); break;
        case RewardSource::LevelUp: {
            const int coins = liveops::RunTimeData().xpChestCoins;
            Show(RewardName::COINS, coins);
            Credit(0, 0, 0, coins);
            activeRewards = {RewardName::COINS};
            break;
        }
        case RewardSource::RudidChallenge: {
            const int coins = challenges.rudidChallenge.rewardCoins;
            Show(RewardName::COINS, coins);
            Credit(0, 0, 0, coins);
            activeRewards = {RewardName::COINS};
            break;
        }
        case RewardSource::StartFtue: {
            // The edition changes only the coins; the rewinds are the same in both.
            const int coins = liveops::PremiumVersion() ? ftuePremiumCoinCount : ftueCoinCount;
            Show(RewardName::COINS, coins);
            Show(RewardName::REWIND, ftueRewindCount);
            Credit(0, 0, ftueRewindCount, coins);
            activeRewards = {RewardName::REWIND, RewardName::COINS};
            break;
        }
        // The page's chest shows its coins, so they are paid with the experience.
        case RewardSource::StoryPuzzle:
            Show(RewardName::XP, storyXpCount);
            Show(RewardName::COINS, index);
            CreditXp(storyXpCount);
            // A negative count credits 0, so a story page can never take coins away.
            Credit(0, 0, 0, std::max(0, index));
            activeRewards = {RewardName::XP, RewardName::COINS};
            break;
        case RewardSource::Jigsaw:
        case RewardSource::Achievement:
        case RewardSource::Mission: CreditFromTable(source, index); break;
    }
}

// Reads the `battle…Count` members, which must hold this match's result before the call. Coins are
// listed even at 0, the other kinds only when they are not 0: 50 coins and 1 rewind with the rest
// at 0 list REWIND, then COINS.
void RewardManager::CreditBattleWin() {
    Show(RewardName::COINS, battleCoinsCount);
    const std::pair<RewardName, int> counts[] = {{RewardName::REWIND, battleRewindCount},
                                                 {RewardName::REROLL, battleRerollCount},
                                                 {RewardName::RECARD, battleRecardCount},
                                                 {RewardName::XP, battleXpCount}};
    for (const auto& [name, count] : counts)
        if (count != 0) Show(name, count);
    Credit(battleRerollCount, battleRecardCount, battleRewindCount, battleCoinsCount);
    if (battleRecardCount != 0) activeRewards.push_back(RewardName::RECARD);
    if (battleRewindCount != 0) activeRewards.push_back(RewardName::REWIND);
    if (battleRerollCount != 0) activeRewards.push_back(RewardName::REROLL);
    activeRewards.push_back(RewardName::COINS);
    if (battleXpCount != 0) activeRewards.push_back(RewardName::XP);
}

void RewardManager::CreditStreak() {
    const ChallengeReward& streak = challenges.streakChallenge;
    Show(RewardName::COINS, streak.rewardCoins);
    Show(RewardName::REWIND, streak.rewardRewind);
    Show(RewardName::REROLL, streak.rewardReroll);
    Show(RewardName::RECARD, streak.rewardRecard);
    Credit(0, 0, 0, streak.rewardCoins);
    Credit(0, 0, streak.rewardRewind, 0);
    Credit(streak.rewardReroll, 0, 0, 0);
    Credit(0, streak.rewardRecard, 0, 0);
    // The four kinds are listed even when their amount in the record is 0, unlike after a battle
    // win.
    activeRewards = {RewardName::RECARD, RewardName::REROLL, RewardName::REWIND, RewardName::COINS};
}

void RewardManager::CreditFromTable(RewardSource source, int index) {
    // Keeps the row's raw cells and headers in the members; the typed amounts to pay are read
    // separately below.
    GetRewardCounts(source, index);
    const auto rewards = RowRewards(TableOf(source), index);
    if (!rewards) {
        // Every caller's row is checked against the tables when they load; a row beyond them pays nothing.
        DebugLogger::LogErrorFormat("Reward source {} has no row {}", int(source), index);
        return;
    }
    std::vector<RewardName> noted;
    for (const TableReward& reward : *rewards) {
        Show(reward.kind, reward.amount);
        noted.push_back(reward.kind);
        CreditKind(reward.kind, reward.amount);
    }
    // The list follows this fixed order and not the columns of the table: a row with coins before
    // a re-card still shows RECARD, then COINS. A kind found more than once in the row is listed
    // once.
    for (RewardName name :
         {RewardName::RECARD, RewardName::REROLL, RewardName::REWIND, RewardName::COINS, RewardName::XP})
        if (std::find(noted.begin(), noted.end(), name) != noted.end()) activeRewards.push_back(name);
}

// Throws for sources whose amounts do not come from a table, so a new table-based source needs a
// case here as well as in SetRewardCounts.
const RewardTable& RewardManager::TableOf(RewardSource source) const {
    switch (source) {
        case RewardSource::BattleWin: return battleWinRewards;
        case RewardSource::Jigsaw: return jigsawRewards;
        case RewardSource::Achievement: return achievementRewards;
        case RewardSource::Mission: return missionRewards;
        default: throw std::invalid_argument("case for this reward source does not exist");
    }
}

void RewardManager::GetRewardCounts(RewardSource source, int rewardIndex) {
    // Cleared first, so a row that does not exist leaves `rewardParmas` empty and not filled with
    // the cells of the previous reward.
    rewardHeaders.clear();
    rewardParmas.clear();
    const RewardTable& table = TableOf(source);
    rewardHeaders = table.headers;
    if (const auto* row = table.Row(rewardIndex)) rewardParmas = *row;
}

void RewardManager::GiveReward(RewardSource source, int /*index*/) {
    // The return screen and background are set before the switch below, so they are in place when
    // the reward screen opens.
    const ReturnOf back = ReturnFor(source);
    returnScreen = back.screen;
    hideBG = back.hideBG;
    switch (source) {
        case RewardSource::BattleWin:
            // Checked first so that the model is written only for the first battle win and not
            // after each one.
            if (!liveops::RunTimeData().isFTUERewardClaimed)
                liveops::ChangePlayer([](PlayerSaveData& model) { model.isFTUERewardClaimed = true; });
            break;
        case RewardSource::Jigsaw: liveops::LogEvent("Reward_Claimed_Jigsaw"); break;
        case RewardSource::StartFtue:
            liveops::ChangePlayer([](PlayerSaveData& model) { model.ftueClass.firstStartFtue = true; });
            islastRewardOfGameStart = true;
            break;
        case RewardSource::StoryPuzzle:
            liveops::LogEvent("Reward_Claimed_StoryPuzzle");
            // Stays set until the story book takes it through `takeLastRewardStory`.
            islastRewardStory = true;
            break;
        default: break;
    }
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(ScreenNames::Reward, false);
}
