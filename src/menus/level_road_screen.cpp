/*
 * Builds the road of the selected arena in stages. Awake loads the level table and repairs the
 * stored progress, so that Start computes the looks from corrected data. Start then creates the
 * buttons up to a little above the active level and scrolls there, and Update adds the remaining
 * ones, one per call. The size of levelButtons doubles as the index of the next level to build, so
 * buttons must be appended in table order and not removed.
 */
#include "menus/level_road_screen.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/user_data.h"
#include "menus/level_template.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(LevelRoadScreen);

namespace {

// Null when the model holds no record for the selected mode and layout; the caller then uses empty
// progress, which makes the first level current.
const PlayerSaveData::LevelDataPerMode* SelectedRecord(const PlayerSaveData& model) {
    for (const auto& record : model._levelPerModeData)
        if (record.levelMode == UserData::levelModeSelected && record.levelLayout == UserData::layoutSelected)
            return &record;
    return nullptr;
}

}  // namespace

void LevelRoadScreen::Awake() {
    BaseScreen::Awake();
    backButton.AddListener([this] { GoBackScreen(); }, watch());
    shortcuts.Bind();
    arenaTitle.SetText(QString::fromUtf8(Name(UserData::battlefieldSelected)));
    BuildRoad();
}

void LevelRoadScreen::Start() {
    UpdateProgressDataToUI();
}

void LevelRoadScreen::Update() {
    if (levelButtons.size() < table.size()) AddLevel();
}

void LevelRoadScreen::BuildRoad() {
    table = LoadLevelTable(UserData::battlefieldSelected);
    contentRect.Set("levelCount", int(table.size()));
    // The repair runs on a copy, which is written back only if something changed, so an ordinary
    // visit saves nothing here.
    PlayerSaveData model = UserInterface::instance()->playerSaveData();
    if (RepairLevelProgress(model, UserData::levelModeSelected, UserData::layoutSelected,
                            UserData::battlefieldSelected))
        UserInterface::instance()->SetPlayerSaveData(model);
}

// The next level up the road, in its look once the looks are known.
void LevelRoadScreen::AddLevel() {
    const size_t i = levelButtons.size();
    auto* level = levelTemplate.Instantiate(contentRect.node()).Get<LevelTemplate>();
    level->rectTransform().Set("spacing", contentRect.Get("spacing"));
    level->InitLevel(int(i), int(table.size()), table[i], DifficultyLabel(table[i]));
    levelButtons.push_back(level);
    if (i < road.looks.size()) ShowLook(i);
}

void LevelRoadScreen::ShowLook(size_t i) {
    switch (road.looks[i]) {
        case LevelLook::Completed: levelButtons[i]->SetupLevelCompletedUI(road.stars[i]); break;
        case LevelLook::Current: levelButtons[i]->SetupLevelActiveUI(); break;
        case LevelLook::Locked: levelButtons[i]->SetupLevelLockedUI(); break;
    }
}

void LevelRoadScreen::UpdateProgressDataToUI() {
    // The levels in sight of the current one: the road shows it a third up the view.
    constexpr size_t kShownAbove = 4;
    const auto model = UserInterface::instance()->runTimeData();
    const auto* record = SelectedRecord(*model);
    road = ComputeRoadLooks(
        record ? record->levelProgressData : std::vector<PlayerSaveData::LevelProgressData>{}, table.size());
    // With the active level at index 6 in a table of 30, 11 buttons are built at once, indexes 0
    // to 10; a table of 8 stops at 8. The fallback applies to an empty table, which has no active
    // level.
    const size_t shown = std::min(table.size(), road.activeLevel.value_or(table.size()) + kShownAbove + 1);
    while (levelButtons.size() < shown) AddLevel();
    for (size_t i = 0; i < levelButtons.size(); ++i) ShowLook(i);
    // The index is in range because the loop above has built past the active level, which is why
    // the buttons must come before this line.
    active = road.activeLevel ? levelButtons[*road.activeLevel] : nullptr;
    SetInitPos(active);
    if (ShowsFirstVisitHint(*model)) ShowFirstVisitHint();
}

void LevelRoadScreen::ShowFirstVisitHint() {
    if (levelButtons.empty()) return;
    blackTint.SetActive(true);
    levelButtons.front()->PlayFingerAnim();
    // Level 1 is drawn above the tint, and only it can be tapped.
    levelButtons.front()->rectTransform().Set("z", 20);
}

void LevelRoadScreen::SetInitPos(const LevelTemplate* level) {
    // With no active level the topmost button built so far is used; with no buttons at all the
    // scroll is left alone.
    if (!level && !levelButtons.empty()) level = levelButtons.back();
    if (!level) return;
    // The template places each level; the road scrolls so that the level sits a third up the view.
    const float fromBottom = level->rectTransform().Get("fromBottom").toFloat();
    const float content = contentRect.size().y(), view = scrollRect.size().y();
    // The floor of 1 avoids dividing by zero when the content is no taller than the view.
    const float spare = std::max(1.0f, content - view);
    // With a view of 1000, content of 3000 and a level 1350 from the bottom, this gives (1350 -
    // 350) / 2000 = 0.5. A level near the bottom comes out negative and is clamped to 0.
    const float position = std::clamp((fromBottom - 0.35f * view) / spare, 0.0f, 1.0f);
    shortcuts.Place(position);
}

void LevelRoadScreen::PlaySelected() const {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(selectedClip.get().toStdString()), false);
}
