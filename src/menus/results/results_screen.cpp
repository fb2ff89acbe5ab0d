/*
 * Settles a finished match and shows its outcome. Start reads the match from the shared UserData
 * and the game controller, records it on a copy of the save model, hands that back to the hub and
 * only then fills the win, loss or quit panel from the recorded result. The values kept from this
 * step (match, recorded, profileExisted, tutorial, bonusLevel) later steer the analytics, the
 * offers and the way out. The buttons appear after a delay, and leaving is a one-way latch shared
 * by Continue and the triple reward, so only one of them takes effect.
 */
#include "menus/results/results_screen.h"

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/challenges/challenges.h"
#include "liveops/google_ad_manger.h"
#include "liveops/reward_manager.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "menus/arena_tables.h"
#include "shell/model/data_manager.h"
#include "shell/model/player_rules_context.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"
#include "shell/warrior_portrait.h"

ENGINE_BEHAVIOUR(ResultsScreen);

namespace {

using State = UserData::GameState;

void Log(const QString& event) {
    if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(event);
}

PlayerRulesContext ResultsContext() {
    // Static because the context carries a pointer to the table, which has to outlive this call;
    // it also means the table is loaded just once.
    static const ArenaProgressionData arenas = LoadArenaProgressionProd();
    PlayerRulesContext context;
    context.experience = &profile::Levels();
    context.arenas = &arenas;
    context.level = UserData::leveldetails;
    context.mode = UserData::levelModeSelected;
    context.layout = UserData::layoutSelected;
    context.warriorChosen = UserData::warriorTypeChoosen;
    // The driver of the level just played: a bonus level's win counts for neither challenge.
    if (const GameController* driver = GameController::instance())
        context.driver = PlayerRulesContext::Driver{.isBonusLevel = driver->isBonusLevel,
                                                    .gamePhase = driver->gamePhase,
                                                    .isFavourable = driver->isFavourable};
    context.logEvent = [](const QString& event) { Log(event); };
    UserInterface::LinkPlayerRules(context);
    return context;
}

void PlayClip(const QString& clip) {
    if (auto* audio = AudioController::con())
        audio->PlayFtueGameSFX(engine::LoadClip(clip.toStdString()), false, 0.5f);
}

}  // namespace

void ResultsScreen::Awake() {
    BaseScreen::Awake();
    btnContinue.AddListener([this] { ContinueButton(); }, watch());
    tripleRVButton.AddListener([this] { TripleReward(); }, watch());
    shareButton.AddListener([this] { ShareScreenshotLink(); }, watch());
}

// Gathers the match from three places: UserData, the hub and the game controller. It copies the
// tutorial member, so that must be set first. Without a controller or a human player the margin,
// the captures and the card data keep their defaults.
FinishedMatch ResultsScreen::ReadMatch() const {
    FinishedMatch finished;
    finished.gamestate = UserData::gamestate;
    finished.rank = UserData::rank;
    finished.mode = UserData::levelModeSelected;
    finished.layout = UserData::layoutSelected;
    finished.battlefield = UserData::battlefieldSelected;
    finished.warriorChosen = UserData::warriorTypeChoosen;
    finished.isTutorial = tutorial;
    const auto* hub = UserInterface::instance();
    finished.winsForLevel1 = hub->winsForLevel1;
    finished.winsForLevel2 = hub->winsForLevel2;
    finished.winsForLevel3 = hub->winsForLevel3;
    const auto* dev = DevSettings::instance();
    finished.arenaSleepSystem = dev && dev->ArenaSleepSystem;
    if (const GameController* driver = GameController::instance()) {
        finished.gameMOV = driver->gameMOV;
        if (const PlayerController* human = driver->GetNonBotPlayer()) {
            finished.warriorsCaptured = human->totalWarriorCaptured;
            finished.warriorsLost = human->totalWarriorLost;
            finished.powerData = human->powerData;
        }
    }
    return finished;
}

