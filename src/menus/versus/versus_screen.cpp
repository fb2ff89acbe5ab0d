/*
 * Start branches on the screen parameter: into a match, or back to the menus. Going in, the level
 * scene begins to load at once but may not activate, while StartSearchingOppo paces the card
 * reveals and then starts LoadGameScene, which lets the scene in. The bots and their names are
 * kept in the shared UserData, and the hub's player model is read as a copy and written back. The
 * handles search and loading hold the running routines, so that an abort can stop both before
 * CancelSceneLoad takes over.
 */
#include "menus/versus/versus_screen.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/data/log.h"
#include "engine/data/random.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "levels/level_scenes.h"
#include "liveops/live_features.h"
#include "match/user_data.h"
#include "menus/bot_decks.h"
#include "menus/opponent_choice.h"
#include "menus/opponent_profiles.h"
#include "menus/versus/versus_card.h"
#include "obstacles/resume/rewind_data.h"
#include "platform/services.h"
#include "shell/async_screen_loader.h"
#include "shell/match_link.h"
#include "shell/model/data_manager.h"
#include "shell/profile/profile_tables.h"
#include "shell/signin/login_manager.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"
#include "tutorials/entry/tutorial_match_start.h"

ENGINE_BEHAVIOUR(VersusScreen);

namespace {

// The connection-loss popup holds or aborts the load of the versus screen shown.
const bool linked = [] {
    // Runs once during static initialisation. Each hook looks the screen up when it is called
    // instead of keeping a pointer, so it does nothing while no versus screen exists.
    MatchLink& link = MatchLink::Get();
    link.holdVersusLoad = [] {
        if (auto* versus = engine::FindFirst<VersusScreen>()) versus->HoldLoadScene();
    };
    link.abortVersusLoad = [] {
        if (auto* versus = engine::FindFirst<VersusScreen>()) versus->AbortLoadScene();
    };
    return true;
}();

constexpr const char* kDefaultPlayerName = "QRVX Player";
constexpr const char* kShineId = "SHINEANIM_VERSUS";
// A scene that holds a match: one of the eight level scenes or the tutorial's.
bool HoldsAMatch(const engine::Scene& scene) {
    // The level scenes occupy a run of kLevelSceneCount build indices from kFirstLevelScene, the
    // end excluded; the tutorial's scene is known by its name instead.
    const int index = scene.buildIndex();
    return (index >= kFirstLevelScene && index < kFirstLevelScene + kLevelSceneCount) ||
           scene.name() == kTutorialScene;
}

// Unloads every scene that holds a match: the one just played, and any that an earlier way out of a match
// (a resume, a rewind) left loaded beside it, which would otherwise keep its arena in memory and running.
void UnloadMatchScenes() {
    for (const engine::Scene& scene : engine::LoadedScenes())
        if (HoldsAMatch(scene)) engine::UnloadScene(scene);
}

bool IsBonusLevel() {
    // A null leveldetails counts as an ordinary level.
    return UserData::leveldetails && UserData::leveldetails->isBonusLevel;
}

// One card when the match has one opponent: two-player mode, Devurod, or a bonus level.
bool SearchShowsOneBot() {
    return UserData::levelModeSelected != LevelMode::ThreePlayer ||
           UserData::battlefieldSelected == Battlefield::Devurod || IsBonusLevel();
}

FProfileReader& ProfileReader() {
    // The groups shrink as the program runs: the reader lives as long.
    static FProfileReader reader = FProfileReader::FromDataFile(profile::Countries());
    return reader;
}

EnemyProfile Shown(const FakeEnemyProfile& profile) {
    return {profile.name, profile.countryName, profile.countryFlag};
}

bool FirstMatchDone() {
    // With no hub the answer is false, the same as for a new player.
    auto* hub = UserInterface::instance();
    return hub && hub->runTimeData()->oftueGameCompleted;
}

// The puzzles' art is let go while a level scene is loaded, and loaded again once the menus return.
void ReleasePuzzles() {
    if (auto* loader = AsyncScreenLoader::instance()) loader->ReleaseJigsawAssets();
}
void LoadPuzzles() {
    if (auto* loader = AsyncScreenLoader::instance()) loader->LoadJigsawAssets();
}

void PlayExtra(const QString& clip) {
    if (auto* audio = AudioController::con())
        audio->PlayClipOnExtraSource(engine::LoadClip(clip.toStdString()), false, 1);
}

}  // namespace

