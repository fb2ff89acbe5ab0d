#include "menus/home/main_menu_panel.h"

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/event_manager.h"
#include "engine/time/tween.h"
#include "liveops/google_ad_manger.h"
#include "match/user_data.h"
#include "menus/home/leaderboard_entry.h"
#include "modes/jigsaw/jigsaw_table.h"
#include "modes/story/story_csv_reader.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(MainMenuPanel);

namespace {

constexpr const char* musicTweenId = "new Music Tween";

}  // namespace

void MainMenuPanel::Awake() {
    using enum Tabs;
    tabs = {{Battle, ScreenNames::LevelSelectionScreen, mapButton, mapIconRect, 1.15f, false},
            {jigsaw, ScreenNames::JigSawLevelSelectionScreen, puzzleButton, puzzleIconRect, 1.15f, false},
            {Story, ScreenNames::StoryPuzzleScreen, storyButton, storyIconRect, 1.25f, true},
            {Collections, ScreenNames::CollectionScreen, collectionButton, collectionIconRect, 1.25f, false},
            {LeaderBoard, ScreenNames::None, leaderboardButton, leaderboardIconRect, 1.25f, false}};
    for (const Tab& tab : tabs) tab.button.AddListener([this, kind = tab.kind] { Press(kind); }, watch());
}

void MainMenuPanel::OnEnable() {
    EventManager::OnMainMenuSwiped.Subscribe(this, &MainMenuPanel::OnMainMenuSwipe);
    EventManager::InitializeJigsawNoti.Subscribe(this, &MainMenuPanel::InitNotification);
    EventManager::InitializStoryNoti.Subscribe(this, &MainMenuPanel::InitNotificationStory);
    EventManager::MapFtueEvent.Subscribe(this, &MainMenuPanel::MapButtonFtueAnimation);
    inAlreadySelectedAnim = false;  // a hop cut short by hiding the bar
    HoldTabs(0.3f);
    ResetTabs();
    if (!started) {
        started = true;
        StartLook();
    }
    PlaceSelectionBar(current);
    UpdateTabs();
}

void MainMenuPanel::OnDisable() {
    EventManager::OnMainMenuSwiped.Unsubscribe(this, &MainMenuPanel::OnMainMenuSwipe);
    EventManager::InitializeJigsawNoti.Unsubscribe(this, &MainMenuPanel::InitNotification);
    EventManager::InitializStoryNoti.Unsubscribe(this, &MainMenuPanel::InitNotificationStory);
    EventManager::MapFtueEvent.Unsubscribe(this, &MainMenuPanel::MapButtonFtueAnimation);
}

ScreenNames MainMenuPanel::selected() const {
    return TabOf(current).screen;
}

void MainMenuPanel::InitNotification() {
    const auto model = UserInterface::instance()->runTimeData();
    size_t placed = 0;
    if (model)
        for (const auto& puzzle : model->_jigsawLevelData) placed += puzzle.PiecesSet.size();
    const int unlocked = JigsawCsvReader::Shared().TotalUnlockedPieces;
    notificationJigsaw.SetActive(current != Tabs::jigsaw && int(placed) < unlocked);
    for (const Tab& tab : tabs) tab.button.Set("locked", Locked(tab.kind));
    // The menus' falling petals come with the news of the puzzles.
    UserInterface::instance()->PlayStartFall();
}

void MainMenuPanel::InitNotificationStory() {
    StoryCsvReader& story = StoryCsvReader::Shared();
    story.ReadCsv();
    const auto model = UserInterface::instance()->runTimeData();
    const int completed = model ? model->storyPuzzlesProgress.completedPuzzles : 0;
    notificationStory.SetActive(current != Tabs::Story && completed < story.UnlockedPuzzles);
}

// A tab is locked while its screen is missing, and the puzzles' tab while no piece of any puzzle is open.
// The story always has its opening page.
bool MainMenuPanel::Locked(Tabs kind) const {
    const Tab& tab = TabOf(kind);
    if (tab.screen != ScreenNames::None && !UserInterface::instance()->screenData.HasScreen(tab.screen))
        return true;
    return kind == Tabs::jigsaw && JigsawCsvReader::Shared().TotalUnlockedPieces <= 0;
}

void MainMenuPanel::Press(Tabs kind) {
    if (Locked(kind)) return Shake(kind);
    switch (kind) {
        case Tabs::Battle: return SwitchToLevelSelectionScreen(false);
        case Tabs::jigsaw: return SwitchToJigSawLevelSelectionScreen(false);
        case Tabs::Story: return SwitchToStoryScreen();
        case Tabs::Collections: return SwitchToCollectionScreen();
        case Tabs::LeaderBoard: return SwitchToLeaderBoardScreen();
    }
}

void MainMenuPanel::SwitchToLevelSelectionScreen(bool overRide) {
    Switch(Tabs::Battle, overRide);
}
void MainMenuPanel::SwitchToJigSawLevelSelectionScreen(bool overRide) {
    Switch(Tabs::jigsaw, overRide);
}
void MainMenuPanel::SwitchToStoryScreen() {
    Switch(Tabs::Story, false);
}
void MainMenuPanel::SwitchToCollectionScreen() {
    Switch(Tabs::Collections, false);
}
void MainMenuPanel::SwitchToLeaderBoardScreen() {
    Switch(Tabs::LeaderBoard, false);
}

