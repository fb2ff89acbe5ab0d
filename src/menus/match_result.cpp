/*
 * Writes a finished match into the player model and works out what it does to the win streak.
 * RecordMatch gathers experience and stars through the functions of match_rewards, records the
 * arena and the warrior only for a player with a profile, and grants the experience in one sum at
 * the end. UpdateStreak is separate and touches nothing but totalWinStreak.
 */
#include "menus/match_result.h"

#include "menus/arena_progress.h"
#include "shell/model/player_rules_context.h"

namespace {

using Result = PlayerSaveData::GameResult;

// Any state other than WIN or LOST, NA included, is recorded as a quit.
Result ResultOf(UserData::GameState end) {
    switch (end) {
        case UserData::GameState::WIN: return Result::Win;
        case UserData::GameState::LOST: return Result::Lost;
        default: return Result::Quit;
    }
}

// A quit sets none of the flags, so by itself it leaves oftueGameCompleted false and
// ChooseRandomOpponent still treats the next match as the first.
void SetFirstMatchFlags(PlayerSaveData& model, UserData::GameState end) {
    if (end == UserData::GameState::WIN) model.oftueGameWon = true;
    if (end == UserData::GameState::LOST) model.oftueGameLost = true;
    if (end == UserData::GameState::WIN || end == UserData::GameState::LOST) model.oftueGameCompleted = true;
}

void RecordArena(PlayerSaveData& model, const FinishedMatch& match, int stars,
                 const PlayerRulesContext& context) {
    if (match.arenaSleepSystem) SetSleepThreshold(model, match.mode, match.layout, match.battlefield);
    // A quit adds neither a win nor a loss; only its Result tells it apart.
    const bool won = match.gamestate == UserData::GameState::WIN,
               lost = match.gamestate == UserData::GameState::LOST;
    model.UpdateGameLevelData(match.mode, match.layout, match.warriorsCaptured, match.warriorsLost,
                              won ? 1 : 0, lost ? 1 : 0, ResultOf(match.gamestate), stars, false, context);
}

}  // namespace

void RecordMatchBeforeProfile(PlayerSaveData& model) {
    model.oftueGameCompleted = true;
    // The mode records stay in the list; only their level progress is emptied.
    for (auto& record : model._levelPerModeData) record.levelProgressData.clear();
}

MatchRecord RecordMatch(PlayerSaveData& model, const FinishedMatch& match, const RewardTuning& tuning,
                        const PlayerRulesContext& context) {
    const bool won = match.gamestate == UserData::GameState::WIN;
    const bool decided = won || match.gamestate == UserData::GameState::LOST;
    const bool profile = model.isProfileCreated;
    MatchRecord record;
    record.totalXP = PlayXp(match.warriorsCaptured, CardsPlayed(match.powerData));
    CountCardsPlayed(model, match.powerData);
    record.starsEarned = StarsEarned(tuning, won && match.rank == 1 && !match.isTutorial, match.gameMOV);

    if (profile && !match.isTutorial) RecordArena(model, match, record.starsEarned, context);
    // Only a win or a loss reaches the warrior's record, while RecordArena above takes quits as
    // well.
    if (profile && decided && !match.isTutorial)
        model.UpdateWarriorData(match.warriorChosen, ResultOf(match.gamestate), context);
    if (profile && won)
        model.CheckWarriorLevelStatus(match.warriorChosen, match.winsForLevel3, match.winsForLevel2,
                                      match.winsForLevel1);

    // Together with the play experience this gives the same sum as MatchXp: 2 captures, 3 cards
    // and a first place against two opponents make 60 + 30 + 200 = 290.
    if (won)
        record.totalXP +=
            RankBonusXp(match.rank, IsOneOpponentMatch(match.mode, match.layout, match.battlefield));
    if (!profile) SetFirstMatchFlags(model, match.gamestate);
    model.AddXP(record.totalXP, false, context);
    return record;
}

StreakChange UpdateStreak(PlayerSaveData& model, UserData::GameState gamestate, bool isBonusLevel,
                          bool streakChallengeStarted) {
    StreakChange change;
    if (gamestate == UserData::GameState::LOST) {
        // Read before the reset below: a loss on a streak of 4 gives tempWinStreak 4 and no
        // failure, while a loss on a streak of 0 fails a started challenge.
        change.challengeFails = streakChallengeStarted && model.totalWinStreak == 0;
        change.tempWinStreak = model.totalWinStreak;
        model.totalWinStreak = 0;
    } else if (gamestate == UserData::GameState::QUIT && !isBonusLevel) {
        // Unlike a loss, a quit keeps no old streak and fails a started challenge whatever the
        // streak was. A win, or a quit from a bonus level, changes nothing here.
        model.totalWinStreak = 0;
        change.challengeFails = streakChallengeStarted;
    }
    return change;
}
