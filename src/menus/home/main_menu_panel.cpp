#include "menus/home/main_menu_panel.h"

#include "core/event_manager.h"
#include "engine/time/tween.h"
#include "engine/time/tween_value.h"
#include "match/user_data.h"
#include "modes/jigsaw/jigsaw_table.h"
#include "modes/story/story_csv_reader.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(MainMenuPanel);

void MainMenuPanel::Awake() {
    tabs = {{battleTab, ScreenNames::LevelSelectionScreen},
            {puzzleTab, ScreenNames::JigSawLevelSelectionScreen},
            {storyTab, ScreenNames::StoryPuzzleScreen},
            {collectionTab, ScreenNames::CollectionScreen}};
    for (const Tab& tab : tabs)
        tab.button.AddListener([this, screen = tab.screen] { Press(screen); }, watch());
}

void MainMenuPanel::OnEnable() {
    hopping = false;  // a hop cut short by hiding the bar
    for (const Tab& tab : tabs) tab.button.Set("lift", 0);
    UpdateTabs();
    InitNotification();
    InitNotificationStory();
    EventManager::OnMainMenuSwiped.Subscribe(this, &MainMenuPanel::OnMainMenuSwipe);
    EventManager::InitializeJigsawNoti.Subscribe(this, &MainMenuPanel::InitNotification);
    EventManager::InitializStoryNoti.Subscribe(this, &MainMenuPanel::InitNotificationStory);
}

void MainMenuPanel::OnDisable() {
    EventManager::OnMainMenuSwiped.Unsubscribe(this, &MainMenuPanel::OnMainMenuSwipe);
    EventManager::InitializeJigsawNoti.Unsubscribe(this, &MainMenuPanel::InitNotification);
    EventManager::InitializStoryNoti.Unsubscribe(this, &MainMenuPanel::InitNotificationStory);
}

void MainMenuPanel::InitNotification() {
    const auto model = UserInterface::instance()->runTimeData();
    size_t placed = 0;
    if (model)
        for (const auto& puzzle : model->_jigsawLevelData) placed += puzzle.PiecesSet.size();
    const int unlocked = JigsawCsvReader::Shared().TotalUnlockedPieces;
    notificationJigsaw.SetActive(current != ScreenNames::JigSawLevelSelectionScreen &&
                                 int(placed) < unlocked);
}

void MainMenuPanel::InitNotificationStory() {
    StoryCsvReader& story = StoryCsvReader::Shared();
    story.ReadCsv();
    const auto model = UserInterface::instance()->runTimeData();
    const int completed = model ? model->storyPuzzlesProgress.completedPuzzles : 0;
    notificationStory.SetActive(current != ScreenNames::StoryPuzzleScreen &&
                                completed < story.UnlockedPuzzles);
}

void MainMenuPanel::Press(ScreenNames screen) {
    auto* hub = UserInterface::instance();
    // A press of the Battle tab is where the player has learnt the menus.
    if (screen == ScreenNames::LevelSelectionScreen)
        if (const auto model = hub->runTimeData(); model && !model->isMenuFtueComplete) {
            PlayerSaveData changed = *model;
            changed.isMenuFtueComplete = true;
            hub->SetPlayerSaveData(changed);
        }
    if (current == screen) return Hop(screen);
    if (!hub->screenData.HasScreen(screen)) return;
    if (screen == ScreenNames::LevelSelectionScreen || screen == ScreenNames::JigSawLevelSelectionScreen)
        UserData::defaultHomeScreen = screen;
    SelectTab(screen);
    hub->SwitchScreen(screen);
}

// The tab already selected answers a press with a hop of its icon; a press during a hop does nothing.
void MainMenuPanel::Hop(ScreenNames screen) {
    if (hopping) return;
    for (const Tab& tab : tabs)
        if (tab.screen == screen) {
            hopping = true;
            const engine::Button button = tab.button;
            engine::Property<float> lift{watch(), button.object(),
                                         [button] { return button.Get("lift").toFloat(); },
                                         [button](const float& v) { button.Set("lift", v); }};
            engine::To(lift, 30.0f, 0.15f).Loops(2, engine::Loop::Yoyo).OnComplete([this] {
                hopping = false;
            });
        }
}

// The map and the jigsaw list ask for each other by a sideways swipe, as if their tab were pressed.
void MainMenuPanel::OnMainMenuSwipe(ScreenNames screen) {
    Press(screen == ScreenNames::JigSawLevelSelectionScreen ? screen : ScreenNames::LevelSelectionScreen);
}

// However a screen came up (a tab, a button of another screen, the way home), its tab is the selected one.
void MainMenuPanel::Update() {
    UpdateTabs();
}

void MainMenuPanel::UpdateTabs() {
    for (BaseScreen* screen : UserInterface::instance()->ShownScreens())
        for (const Tab& tab : tabs)
            if (screen->screenName() == tab.screen) {
                if (tab.screen != current) SelectTab(tab.screen);
                return;
            }
}

void MainMenuPanel::SelectTab(ScreenNames screen) {
    current = screen;
    // The tab taken hides its own dot; coming back to the map looks at both again.
    if (screen == ScreenNames::JigSawLevelSelectionScreen) notificationJigsaw.SetActive(false);
    if (screen == ScreenNames::StoryPuzzleScreen) notificationStory.SetActive(false);
    if (screen == ScreenNames::LevelSelectionScreen) {
        InitNotification();
        InitNotificationStory();
    }
    for (const Tab& tab : tabs) {
        tab.button.Set("selected", tab.screen == screen);
        tab.button.Set("available", UserInterface::instance()->screenData.HasScreen(tab.screen));
    }
}