float FirstRevealWait(const SearchTimings& timings, const SearchFacts& facts, engine::Random& random) {
    // The cases are tried in order, so a bonus level before the first full match still waits 5 or
    // 6 s. The whole-number Range leaves out its upper bound, hence the 7. With the default
    // two-player range of 3 to 3 the wait is exactly 3 s.
    if (!facts.firstMatchDone) return float(random.Range(5, 7));
    if (facts.bonusLevel) return 6;
    if (facts.twoPlayer) return random.Range(timings.enemyShowTime1Min2P, timings.enemyShowTime1Max2P);
    return random.Range(timings.enemyShowTime1Min, timings.enemyShowTime1Max);
}

void VersusScreen::Awake() {
    BaseScreen::Awake();
    // Place 0 is the player's card and the bots follow from 1; FillBotCards and Reveal rely on
    // this order.
    for (const engine::Widget& icon : ProfileIcons) cardList.push_back(icon.node().Get<VersusCard>());
    backButton.AddListener([this] { AbortLoadScene(); }, watch());
}

void VersusScreen::Start() {
    started = true;
    const QVariant& param = screenParams();
    // A missing parameter counts as true, so opening the screen without one starts a match; a
    // parameter that converts to false leads home.
    startingGame = !param.isValid() || param.toBool();
    GAMESCENEINDEX = UserData::LevelSelected;
    auto* hub = UserInterface::instance();
    if (!startingGame) {
        hub->SetCommonBG(true);
        backButton.SetActive(false);
        loadingScreen.SetActive(true);
        opponentPannel.SetActive(false);
        hub->FadeinOutForgeground(1, 0);
        // The way back ends here: no bots are chosen and no search runs. LoadHomeScreen answers
        // the foreground call above with the opposite one at its end.
        loading = StartRoutine(LoadHomeScreen());
        return;
    }
    // The first match has no way back: it is the game's introduction.
    backButton.SetActive(FirstMatchDone());
    // The load is begun first, so that it can run behind the intro and the waits of the search.
    StartLoadingLevel();
    ShowOpponentScreen();
    PlayIntro();
    // The tip and its shine are for a player whose name is still the default one.
    if (hub->runTimeData()->_name == kDefaultPlayerName) StartShineAnimation();
    tipImage.SetActive(hub->runTimeData()->_name == kDefaultPlayerName);
}

void VersusScreen::OnDisable() {
    // Only the search is stopped. The loading handle is left alone, since the routines it holds
    // are the ones that call SwitchScreen or Hide.
    search.Stop();
    for (VersusCard* card : cardList) card->HideContent();
}

void VersusScreen::OnDestroy() {
    // The shine loops forever, so it is ended by its id together with the screen.
    engine::KillTweens(kShineId);
}

void VersusScreen::StartLoadingLevel() {
    ReleasePuzzles();
    if (auto* audio = AudioController::con()) audio->LoadUnloadAudioDataForGame();
    const auto& scenes = engine::SceneList();
    // The first test rules out negative numbers before the cast to size_t. An index outside the
    // list leaves async empty, which LoadGameScene takes as having no level and answers with the
    // level selection.
    if (GAMESCENEINDEX < kFirstLevelScene || size_t(GAMESCENEINDEX) >= scenes.size()) {
        engine::Log(engine::LogLevel::Error,
                    "versus: no level scene at build index " + std::to_string(GAMESCENEINDEX));
        return;
    }
    // Has to come before the new load: the level about to be loaded would match the same test.
    UnloadMatchScenes();
    async = engine::LoadSceneAsync(scenes[size_t(GAMESCENEINDEX)].name, engine::LoadMode::Additive);
    // The arena must not appear behind the cards. LoadGameScene lifts this bar after the search,
    // and CancelSceneLoad lifts it so that the load can finish.
    async->SetAllowActivation(false);
}