void ResultsScreen::Start() {
    const GameController* driver = GameController::instance();
    // Both flags are fixed before SetData, which uses them for recording, for the streak and for
    // the texts.
    tutorial = driver && driver->ftueManager;
    // Either source is enough, so a bonus level is still recognised when there is no game
    // controller.
    bonusLevel =
        (driver && driver->isBonusLevel) || (UserData::leveldetails && UserData::leveldetails->isBonusLevel);
    engine::KillTweens("TimerTween");
    if (auto* ads = GoogleAdManger::instance()) ads->DestroyBannerView();
    countryFlagImage.SetActive(UserInterface::instance()->runTimeData()->isProfileCreated);
    if (tutorial) StarsParent.SetActive(false);
    SetData();
    countryFlagImage.SetText(
        profile::Countries().GetFlag(UserInterface::instance()->runTimeData()->_country));
    // The panels rely on match, recorded and profileExisted, all of which SetData has filled by
    // now.
    switch (match.gamestate) {
        case State::LOST: SetLostScreen(); break;
        case State::WIN: SetWinScreen(); break;
        case State::QUIT: SetQuitScreen(); break;
        case State::NA: break;
    }
    // Before the profile is made nothing has been paid, so there is nothing to triple.
    if (!profileExisted) ContinueTakesOffersPlace();
    LogOnboarding();
    // The totals are read when the delay ends, by which time the match is in the model. Tutorials
    // and quits report no milestones.
    if (!tutorial && match.gamestate != State::QUIT)
        engine::Delay(1, [this] { LogMilestones(); }, {.owner = watch()});
    btnContinue.SetActive(false);
    shareButton.SetActive(false);
    // Until this fires the player has neither Continue nor share, so the panel is seen before it
    // can be left.
    engine::Delay(buttonsDelay, [this] { ShowButtons(); }, {.owner = watch()});
    // Runs on real time, as the time scale may be lowered or stopped while the screen is up.
    tripleRVButton.TweenScale(1.08f, 0.6f).Loops(engine::kForever, engine::Loop::Yoyo).RealTime();
}

// Records the match once, on one copy of the model, and saves it once.
void ResultsScreen::SetData() {
    auto* hub = UserInterface::instance();
    // A copy by value: the changes below reach the hub only through SetPlayerSaveData.
    PlayerSaveData model = hub->playerSaveData();
    // Remembered before anything is recorded. The coins, the triple offer and the exit of Continue
    // go by whether a profile existed when the screen opened, not by the model as it stands later.
    profileExisted = model.isProfileCreated;
    if (!profileExisted) {
        RecordMatchBeforeProfile(model);
        // Without a profile the hub receives the model here and once more below, after the match
        // itself has been recorded.
        hub->SetPlayerSaveData(model);
    }
    match = ReadMatch();
    // Changes the model in place and returns the experience and stars that the panels and the
    // reward chest show.
    recorded = RecordMatch(model, match, tuning, ResultsContext());
    // A win does not pass through here; only a loss or a quit can break the streak.
    if (match.gamestate == State::LOST || match.gamestate == State::QUIT) {
        const StreakChange streak =
            UpdateStreak(model, match.gamestate, bonusLevel, model.streakChallengeStarted);
        // The hub's running streak is overwritten only when the rules return a value; an empty one
        // leaves it as it was.
        if (streak.tempWinStreak) hub->tempWinStreak = *streak.tempWinStreak;
        ReportStreakBreak(match.gamestate, streak);
    }
    // Has to come before the reads below, which take the level, experience and wins from the hub's
    // own model rather than from this copy.
    hub->SetPlayerSaveData(model);

    const auto& after = *hub->runTimeData();
    if (tutorial) {
        // The scripted match always shows the same first step; its "before" is the model as it now stands.
        // Its experience is the one granted, which the reward chest after it shows as well.
        hub->preSavedPlayerData = std::make_shared<const PlayerSaveData>(after);
        xpText.SetText(QString("XP + {0}").replace("{0}", QString::number(recorded.totalXP)));
        levelText.SetText("Level 1");
    } else {
        // The gain is worked out against the snapshot held by the hub in preSavedPlayerData, with
        // the granted experience passed along as well.
        const int gain =
            ShownXpGain(profile::Levels(), after, hub->preSavedPlayerData.get(), recorded.totalXP);
        xpText.SetText(QString("XP +{0}").replace("{0}", QString::number(gain)));
        levelText.SetText("Level " + QString::number(after._levelNumber));
    }
    xpBar.Set("fill", XpBarFill(profile::Levels(), after));
    // Comes last because it reads the wins, the level and the streak of the model just saved.
    ChooseReturnScreen();
}

// A loss with no streak left to lose, or a quit outside a bonus level, fails a running Streak run at its
// next check; a rewind of the loss takes that back.
void ResultsScreen::ReportStreakBreak(State gamestate, const StreakChange& streak) {
    auto* live = LiveChallenges::instance();
    if (!live || !streak.challengeFails) return;
    if (gamestate == State::LOST)
        live->OnMatchLost();
    else
        live->OnNonBonusQuit();
}

