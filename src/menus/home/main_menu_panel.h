#pragma once
// The tab bar under the home screens: the battle map, the jigsaw puzzles, the story book and the
// collections. The tab of the screen shown is the selected one, however the player got there.
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class MainMenuPanel : public engine::Behaviour {
public:
    // Selects the tab of the screen shown now.
    void UpdateTabs();
    void SelectTab(ScreenNames screen);
    ScreenNames selected() const { return current; }
    void OnMainMenuSwipe(ScreenNames screen);
    // The dots on the puzzle and story tabs: pieces unlocked and not yet placed, pages open and not yet
    // solved.
    void InitNotification();
    void InitNotificationStory();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(ScreenNames screen);
    void Hop(ScreenNames screen);
    struct Tab {
        engine::Button button;
        ScreenNames screen;
    };
    std::vector<Tab> tabs;
    engine::Button battleTab{this, "battleTab"}, puzzleTab{this, "puzzleTab"}, storyTab{this, "storyTab"},
        collectionTab{this, "collectionTab"};
    engine::Widget notificationJigsaw{this, "notificationJigsaw"},
        notificationStory{this, "notificationStory"};
    ScreenNames current = ScreenNames::LevelSelectionScreen;
    bool hopping = false;
};