void VersusScreen::ShowOpponentScreen() {
    auto* hub = UserInterface::instance();
    const auto& sprites = profile::Sprites();
    const auto* dev = DevSettings::instance();
    const OpponentSetup setup{UserData::levelModeSelected,    UserData::battlefieldSelected,
                              UserData::warriorTypeChoosen,   IsBonusLevel(),
                              dev && dev->TestEnemySelection, hub->selectedWarrior};
    // A working copy: both choosers below receive it, and it goes back to the hub in one write
    // after them. FillPlayerCard reads the hub's model again, so that write has to come before it.
    PlayerSaveData model = hub->playerSaveData();
    UserData::opponentList = ChooseRandomOpponent(setup, sprites.warriorData, model, engine::rules());
    botCount = int(UserData::opponentList.size());
    ShownIdentities shown;
    // A first profile already in UserData is handed in for ChooseIdentities to see; a second one
    // is not. Afterwards each profile is written back only if it is set.
    if (UserData::enemyProfiles1)
        shown.enemyProfiles1 =
            FakeEnemyProfile{UserData::enemyProfiles1->name, UserData::enemyProfiles1->countryName,
                             UserData::enemyProfiles1->countryFlag};
    ChooseIdentities(setup, size_t(botCount), ProfileReader(), model, engine::rules(), shown);
    if (shown.enemyProfiles1) UserData::enemyProfiles1 = Shown(*shown.enemyProfiles1);
    if (shown.enemyProfiles2) UserData::enemyProfiles2 = Shown(*shown.enemyProfiles2);
    // Bot i takes the name of identity i. A bot without an identity keeps the name it was given,
    // and the double bound covers lists of different lengths.
    for (size_t bot = 0; bot < shown.perBot.size() && bot < UserData::opponentList.size(); ++bot)
        if (shown.perBot[bot]) UserData::opponentList[bot].oppoName = shown.perBot[bot]->name;
    hub->SetPlayerSaveData(model);

    headerText.SetText("Loading Battle...");
    const bool oneOpponent = UserData::levelModeSelected == LevelMode::TwoPlayer || IsBonusLevel() ||
                             UserData::battlefieldSelected == Battlefield::Devurod;
    _enemiesText.SetText(oneOpponent ? _2pEnemiesText : _4pEnemiesText);
    // All cards are hidden first. SetUpPlayerInfo shows a card again, so a card that gets no bot
    // stays hidden.
    for (VersusCard* card : cardList) card->root().SetActive(false);
    FillPlayerCard();
    FillBotCards(shown);
    loadingScreen.SetActive(false);
    opponentPannel.SetActive(true);
    infoText.SetText("Finding Opponents...");
    // The player's own card shows its content at once, without waiting for the search.
    if (!cardList.empty()) cardList[0]->EnableProfileObject();
    BotDecks::Deal(sprites, *hub->runTimeData(), engine::rules());
    search = StartRoutine(StartSearchingOppo());
}

void VersusScreen::FillPlayerCard() {
    if (cardList.empty()) return;
    const PlayerSaveData model = UserInterface::instance()->playerSaveData();
    VersusCard::Face face{UserData::warriorTypeChoosen, model._name, model._avatarId,
                          profile::Countries().GetFlag(model._country)};
    // Both conditions must hold: a player named "You" who has completed the first full match gets
    // the flag and badge.
    face.hideFlag = model._name == "You" && !model.oftueGameCompleted;
    cardList[0]->SetUpPlayerInfo(face);
}