void ResultsScreen::ChooseReturnScreen() {
    const auto& model = *UserInterface::instance()->runTimeData();
    const auto* data = DataManager::instance();
    const QDateTime now = data ? data->currentDate : QDateTime();
    // Seconds since midnight, the unit of the challenge's end time: 01:00 gives 3600.
    const int seconds = now.time().msecsSinceStartOfDay() / 1000;
    HomeTabFacts facts;
    facts.gamestate = match.gamestate;
    facts.streakSecondsLeft =
        ChallengeSecondsLeft(model.streakChallengeEndDate, model.streakChallengeEndTime, now.date(), seconds);
    facts.streakStarted = model.streakChallengeStarted;
    facts.bonusLevel = bonusLevel;
    facts.levelNumber = model._levelNumber;
    facts.totalWins = model.totalWins;
    const auto* dev = DevSettings::instance();
    facts.oftueSceneEnabled = dev && dev->OftueSceneEnabled;
    // Left in UserData, where it outlives this screen; it is decided now, long before Continue is
    // pressed.
    UserData::defaultHomeScreen = DefaultHomeScreen(facts);
}

// Shared by the three outcomes. Only the mood "win" removes the shade and plays the laugh; "lost"
// and "quit" are treated alike, apart from the mood handed to the background.
void ResultsScreen::SetPanel(const QString& title, const QString& clip, const char* mood) {
    PlayClip(clip);
    titleText.SetText(title);
    const auto& sprites = profile::Sprites();
    const auto warrior = sprites.GetWarriorData(UserData::warriorTypeChoosen);
    warriorPortrait.SetSource(sprites.GetAvatar(UserInterface::instance()->runTimeData()->_avatarId));
    warriorMesh.Set("source", warrior.avatar);
    const bool won = QString(mood) == "win";
    lossShade.SetActive(!won);
    // The animation component is optional: without it the warrior's picture is still set, but
    // nothing moves.
    if (auto* portrait = engine::Node(warriorMesh.object()).Get<WarrirorAnimationUI>()) {
        if (won) portrait->PlayAnimation("warriorLaugh_Cut");
        portrait->SetBool("Should_Reset", !won);
    }
    portraitFrame.Set("tone", warrior.color);
    background.Set("mood", QString(mood));
}

void ResultsScreen::SetStars(int earned) {
    // Visits each star, so earlier ones are also cleared. With 2 earned, the stars at index 0 and
    // 1 light up and the one at index 2 goes dark.
    for (size_t i = 0; i < stars.size(); ++i) stars[i].Set("earned", int(i) < earned);
}

void ResultsScreen::SetWinScreen() {
    // A match can count as won from second place; such a win gets its own title and, outside the
    // cases below, no stars.
    const bool first = match.rank <= 1;
    winEffect.SetActive(true);
    SetPanel(first ? "Victory!" : "Second Place", winClip, "win");
    subtitleText.SetText(first ? "The castle is yours" : "A hard-fought battle");
    const bool fullStars =
        tutorial || bonusLevel || !UserInterface::instance()->runTimeData()->isFTUECompleted;
    // Read from left to right: 3 stars for tutorials, bonus levels and players still in the
    // introduction, then the recorded stars for first place, then 0.
    SetStars(fullStars ? 3 : first ? recorded.starsEarned : 0);
    if (tutorial || !UserInterface::instance()->runTimeData()->isFTUECompleted || bonusLevel)
        ContinueTakesOffersPlace();
    coinsRow.SetActive(false);
    // A player without a profile gets no coins, so the row hidden above stays hidden and the
    // reward manager is left untouched.
    if (profileExisted) {
        const GameController* driver = GameController::instance();
        CollectedPickups collected;
        // A fallback from the mode; the real count of other players replaces it when the
        // controller knows the human player.
        int opponents = UserData::levelModeSelected == LevelMode::TwoPlayer ? 1 : 2;
        int avgMov = 0;
        if (driver) {
            if (const CellsManager* cells = driver->cellsManager)
                collected = {cells->totalCoinsCollected, cells->rerollCollected, cells->recardCollected,
                             cells->rewindCollected};
            if (const PlayerController* human = driver->GetNonBotPlayer())
                opponents = int(driver->GetOtherPlayers(human->userId).size());
            avgMov = driver->gameAvgMOV;
        }
        const int difficulty = UserData::leveldetails ? UserData::leveldetails->initailDiffculty : 1;
        coins =
            WinReward(tuning, difficulty, bonusLevel, opponents, avgMov, match.warriorsCaptured, collected);
        // Only puts the amounts in place. ContinueButton later calls GiveReward with the same
        // source and the same 5, so the two calls must be kept in step.
        if (auto* rewards = RewardManager::instance()) {
            rewards->battleCoinsCount = coins.coins;
            rewards->battleRerollCount = coins.rerolls;
            rewards->battleRecardCount = coins.recards;
            rewards->battleRewindCount = coins.rewinds;
            rewards->battleXpCount = recorded.totalXP;
            rewards->SetRewardCounts(RewardSource::BattleWin, 5);
        }
        coinsRow.SetActive(true);
        coinsText.SetText("+" + QString::number(coins.coins));
    }
    // The level and margin events skip the tutorial, while the general "Battle_Won" below is
    // logged for it too.
    if (!tutorial && UserData::leveldetails) Log(UserData::leveldetails->LevelName + "_won");
    if (!tutorial) LogMargin(true);
    Log("Battle_Won");
    LogBattleEnd();
}

