/*
 * Carries a screen through its life: Awake parses its names, Show stores the parameter and
 * activates the node, and Hide undoes both. Switching screens and closing popups are passed to the
 * hub and do nothing without one. Fades act on the listed groups and report their end through a
 * separate delay, while slides move the popup's root and report through the tween itself. A
 * skipped fade, or a slide with no root, runs its callback at once.
 */
#include "shell/base_screen.h"

#include "engine/runtime/control_reach.h"
#include "engine/time/delay.h"
#include "engine/time/tween_value.h"
#include "shell/screen_names.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

namespace {

// Where a popup waits, off the left edge of the canvas, before it slides in.
constexpr float kOffscreenX = -1800;

ScreenNames ParseName(const QString& text, const engine::Node& node, const char* field) {
    if (auto name = ScreenNameFromText(text)) return *name;
    // A misspelt name stops the screen at Awake, with the template file, the field and the text in
    // the message.
    throw engine::BindError(QString("%1: %2 \"%3\" names no screen")
                                .arg(node.templateFile(), QString(field), text)
                                .toStdString());
}

}  // namespace

void BaseScreen::Awake() {
    name = ParseName(screenNameText, node(), "screenName");
    backTarget = ParseName(goBackText, node(), "goBackScreen");
}

void BaseScreen::Show(const QVariant& screenParams) {
    // Stored before the node is activated, so code that runs on activation can already read it.
    params = screenParams;
    node().SetActive(true);
    if (auto* hub = UserInterface::instance()) hub->OnScreenShown();
}

void BaseScreen::Hide(bool canDestroy) {
    params = {};
    node().SetActive(false);
    if (canDestroy) node().Destroy();
}

void BaseScreen::GoBackScreen() {
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(backTarget, {});
}

void BaseScreen::ClosePopup(bool persistBlocker) {
    if (auto* hub = UserInterface::instance()) hub->DestryPopup(this, true, persistBlocker, true);
}

bool BaseScreen::OnBackKey() {
    for (const engine::Widget& control : backControls)
        if (engine::TapControl(control)) return true;
    return false;
}

void BaseScreen::AfterFade(float seconds, Callback done) {
    engine::Delay(seconds,
                  [done = std::move(done)] {
                      if (done) done();
                  },
                  {.owner = watch()});
}

void BaseScreen::ScreenFadeOut(Callback done) {
    if (skipTransition) {
        if (done) done();
        return;
    }
    for (const engine::Group& group : fadeGroups) {
        group.SetGroupAlpha(1);
        // Real time keeps the fade moving while game time is slowed or stopped.
        engine::To(shell::GroupAlpha(watch(), group), 0.0f, screenFadeTime).RealTime();
    }
    AfterFade(screenFadeTime, std::move(done));
}

void BaseScreen::ScreenFadeIn(Callback done) {
    if (skipTransition) {
        if (done) done();
        return;
    }
    for (const engine::Group& group : fadeGroups) {
        group.SetGroupAlpha(0);
        const GroupFade fade = FadeInOf(group);
        if (fade.hold) break;
        engine::To(shell::GroupAlpha(watch(), group), 1.0f, screenFadeTime + fade.extraTime)
            .Delay(fade.delay)
            .RealTime();
    }
    // Waits the plain fade time, whatever the groups ask for. With a fade time of 0.25, a group
    // with delay 0.2 and extraTime 0.3 ends at 0.75 seconds, but the callback runs at 0.25. It
    // also runs when a group is held.
    AfterFade(screenFadeTime, std::move(done));
}

void BaseScreen::SlideInAnim(const Callback& done) {
    if (!slidingRoot) {
        if (done) done();
        return;
    }
    // The panel is transparent while it jumps to its starting place; only x changes, so the
    // template's height on the canvas is kept.
    slidingRoot.SetAlpha(0);
    slidingRoot.SetAnchoredPosition({kOffscreenX, slidingRoot.anchoredPosition().y()});
    slidingRoot.SetAlpha(1);
    engine::To(engine::AxisOf(slidingRoot.anchoredPositionProperty(), engine::Axis::X), 0.0f, popupSlideTime)
        .RealTime()
        .OnComplete([done] {
            if (done) done();
        });
}

void BaseScreen::SlideOutAnim(const Callback& done) {
    if (!slidingRoot) {
        if (done) done();
        return;
    }
    // Starts from x 0 even if the panel stood elsewhere, so the way out always covers the full
    // 1800 units in popupSlideTime.
    slidingRoot.SetAnchoredPosition({0, slidingRoot.anchoredPosition().y()});
    engine::To(engine::AxisOf(slidingRoot.anchoredPositionProperty(), engine::Axis::X), kOffscreenX,
               popupSlideTime)
        .RealTime()
        .OnComplete([done] {
            if (done) done();
        });
}

// CommonPopup has no source of its own, so it is registered beside its base.
ENGINE_BEHAVIOUR(CommonPopup);
