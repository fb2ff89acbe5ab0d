#include "menus/home/main_menu_panel.h"

#include "core/event_manager.h"
#include "match/user_data.h"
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
    UpdateTabs();
    EventManager::OnMainMenuSwiped.Subscribe(this, &MainMenuPanel::OnMainMenuSwipe);
}

void MainMenuPanel::OnDisable() {
    EventManager::OnMainMenuSwiped.Unsubscribe(this, &MainMenuPanel::OnMainMenuSwipe);
}

void MainMenuPanel::Press(ScreenNames screen) {
    auto* hub = UserInterface::instance();
    if (current == screen || !hub->screenData.HasScreen(screen)) return;
    if (screen == ScreenNames::LevelSelectionScreen || screen == ScreenNames::JigSawLevelSelectionScreen)
        UserData::defaultHomeScreen = screen;
    SelectTab(screen);
    hub->SwitchScreen(screen);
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
    for (const Tab& tab : tabs) {
        tab.button.Set("selected", tab.screen == screen);
        tab.button.Set("available", UserInterface::instance()->screenData.HasScreen(tab.screen));
    }
}