void ResultsScreen::SetLostScreen() {
    CommonUtilities::CheckInternetConnectionInGame();
    loseEffect.SetActive(true);
    SetPanel("Defeat", loseClip, "lost");
    subtitleText.SetText("Regroup and ride again");
    SetStars(0);
    ContinueTakesOffersPlace();
    coinsRow.SetActive(false);
    const GameController* driver = GameController::instance();
    const PlayerController* human = driver ? driver->GetNonBotPlayer() : nullptr;
    // The tip appears only when the human player still had cards in availablePowers at the end.
    tipText.SetActive(human && !human->availablePowers.empty());
    if (!tutorial && UserData::leveldetails) Log(UserData::leveldetails->LevelName + "_lost");
    if (!tutorial) LogMargin(false);
    Log("Battle_Lost");
    LogBattleEnd();
}

// A quit logs neither a margin nor the shared end-of-battle events, as there is no result to
// measure.
void ResultsScreen::SetQuitScreen() {
    quitEffect.SetActive(true);
    SetPanel("Battle Left", quitClip, "quit");
    subtitleText.SetText("The warriors await your return");
    SetStars(0);
    ContinueTakesOffersPlace();
    coinsRow.SetActive(false);
    if (UserData::leveldetails) Log(UserData::leveldetails->LevelName + "_quit");
    Log("Battle_Quit");
}

void ResultsScreen::LogBattleEnd() const {
    if (tutorial) return;
    Log("Battle_Either_WonORLost_Any");
    Log(BattleEndedEvent(UserData::levelModeSelected, UserData::layoutSelected));
}

// The lead of the winner over the runner-up, and the runner-up's near wins.
void ResultsScreen::LogMargin(bool won) const {
    const GameController* driver = GameController::instance();
    // No winner means no lead to measure, so nothing is logged.
    if (!driver || !driver->winner) return;
    const std::vector<PlayerController*> others = driver->GetOtherPlayers(driver->winner->userId);
    if (others.empty()) return;
    const PlayerController* second = others.front();
    // With two others the one further ahead is the runner-up, and on equal progress the later one
    // in the list is taken. A single other is the runner-up without comparison.
    if (others.size() == 2 && others[1]->progressCalculator.GetPlayerProgress() >=
                                  others[0]->progressCalculator.GetPlayerProgress())
        second = others[1];
    // The winner's progress less the runner-up's: 50 against 31 gives 19, just enough for the wide
    // margin event.
    const int margin = driver->winner->progressCalculator.GetPlayerProgress() -
                       second->progressCalculator.GetPlayerProgress();
    // The near-win list is read by seat: 0 for the human, 1 for the bot with number 1 and 2 for
    // any other bot. An index past its end counts as no near wins.
    const size_t index = second->isBotForAI ? (second->botNum == 1 ? 1 : 2) : 0;
    const int nearWins =
        index < driver->nearWinAvailableData.size() ? driver->nearWinAvailableData[index] : 0;
    auto* engagement = EngagementManager::instance();
    if (!engagement) return;
    for (const ResultsEvent& event : MarginEvents(won, margin, nearWins)) {
        engagement->LogFirebaseAnalyticsParams(event.name, event.param, event.value);
        // Touched only when a margin event exists. A lead of 8 to 18 yields none and leaves the
        // marker as it was.
        if (event.param == "Mov_Value") movEventTriggeredTExt.SetActive(margin > 18);
    }
}

