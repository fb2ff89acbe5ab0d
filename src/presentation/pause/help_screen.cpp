/*
 * Runs the help screen from its slide in to its slide out: it fills the drawing for the current
 * battlefield, and the back button returns to the screen given by `goBackScreen()` and restarts
 * the idle reminder. Opening brings the clock to scale 1 after a short delay, and leaving by the
 * button sets the match speed again. The end of the help button's tip is reported from the
 * button's path and from destruction.
 */
#include "presentation/pause/help_screen.h"

#include "core/audio_controller.h"
#include "core/constant_vars.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "presentation/effects/common_vfx_effect.h"
#include "presentation/pause/board_cells.h"
#include "shell/user_interface.h"
#include "tutorials/tips/oftue_controller.h"

ENGINE_BEHAVIOUR(HelpScreen);

namespace {

void Play(const QString& clip) {
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(clip.toStdString()), false);
}

bool TutorialMatch() {
    auto* match = GameController::instance();
    return match && match->ftueManager;
}

}  // namespace

void HelpScreen::Start() {
    backButton.AddListener([this] { BackButton(); }, watch());
    InAnim();
    SetAnimation();
    OFTUEController* tips = OFTUEController::instance();
    // The order of the checks matters: outside a match the tips are not told that the help opened.
    const bool tipBroughtHere = tips && GameController::instance() && tips->OnHelpScreenOpened();
    // A player led here by a tip is shown the way on: the finger on "Got it", which shines.
    if (tipBroughtHere || TutorialMatch()) {
        fingerImage.SetActive(true);
        FingerButton();
    }
}

void HelpScreen::InAnim() {
    // This combination gets a drawing 5% larger, so a width of 1000 becomes 1050. It multiplies
    // the current size, so a second call would enlarge it again.
    if (UserData::levelModeSelected == LevelMode::ThreePlayer &&
        UserData::layoutSelected == LayoutType::Circuit)
        root.SetSize(root.size() * 1.05f);
    Play(pauseScreenCloseClip);
    _blurBackGround.TweenAlpha(1, animationDuration);
    root.TweenAnchoredPosition({0, root.anchoredPosition().y()}, animationDuration);
    // Later than the slide, which takes 0.3 s by default.
    engine::Delay(0.75f, [] { engine::clock().SetTimeScale(1); }, {.owner = watch()});
}

void HelpScreen::SetAnimation() {
    // A copy, so removing the first entry below leaves the tuned list whole.
    QVariantList entries = layoutAnimations;
    if (entries.isEmpty()) return;
    if (TutorialMatch()) return ShowEntry(entries.front().toMap());
    // Entry 0 belongs to the tutorial; taking it out keeps an ordinary match from ever matching
    // it.
    entries.removeFirst();
    const std::string_view name = Name(UserData::battlefieldSelected);
    // A `string_view` need not end in a zero byte, so the length is passed along.
    const QString field = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // The search does not stop at a match: of two entries for one battlefield the later one stays.
    // With no match, the drawing and the name are left as they were.
    for (const QVariant& entry : entries)
        if (entry.toMap().value("battlefield").toString() == field) ShowEntry(entry.toMap());
}

void HelpScreen::ShowEntry(const QVariantMap& entry) {
    animator.Set("cells", BoardCells(entry.value("layoutSprite").toString()));
    animator.Set("animation", entry.value("layoutAnim"));
    LayoutTextMesh.SetText(entry.value("layoutName").toString());
}

void HelpScreen::FingerButton() {
    // The node's name is the tween id, here and in `OutAnim`. Ending the old loop first keeps a
    // second call from running two at once.
    engine::KillTweens(node().name());
    CommonVfxEffect::SetCustomMatPara(shineMat, "_ShineLocation", 1);
    // One round is a 0.5 s rest and the sweep from 1 to 0, 1.7 s in all with the default duration.
    engine::Sequence(watch())
        .AppendInterval(0.5f)
        .Append(CommonVfxEffect::LerpCustomMatPara(shineMat, "_ShineLocation", 1, 0, _shineAnimDuration))
        .Loops(engine::kForever)
        .RealTime()
        .Id(node().name());
}

void HelpScreen::BackButton() {
    Play(commonClickClip);
    OutAnim([this] { GoBackFromPause(); });
}

// The callback waits for the slide to end, so the screen is not switched while it is still moving;
// an empty callback is allowed.
void HelpScreen::OutAnim(const std::function<void()>& callback) {
    engine::clock().SetTimeScale(ConstantVars::DEFAULT_SPEED());
    Play(pauseScreenCloseClip);
    _blurBackGround.TweenAlpha(0, animationDuration);
    root.TweenAnchoredPosition({-endPos, root.anchoredPosition().y()}, animationDuration)
        .OnComplete([this, callback] {
            if (TutorialMatch()) {
                fingerImage.SetActive(false);
                engine::KillTweens(node().name());
            }
            if (callback) callback();
        });
}

void HelpScreen::GoBackFromPause() {
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(goBackScreen());
    // Opening the help from the menu stopped the reminder; this starts a full new count.
    EventManager::PlayerReminderTimerRestartEventCaller();
    EndHelpButtonTip();
}

// The screen may also close without its button: a match that comes back from the background shows the
// board again. The help button's tip, which holds the next turn, ends however the screen goes.
void HelpScreen::OnDestroy() {
    if (GameController::isGameRunning()) EndHelpButtonTip();
}

// The help button's tip, when it brought the player here, lets the match go on.
void HelpScreen::EndHelpButtonTip() {
    if (OFTUEController* tips = OFTUEController::instance(); tips && GameController::instance())
        tips->OnHelpScreenClosed();
}
