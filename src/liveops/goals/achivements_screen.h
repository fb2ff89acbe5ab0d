#pragma once
// The achievements in three tabs (battles, warriors, skills), each a list with the complete goals first.
// A tab with a goal waiting to be claimed carries a bobbing mark. Claiming opens the reward chest, which
// comes back here, so each showing rebuilds the rows from the current values.
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "liveops/achievements.h"
#include "liveops/goals/goal_list.h"
#include "shell/base_screen.h"
#include "shell/scroll_shortcuts.h"

class AchivementsScreen : public BaseScreen {
public:
    static constexpr int TabCount = 3;
    void FadeInTab(int tab, bool playAudio);
    int currentTab() const { return shownTab; }
    const GoalList& rows() const { return list; }
    // The neighbouring tabs, for the swipes over the list; nothing at the ends.
    void SwitchToLeftTab();
    void SwitchTRightTab();
    // The tab of an achievement's kind.
    static int TabOf(AchivementKind kind);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<GoalEntry> TabEntries(int tab) const;
    void ShowMarks();
    void ReturnToOpeningRow();

    engine::List<engine::Button> tabButtons{this, "tabButtons"};
    engine::List<engine::Widget> tabMarks{this, "tabMarks"};
    engine::Widget tabBar{this, "tabBar"};
    engine::Group listCanvas{this, "listCanvas"};
    engine::Button backButton{this, "backButton"};
    engine::Tuned<float> fadeDuration{this, "fadeDuration", 0.15f};
    // The bob of a tab's mark while a claim waits there.
    engine::Tuned<float> notificationAnimEndPos{this, "notificationAnimEndPos", 12};
    engine::Tuned<float> notificationAnimDuraton{this, "notificationAnimDuraton", 0.8f};
    engine::Tuned<QString> tabSelectedAuidoClip{this, "tabSelectedAuidoClip", "sound/ui/toggle"};
    GoalList list{this, "scrollRect", "contentColumn", "rowTemplate"};
    engine::ScrollView scrollRect{this, "scrollRect"};
    engine::Button topButton{this, "topButton"}, bottomButton{this, "bottomButton"};
    engine::Widget topImage{this, "topImage"}, bottomImage{this, "bottomImage"};
    engine::Tuned<QString> selectedClip{this, "selectedClip", "sound/ui/select"};
    // Beside the list once it is moved by hand: to its far end, or back to the row it opened at.
    ScrollShortcuts shortcuts{watch(),
                              {&scrollRect, &topButton, &bottomButton, &topImage, &bottomImage},
                              [this] { ReturnToOpeningRow(); },
                              [this] { PlaySelectedClip(); }};
    void PlaySelectedClip() const;
    int shownTab = 0;
    float openingPosition = 1;
};