// The first match of a new player reports how it ended.
void ResultsScreen::LogOnboarding() const {
    const auto* dev = DevSettings::instance();
    if (!dev || !dev->OftueSceneEnabled || UserInterface::instance()->playerSaveData()._gamesPlayed != 0)
        return;
    switch (match.gamestate) {
        case State::WIN: Log("OFTUE_Win"); break;
        case State::LOST: Log("OFTUE_Lose"); break;
        case State::QUIT: Log("OFTUE_Quit"); break;
        case State::NA: break;
    }
}

void ResultsScreen::LogMilestones() const {
    const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
    // Adds up wins and losses over all arena records, so the milestones count the player's whole
    // history and not one arena. With 3 won and 1 lost in one record and 1 won in another, played
    // is 5 and won is 4.
    int played = 0, won = 0;
    for (const auto& record : model._levelPerModeData) {
        played += record._gameWon + record._gameLost;
        won += record._gameWon;
    }
    for (const QString& event : MilestoneEvents(played, won, match.gamestate == State::WIN)) Log(event);
}

void ResultsScreen::ContinueTakesOffersPlace() {
    // Only hides the offer, so it does no harm that several paths through Start call it twice.
    tripleRVButton.SetActive(false);
}

void ResultsScreen::ShowButtons() {
    btnContinue.SetActive(true);
    shareButton.SetActive(!tutorial);
    // Both buttons start at 0.6 of their size and grow to full size in half a second of real time,
    // whatever the time scale is.
    btnContinue.SetLocalScale(0.6f);
    btnContinue.TweenScale(1, 0.5f).RealTime();
    shareButton.SetLocalScale(0.6f);
    shareButton.TweenScale(1, 0.5f).RealTime();
}

void ResultsScreen::ContinueButton() {
    if (leaving) return;
    auto* hub = UserInterface::instance();
    // Uses profileExisted from before the match but the wins and the purchase from the current
    // model, so the win just recorded counts towards the advertisement limit.
    const ResultsExitFacts facts{match.gamestate, profileExisted, tutorial,
                                 hub->runTimeData()->removeAdsBought, hub->runTimeData()->totalWins};
    const ResultsExit exit = ContinueExit(facts);
    // Set before any exit begins, so a second press or a press on the triple reward does nothing.
    // It is never cleared here.
    leaving = true;
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(buttonClickSFX.get().toStdString()), false);
    // Applied before the switch, using the same facts as the exit, so the next screen starts with
    // the matching time scale.
    engine::clock().SetTimeScale(ContinueTimeScale(facts));
    switch (exit) {
        case ResultsExit::Rewind:
            if (hub->screenData.HasScreen(ScreenNames::ReWind)) {
                hub->SwitchScreen(ScreenNames::ReWind, false);
                break;
            }
            [[fallthrough]];  // a build without the rewind offer goes home
        case ResultsExit::Home: hub->SwitchScreen(ScreenNames::Loading, false); break;
        case ResultsExit::Reward:
            // The reward manager takes over from here; only when there is none does the screen go
            // straight to loading, which keeps the player from being stuck behind the latch.
            if (auto* rewards = RewardManager::instance())
                rewards->GiveReward(RewardSource::BattleWin, 5);
            else
                hub->SwitchScreen(ScreenNames::Loading, false);
            break;
        case ResultsExit::Interstitial:
            // The same fallback as for the reward: without an advertisement manager the way home
            // is taken directly.
            if (auto* ads = GoogleAdManger::instance())
                ads->ShowInterstitialAd();
            else
                hub->SwitchScreen(ScreenNames::Loading, false);
            break;
    }
}

void ResultsScreen::TripleReward() {
    if (leaving) return;
    // Without a connection the press only clicks. The latch is still open, so the player can try
    // again or choose Continue.
    if (!CommonUtilities::CheckInternetConnection()) {
        if (auto* audio = AudioController::con())
            audio->PlayUISFX(engine::LoadClip(buttonClickSFX.get().toStdString()), false);
        return;
    }
    leaving = true;
    Log("Gameover_3xreward_click");
    // Time is stopped before the popup opens, so the scene behind it holds still while the
    // advertisement loads.
    engine::clock().SetTimeScale(0);
    UserInterface::instance()->ShowPopup(ScreenNames::AdLoadingPopup, {}, true);
}

void ResultsScreen::ShareScreenshotLink() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    // The capture runs as a routine, so the event below records that sharing was started, not that
    // it was completed.
    StartRoutine(UserInterface::instance()->TakeScreenshotAndShare());
    Log("app_sharebutton_endgame_pressed");
}
