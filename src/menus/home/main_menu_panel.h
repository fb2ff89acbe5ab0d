#pragma once
// The tab bar under the home screens: the battle map, the jigsaw puzzles, the story book, the collections
// and the leaderboard. The tab of the screen shown is the selected one, however the player got there; the
// leaderboard tab is selected while its sign-in offer is open.
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class MainMenuPanel : public engine::Behaviour {
public:
    enum class Tabs { Battle = 0, jigsaw = 1, Story = 2, Collections = 3, LeaderBoard = 4 };

    // Selects the tab of the screen shown now.
    void UpdateTabs();
    Tabs selectedTab() const { return current; }
    // The screen of the selected tab; the leaderboard tab has none.
    ScreenNames selected() const;
    void OnMainMenuSwipe(ScreenNames screen);
    // The tabs' presses. With `overRide` the tab is only selected, for a screen already switched to. The
    // leaderboard tab's press opens the board, or its sign-in offer, which selects the tab while open.
    void SwitchToLevelSelectionScreen(bool overRide);
    void SwitchToJigSawLevelSelectionScreen(bool overRide);
    void SwitchToStoryScreen();
    void SwitchToCollectionScreen();
    void SwitchToLeaderBoardScreen();
    // Both dots looked at again, as for a new profile.
    void ResetTabs();
    // The dots on the puzzle and story tabs: pieces unlocked and not yet placed, pages open and not yet
    // solved. The puzzles' tab is locked while no piece at all is open.
    void InitNotification();
    void InitNotificationStory();
    void LeaderboardClick();
    // The rattle of a locked tab's icon.
    void PuzzleShakeAnimation();
    void CollectionShakeAnim();
    void MapShakeAnim();
    // The menu tutorial's finger over the Battle tab, once; the Battle tab takes it away.
    void MapButtonFtueAnimation();
    bool tabsInteractable() const { return interactable; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Tab {
        Tabs kind;
        ScreenNames screen;
        engine::Button button;
        engine::Widget icon;
        float selectedScale;
        // The story icon rises less and settles higher than the others.
        bool settlesHigh;
    };
    const Tab& TabOf(Tabs kind) const { return tabs[size_t(kind)]; }
    Tabs TabShown() const;
    void Press(Tabs kind);
    void Switch(Tabs kind, bool overRide);
    bool Locked(Tabs kind) const;
    void LeaveMapForTheFirstTime();
    void CompleteMenuTutorial();
    void RestartMenuMusic();
    void HideStoryBanner();

    // The look of a tab change (main_menu_panel_looks.cpp).
    void SelectTab(Tabs kind);
    void StartLook();
    void Hop(Tabs kind);
    void Shake(Tabs kind);
    void PlaceSelectionBar(Tabs kind);
    void KeepPlacesOnResize();
    void SlideSelectionBar(Tabs kind);
    // All five tabs refuse presses for that long.
    void HoldTabs(float seconds);
    void SetTabsInteractable(bool on);
    void PlayClip(const engine::Tuned<QString>& clip) const;

    std::vector<Tab> tabs;
    engine::Button mapButton{this, "mapButton"}, puzzleButton{this, "puzzleButton"},
        storyButton{this, "storyButton"}, collectionButton{this, "collectionButton"},
        leaderboardButton{this, "leaderboardButton"};
    engine::Widget mapIconRect{this, "mapIconRect"}, puzzleIconRect{this, "puzzleIconRect"},
        storyIconRect{this, "storyIconRect"}, collectionIconRect{this, "collectionIconRect"},
        leaderboardIconRect{this, "leaderboardIconRect"};
    engine::Widget selectionBar{this, "selectionBar"};
    engine::Widget notificationJigsaw{this, "notificationJigsaw"},
        notificationStory{this, "notificationStory"};
    engine::Widget fingerImage{this, "fingerImage"}, fingetRectTransform{this, "fingetRectTransform"};
    engine::Tuned<float> startYPos{this, "startYPos", 0};
    engine::Tuned<float> endYPos{this, "endYPos", 52};
    engine::Tuned<QString> alreadySelectedClip{this, "alreadySelectedClip", "sound/ui/select"};
    engine::Tuned<QString> lockedClip{this, "lockedClip", "sound/ui/locked"};
    engine::Tuned<QString> internetUnavailable{this, "internetUnavailable", "sound/ui/denied"};

    Tabs current = Tabs::Battle;
    QVector2D selectionBarStartPos;
    bool started = false;
    bool inAlreadySelectedAnim = false;
    bool isBattleMusicPlaying = true;
    bool animStarted = false;
    bool interactable = true;
    float barWidth = 0;
};