void VersusScreen::FillBotCards(const ShownIdentities& shown) {
    const bool bonus = IsBonusLevel();
    for (size_t bot = 0; bot < UserData::opponentList.size(); ++bot) {
        const auto& opponent = UserData::opponentList[bot];
        // Places are shifted past the player's card: bot 0 goes to card 1 and bot 1 to card 2. On
        // a bonus level every entry goes to card 1.
        const size_t place = bonus ? 1 : bot + 1;
        if (place >= cardList.size()) break;
        VersusCard::Face face{opponent.oppoWarriorType, opponent.oppoName, opponent.avatarId, {}};
        face.bonusLevel = bonus;
        if (bonus) {
            face.name = "Gold";
        } else if (bot < shown.perBot.size() && shown.perBot[bot]) {
            face.name = shown.perBot[bot]->name;
            // The flag is found in two steps, from country name to index and from index to flag.
            // Without an identity the flag stays empty and the card hides it.
            face.flag = profile::Countries().GetFlag(
                profile::Countries().GetCountryIndex(shown.perBot[bot]->countryName));
        }
        cardList[place]->SetUpPlayerInfo(face);
        // SetUpPlayerInfo has just made the card active; at alpha 0 it stays unseen until Reveal
        // fades it in.
        cardList[place]->root().SetGroupAlpha(0);
        if (bonus) cardList[place]->HideWarrior();
    }
}

