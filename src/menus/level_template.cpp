/*
 * Draws one level button and decides what a tap on it does. InitLevel fills in the fixed parts;
 * after that one of the three setup methods picks the look and binds the matching action, either
 * opening the warrior choice or refusing with a shake.
 */
#include "menus/level_template.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/tween.h"
#include "engine/time/tween_kinds.h"
#include "match/user_data.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(LevelTemplate);

void LevelTemplate::InitLevel(int index, int count, LevelDetails level, const QString& difficulty) {
    details = std::move(level);
    // The template gets the zero-based index, while the label counts from one: index 0 is shown as
    // "1".
    rectTransform().Set("index", index);
    rectTransform().Set("count", count);
    rectTransform().Set("bonus", details.isBonusLevel);
    levelButton.SetLabel(QString::number(index + 1));
    levelDiffcultyText.SetText(difficulty);
}

void LevelTemplate::Bind(void (LevelTemplate::*action)()) {
    // Clearing first keeps a single action on the button; when a level changes its look, the old
    // action would otherwise fire along with the new one.
    levelButton.RemoveAllListeners();
    levelButton.AddListener([this, action] { (this->*action)(); }, watch());
}

void LevelTemplate::ShowLook(LevelLook look, int stars) {
    shown = look;
    // Indexed by the enum's value, so the names must stay in the order of LevelLook.
    const char* names[] = {"completed", "current", "locked"};
    rectTransform().Set("look", names[int(look)]);
    rectTransform().Set("stars", stars);
}

void LevelTemplate::SetupLevelCompletedUI(int starsAchived) {
    ShowLook(LevelLook::Completed, starsAchived);
    Bind(&LevelTemplate::ShowLockedAnim);
}

void LevelTemplate::SetupLevelActiveUI() {
    ShowLook(LevelLook::Current, 0);
    Bind(&LevelTemplate::OnLevelButtonPressed);
    // The current level's glow breathes without end.
    engine::To(backGroundImage.alphaProperty(), glowEndValue, glowAnimDuration)
        .Ease(engine::Ease::Linear)
        .Loops(-1, engine::Loop::Yoyo);
}

void LevelTemplate::SetupLevelLockedUI() {
    ShowLook(LevelLook::Locked, 0);
    Bind(&LevelTemplate::ShowLockedAnim);
}

void LevelTemplate::PlayFingerAnim() {
    fingerRectTransform.SetActive(true);
    engine::To(fingerRectTransform.scaleProperty(), 1.2f, 0.5f)
        .Ease(engine::Ease::Linear)
        .Loops(-1, engine::Loop::Yoyo);
}

void LevelTemplate::OnLevelButtonPressed() {
    // The flag is not cleared again, so one button opens the warrior choice once in its lifetime.
    if (pressed) return;  // a second tap while the screen switches does nothing
    pressed = true;
    levelButton.SetInteractable(false);
    // The level is stored before the switch, so it is already in place when the next screen comes
    // up.
    UserData::leveldetails = details;
    UserInterface::instance()->SwitchScreen(ScreenNames::ChooseWarrior);
}

void LevelTemplate::ShowLockedAnim() {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(lockedClip.get().toStdString()), false);
    // Without this, quick taps would start a new shake from a displaced position and the button
    // could drift from its place.
    engine::KillTweensOf(levelButton.object(), true);  // an earlier shake ends where it began
    engine::Property<float> x = engine::AxisOf(levelButton.anchoredPositionProperty(), engine::Axis::X);
    engine::Shake(x, 5.0f, 1.0f, 10, 0.0f);
}