void MainMenuPanel::ResetTabs() {
    InitNotification();
    InitNotificationStory();
}

// A tab's press; with `overRide` the tab is only selected, for a screen already switched to.
void MainMenuPanel::Switch(Tabs kind, bool overRide) {
    auto* hub = UserInterface::instance();
    if (overRide) {
        if (current != kind) SelectTab(kind);
        return;
    }
    // The Battle tab is where a player has learnt the menus.
    if (kind == Tabs::Battle) CompleteMenuTutorial();
    if (current == kind) return Hop(kind);
    PlayClip(alreadySelectedClip);
    if (kind == Tabs::LeaderBoard) return LeaderboardClick();
    // Another tab takes the leaderboard's sign-in offer away.
    if (current == Tabs::LeaderBoard)
        for (BaseScreen* popup : hub->OpenPopups())
            if (popup->screenName() == ScreenNames::LeaderboardLoginPopup)
                hub->DestryPopup(popup, false, false, false);
    const Tabs from = current;
    const Tab& tab = TabOf(kind);
    // The map becomes the home screen again; the puzzles' tab leaves it as it was.
    if (kind == Tabs::Battle) UserData::defaultHomeScreen = tab.screen;
    SelectTab(kind);
    hub->SwitchScreen(tab.screen);
    // The menu theme starts again with the map from the puzzles or the story, and with the collections
    // when the puzzles or the story came before; from the collections to the map it plays on.
    const bool battleMusic = isBattleMusicPlaying;
    if (kind == Tabs::Battle) isBattleMusicPlaying = true;
    if (kind == Tabs::jigsaw || kind == Tabs::Story) isBattleMusicPlaying = false;
    const bool fromOwnMusic = from == Tabs::jigsaw || from == Tabs::Story;
    if ((kind == Tabs::Battle && fromOwnMusic) || (kind == Tabs::Collections && !battleMusic))
        RestartMenuMusic();
    if (kind != Tabs::Story) HideStoryBanner();
}

// The map and the jigsaw list ask for each other by a sideways swipe, as if their tab were pressed.
void MainMenuPanel::OnMainMenuSwipe(ScreenNames screen) {
    Press(screen == ScreenNames::JigSawLevelSelectionScreen ? Tabs::jigsaw : Tabs::Battle);
}

void MainMenuPanel::LeaderboardClick() {
    if (!menus::OpenLeaderboard()) PlayClip(internetUnavailable);
}

// However a screen came up (a tab, a button of another screen, the way home), its tab is the selected one.
void MainMenuPanel::Update() {
    UpdateTabs();
    KeepPlacesOnResize();
}

MainMenuPanel::Tabs MainMenuPanel::TabShown() const {
    auto* hub = UserInterface::instance();
    for (BaseScreen* popup : hub->OpenPopups())
        if (popup->screenName() == ScreenNames::LeaderboardLoginPopup) return Tabs::LeaderBoard;
    for (BaseScreen* screen : hub->ShownScreens())
        for (const Tab& tab : tabs)
            if (tab.screen != ScreenNames::None && screen->screenName() == tab.screen) return tab.kind;
    return current;
}

void MainMenuPanel::UpdateTabs() {
    // Mid-switch the screen left is still there: the tab waits for the one coming.
    if (UserInterface::instance()->isInTransition) return;
    const Tabs shown = TabShown();
    if (shown == current) return;
    SelectTab(shown);
}

// The menu tutorial: a player who has not yet gone back to the map by the bar is shown the way.
void MainMenuPanel::LeaveMapForTheFirstTime() {
    const auto model = UserInterface::instance()->runTimeData();
    if (model && !model->isMenuFtueComplete) EventManager::MapFtueEventCaller();
}

void MainMenuPanel::CompleteMenuTutorial() {
    auto* hub = UserInterface::instance();
    if (const auto model = hub->runTimeData(); model && !model->isMenuFtueComplete) {
        PlayerSaveData changed = *model;
        changed.isMenuFtueComplete = true;
        hub->SetPlayerSaveData(changed);
        engine::KillTweensOf(fingerImage.object());
        engine::KillTweensOf(fingetRectTransform.object());
        fingerImage.SetActive(false);
    }
}

void MainMenuPanel::RestartMenuMusic() {
    auto* audio = AudioController::con();
    if (!audio) return;
    audio->FadeInOutMusic(audio->musicVol, 0, 0);
    engine::KillTweens(musicTweenId);
    engine::Delay(0,
                  [] {
                      if (auto* audio = AudioController::con()) {
                          audio->RefreshMusic(false);
                          audio->FadeInOutMusic(0, audio->musicVol, 1);
                      }
                  },
                  {.owner = watch()})
        .Id(musicTweenId);
}

void MainMenuPanel::HideStoryBanner() {
    const auto* dev = DevSettings::instance();
    if (dev && dev->premiumVersion) return;
    if (auto* ads = GoogleAdManger::instance()) ads->DestroyStoryBannerView();
}
