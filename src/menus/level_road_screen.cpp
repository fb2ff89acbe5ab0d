#include "menus/level_road_screen.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/user_data.h"
#include "menus/level_road_rules.h"
#include "menus/level_table.h"
#include "menus/level_template.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(LevelRoadScreen);

namespace {

constexpr const char* kButtonTimer = "BUTTONTIMER";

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
    topButton.AddListener([this] { TopButtonPressed(); }, watch());
    bottomButton.AddListener([this] { BottomButtonPressed(); }, watch());
    scrollRect.OnScrolled([this] { OnScrolled(); }, watch());
    arenaTitle.SetText(QString::fromUtf8(Name(UserData::battlefieldSelected)));
    BuildRoad();
}

void LevelRoadScreen::Start() {
    UpdateProgressDataToUI();
}

void LevelRoadScreen::BuildRoad() {
    const std::vector<LevelDetails> table = LoadLevelTable(UserData::battlefieldSelected);
    contentRect.Set("levelCount", int(table.size()));
    for (size_t i = 0; i < table.size(); ++i) {
        auto* level = levelTemplate.Instantiate(contentRect.node()).Get<LevelTemplate>();
        level->rectTransform().Set("spacing", contentRect.Get("spacing"));
        level->InitLevel(int(i), int(table.size()), table[i], DifficultyLabel(table[i]));
        levelButtons.push_back(level);
    }
    PlayerSaveData model = UserInterface::instance()->playerSaveData();
    if (RepairLevelProgress(model, UserData::levelModeSelected, UserData::layoutSelected,
                            UserData::battlefieldSelected))
        UserInterface::instance()->SetPlayerSaveData(model);
}

void LevelRoadScreen::UpdateProgressDataToUI() {
    const auto model = UserInterface::instance()->runTimeData();
    const auto* record = SelectedRecord(*model);
    const RoadLooks road = ComputeRoadLooks(
        record ? record->levelProgressData : std::vector<PlayerSaveData::LevelProgressData>{},
        levelButtons.size());
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        switch (road.looks[i]) {
            case LevelLook::Completed: levelButtons[i]->SetupLevelCompletedUI(road.stars[i]); break;
            case LevelLook::Current: levelButtons[i]->SetupLevelActiveUI(); break;
            case LevelLook::Locked: levelButtons[i]->SetupLevelLockedUI(); break;
        }
    }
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
    if (!level && !levelButtons.empty()) level = levelButtons.back();
    if (!level) return;
    isInitalScroll = true;
    // The template places each level; the road scrolls so that the level sits a third up the view.
    const float fromBottom = level->rectTransform().Get("fromBottom").toFloat();
    const float content = contentRect.size().y(), view = scrollRect.size().y();
    const float spare = std::max(1.0f, content - view);
    scrollInitPos = std::clamp((fromBottom - 0.35f * view) / spare, 0.0f, 1.0f);
    scrollRect.SetNormalizedPosition(scrollInitPos);
    engine::Delay(1, [this] { isInitalScroll = false; }, {.owner = watch()});
    ShowShortcuts(false);
}

void LevelRoadScreen::ShowShortcuts(bool shown) {
    for (const engine::Widget& image : {topImage, BottomImage}) {
        image.SetActive(shown);
        if (shown) engine::To(image.alphaProperty(), 1.0f, 0.5f);
    }
}

void LevelRoadScreen::OnScrolled() {
    if (isInitalScroll || buttonScroll) return;
    engine::KillTweens(kButtonTimer);
    ShowShortcuts(true);
    const float now = scrollRect.normalizedPosition();
    // Moved down the road (towards its start), the top shortcut returns to the current level; moved up, the
    // bottom one does.
    topButton.RemoveAllListeners();
    bottomButton.RemoveAllListeners();
    if (now < scrollInitPos) {
        topButton.AddListener([this] { ResetScrollPosition(); }, watch());
        bottomButton.AddListener([this] { BottomButtonPressed(); }, watch());
    } else {
        topButton.AddListener([this] { TopButtonPressed(); }, watch());
        bottomButton.AddListener([this] { ResetScrollPosition(); }, watch());
    }
    StartButtonTimer(0.75f);
}

void LevelRoadScreen::TopButtonPressed() {
    JumpToEnd(1, topImage, bottomButton);
}

void LevelRoadScreen::BottomButtonPressed() {
    JumpToEnd(0, BottomImage, topButton);
}

// Jumps to one end of the road; the other shortcut then returns to the current level.
void LevelRoadScreen::JumpToEnd(float position, const engine::Widget& image, const engine::Button& other) {
    buttonScroll = true;
    engine::Delay(1, [this] { buttonScroll = false; }, {.owner = watch()});
    scrollRect.SetNormalizedPosition(position);
    buttonPressDelay = 2;
    engine::To(image.alphaProperty(), 0.0f, 0.5f);
    StartButtonTimer(0.75f);
    other.RemoveAllListeners();
    other.AddListener([this] { ResetScrollPosition(); }, watch());
    PlaySelected();
}

void LevelRoadScreen::ResetScrollPosition() {
    SetInitPos(active);
    topButton.RemoveAllListeners();
    bottomButton.RemoveAllListeners();
    topButton.AddListener([this] { TopButtonPressed(); }, watch());
    bottomButton.AddListener([this] { BottomButtonPressed(); }, watch());
    buttonPressDelay = 2;
    PlaySelected();
}

// The shortcuts fade away once the road has been still for a while.
void LevelRoadScreen::StartButtonTimer(float delayOverride) {
    engine::Delay(buttonPressDelay + delayOverride,
                  [this] {
                      for (const engine::Widget& image : {topImage, BottomImage})
                          engine::To(image.alphaProperty(), 0.0f, 0.5f).RealTime().OnComplete([this, image] {
                              image.SetActive(false);
                              buttonPressDelay = 0;
                          });
                  },
                  {.owner = watch()})
        .Id(kButtonTimer);
}

void LevelRoadScreen::PlaySelected() const {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(selectedClip.get().toStdString()), false);
}