void VersusScreen::PlayIntro() {
    for (const engine::Group& group : {headerGroup, playerGroup, versusGroup}) group.SetGroupAlpha(0);
    versusRect.SetLocalScale(0.4f);
    const engine::Watch owner = watch();
    // With the default fade of 0.5 s, the header is in at 0.5 s, the player at 1.5 s and the
    // emblem at 2.5 s. The sound plays then, while the emblem grows from 0.4 to full size, and at
    // 3 s PlayVersusAnimations follows.
    engine::Sequence(owner)
        .Append(engine::To(shell::GroupAlpha(owner, headerGroup), 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .Append(engine::To(shell::GroupAlpha(owner, playerGroup), 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .Append(engine::To(shell::GroupAlpha(owner, versusGroup), 1.0f, _fadeinDuration))
        .AppendCallback([this] {
            if (auto* audio = AudioController::con())
                audio->PlayUISFX(engine::LoadClip(opponentFoundAudio.get().toStdString()), false);
        })
        .Append(versusRect.TweenScale(1, 0.5f))
        .AppendCallback([this] { PlayVersusAnimations(); });
}

void VersusScreen::PlayVersusAnimations() {
    const float scale = endScale;
    EventManager::ZoomOutAnimationEventCaller(_zoomOutImage, QVector3D(scale, scale, scale), animSpeed);
    // The length of the bar's movement is drawn from engine::looks(), so it uses up no draw of
    // engine::rules(), which serves the choice of bots and the search waits. By default it is 3 to
    // 6 s and is not tied to how long the search really takes.
    EventManager::SliderAnimationEventCaller(
        _slider, _sliderValue,
        engine::looks().Range(float(_animationDurationMin), float(_animationDurationMax)));
    EventManager::GlowAnimationEventCaller(_image, _color2, _glowChangeDuration);
}

void VersusScreen::StartShineAnimation() {
    // A loop still running is ended and the value set back to 0, so that two loops never drive the
    // same shine.
    engine::KillTweens(kShineId);
    tipImage.Set("shine", 0.0);
    engine::Value(watch(), 0.0f, 1.0f, shineMatDuration, [tip = tipImage](float v) { tip.Set("shine", v); })
        .Delay(1)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Restart)
        .Id(kShineId);
}

void VersusScreen::Reveal(int card) {
    // The cast turns a negative card into a huge number, so this one test covers both ends of the
    // range.
    if (size_t(card) >= cardList.size()) return;
    engine::To(shell::GroupAlpha(watch(), cardList[size_t(card)]->root()), 1.0f, 0.5f);
    PlayExtra(opponentFoundAudio);
}

// With the default timings, a three-player match after the first full one shows the first bot
// after 3 to 5 s, the second 4 to 6 s later, then waits 2 to 5 s and 1 s more: 10 to 17 s in all.
// A match with one bot skips the second step.
engine::Routine VersusScreen::StartSearchingOppo() {
    engine::Random& random = engine::rules();
    const SearchFacts facts{FirstMatchDone(), IsBonusLevel(),
                            UserData::levelModeSelected == LevelMode::TwoPlayer};
    const bool oneBot = SearchShowsOneBot();
    // Asked at each reveal, but not on a bonus level or before the first full match. The captures
    // by reference hold because the lambda and the locals share this routine's frame.
    auto checkConnection = [&] {
        if (!facts.bonusLevel && facts.firstMatchDone) CommonUtilities::CheckInternetConnectionInGame();
    };
    for (int card = 1; card < botCount && size_t(card) < cardList.size(); ++card)
        cardList[size_t(card)]->EnableProfileObject();
    co_await engine::GameTime(FirstRevealWait(timings, facts, random));

    checkConnection();
    Reveal(1);
    engine::To(shell::GroupAlpha(watch(), enemiesGroup), 1.0f, 0.5f);
    if (!oneBot) {
        co_await engine::GameTime(random.Range(timings.enemyShowTime2Min, timings.enemyShowTime2Max));
        checkConnection();
        Reveal(2);
    }
    if (cardList.size() > 1 && oneBot) cardList[1]->EnableProfileObject();
    co_await engine::GameTime(random.Range(timings.animationWaitTimeMin, timings.animationWaitTimeMax));
    infoText.SetText("Opponents Found!");
    if (auto* audio = AudioController::con()) audio->FadeInOutMusic(audio->musicVol, 0, 2);
    co_await engine::GameTime(1);
    TurnHistory::Instance().entries.clear();  // no snapshot of an earlier match can be rewound into this one
    // Started under the other handle and not awaited, so that OnDisable, which stops the search,
    // does not end the load as well.
    loading = StartRoutine(LoadGameScene());
}

engine::Routine VersusScreen::LoadGameScene() {
    if (!async) {
        // No level scene to show: the choice of level named none that the game lists.
        UserInterface::instance()->SwitchScreen(ScreenNames::LevelSelectionScreen);
        co_return;
    }
    co_await engine::Until([this] { return !held; });  // only a way back ends a hold
    async->SetAllowActivation(true);
    co_await engine::Until([this] { return async->isDone(); });
    levelScene = async->scene();
    co_await engine::GameTime(0.5f);
    co_await CheckServerDate();
    auto* hub = UserInterface::instance();
    hub->SetCommonBG(!screenParams().isValid());
    if (hub->screenData.HasScreen(ScreenNames::GameScreen))
        hub->SwitchScreen(ScreenNames::GameScreen);
    else
        Hide(true);  // the match draws its own HUD: nothing to switch to
}

// A signed-in player online gets the server's date first, and a new day resets the daily missions. The
// reset itself asks whether a date was read in this run, so a check that timed out changes nothing.
engine::Routine VersusScreen::CheckServerDate() {
    auto* hub = UserInterface::instance();
    auto* data = DataManager::instance();
    const bool online = platform::services().reachability().IsReachable();
    const SaveData document = data ? data->_saveData() : SaveData{};
    const bool signedIn = document.isGooglePlayAuthValid || document.playerSaveData.isGuestLoggedin;
    // Returning here lets LoadGameScene go on without any wait.
    if (!online || !signedIn || !data) co_return;
    // Cleared before the request, so that an answer from an earlier check cannot end the wait
    // below.
    hub->dateFetched = false;
    if (auto* login = LoginManager::instance()) login->GetTimeFromServer(document.playerSaveData.userId);
    // The deadline is in real time, so the match is held up for at most
    // dailyMissionResetOverrideTime seconds, even if the time scale is 0 or no answer comes.
    const double deadline = engine::clock().RealTime() + hub->dailyMissionResetOverrideTime;
    co_await engine::Until(
        [hub, deadline] { return hub->dateFetched || engine::clock().RealTime() >= deadline; });
    hub->dateFetched = false;
    if (auto* live = LiveFeatures::instance()) live->RunDailyReset();
}

void VersusScreen::HoldLoadScene() {
    // The flag keeps LoadGameScene waiting even if the search runs to its end during the hold.
    // When async is empty there is no load to bar and the flag stands alone.
    held = true;
    if (async) async->SetAllowActivation(false);
    for (size_t card = 1; card <= 2 && card < cardList.size(); ++card)
        cardList[card]->root().SetActive(false);
}

void VersusScreen::AbortLoadScene() {
    // A Back as the screen wakes, before its Start has begun the load, would leave the load it then
    // begins held with nobody to release it: the way back opens with the screen's start.
    if (aborting || !started || !startingGame) return;
    // Stays set for the rest of this screen's life, so a second press cannot start a second
    // cancel.
    aborting = true;
    // Both routines stop before the cancel begins: the search could still start LoadGameScene, and
    // that could switch to the game screen halfway through.
    search.Stop();
    loading.Stop();
    loading = StartRoutine(CancelSceneLoad());
}

engine::Routine VersusScreen::CancelSceneLoad() {
    auto* hub = UserInterface::instance();
    // Raised before the level scene is let in below, so that it is already set when the level
    // wakes.
    hub->isCancelled = true;
    hub->isGameStarted = false;
    LoadPuzzles();
    if (async) {
        // Allowed again even after a hold, because the load has to finish before its scene can be
        // fetched and unloaded.
        async->SetAllowActivation(true);
        co_await engine::Until([this] { return async->isDone(); });
        levelScene = async->scene();
    }
    hub->SetCanvasRenderMode(UserInterface::CanvasRenderMode::ScreenSpaceCamera);
    engine::KillTweens("START_ANIMATION");
    backButton.SetActive(false);
    StopLevelScene();
    co_await engine::NextFrame();
    // The level the flag was set for is gone, whether or not it had started: the next level to start must not
    // take the flag for its own.
    hub->isCancelled = false;
    if (auto* engagement = EngagementManager::instance())
        engagement->LogFirebaseAnalytics("VersusScreen_Cancel_ButtonPressed");
    // Waits in real time, since the time scale is put back to 1 only afterwards.
    co_await engine::RealTime(0.5f);
    // Undoes the fade that the search may have begun before the abort.
    if (auto* audio = AudioController::con()) audio->FadeInOutMusic(audio->musicVol, audio->musicVol, 0);
    engine::clock().SetTimeScale(1);
    hub->SwitchScreen(ScreenNames::ChooseWarrior);
}

void VersusScreen::StopLevelScene() {
    // An empty handle is passed over, and clearing it keeps a second call from unloading the same
    // scene again.
    if (levelScene) engine::UnloadScene(levelScene);
    levelScene = {};
}

engine::Routine VersusScreen::LoadHomeScreen() {
    auto* hub = UserInterface::instance();
    hub->isGameStarted = false;
    if (auto* audio = AudioController::con()) audio->LoadUnloadMenuAudioData(true);
    LoadPuzzles();
    // The results screen runs at time scale 0, so the scale is restored before the menus return.
    engine::clock().SetTimeScale(1);
    const auto loaded = engine::LoadedScenes();
    // Noted before the unload, because UnloadMatchScenes removes the tutorial's scene along with
    // the others.
    const bool tutorial =
        std::ranges::any_of(loaded, [](const engine::Scene& s) { return s.name() == kTutorialScene; });
    levelScene = {};
    UnloadMatchScenes();
    if (auto* audio = AudioController::con()) audio->StopSFX();
    co_await engine::NextFrame();
    co_await engine::RealTime(0.5f);
    // After the tutorial the level selection opens even when no profile exists; after any other
    // match a missing profile leads to the editor.
    if (!tutorial && !hub->runTimeData()->isProfileCreated) {
        hub->SetPlayerSaveData(hub->playerSaveData());
        hub->SwitchScreen(ScreenNames::ProfileEdit);
    } else {
        hub->SwitchScreen(ScreenNames::LevelSelectionScreen);
    }
    hub->FadeinOutForgeground(0, 1);
}
