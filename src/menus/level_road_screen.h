#pragma once
// The level road of the chosen arena: one button per level of its table on a winding road, each completed,
// current or locked from the player's progress there, scrolled so that the current level is in view. Two
// shortcuts appear once the road is moved by hand: one jumps to the end it was moved towards, the other
// returns to the current level. The levels up to a few above the current one are built as the road opens,
// the rest one a frame.
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "menus/level_road_rules.h"
#include "menus/level_table.h"
#include "shell/base_screen.h"
#include "shell/scroll_shortcuts.h"

class LevelTemplate;

class LevelRoadScreen : public BaseScreen {
public:
    void TopButtonPressed() { shortcuts.TopButtonPressed(); }
    void BottomButtonPressed() { shortcuts.BottomButtonPressed(); }
    void ResetScrollPosition() { shortcuts.ResetScrollPosition(); }
    // Centres the road on a level.
    void SetInitPos(const LevelTemplate* level);
    void OnScrolled() { shortcuts.OnScrolled(); }

    const std::vector<LevelTemplate*>& levels() const { return levelButtons; }
    const LevelTemplate* activeLevel() const { return active; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BuildRoad();
    void AddLevel();
    void ShowLook(size_t index);
    void UpdateProgressDataToUI();
    void ShowFirstVisitHint();
    void PlaySelected() const;

    engine::TemplateRef levelTemplate{this, "levelTemplate"};
    engine::Widget contentRect{this, "contentRect"};
    engine::ScrollView scrollRect{this, "scrollRect"};
    engine::Button topButton{this, "topButton"}, bottomButton{this, "bottomButton"};
    engine::Widget topImage{this, "topImage"}, BottomImage{this, "bottomImage"};
    engine::Widget blackTint{this, "blackTint"};
    engine::Label arenaTitle{this, "arenaTitle"};
    engine::Button backButton{this, "backButton"};
    engine::Tuned<QString> selectedClip{this, "selectedClip", "sound/ui/slide"};

    std::vector<LevelDetails> table;
    RoadLooks road;
    std::vector<LevelTemplate*> levelButtons;
    const LevelTemplate* active = nullptr;
    ScrollShortcuts shortcuts{watch(),
                              {&scrollRect, &topButton, &bottomButton, &topImage, &BottomImage},
                              [this] { SetInitPos(active); },
                              [this] { PlaySelected(); }};
};
