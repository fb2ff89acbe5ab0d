/*
 * Shows, rebinds and hides the two shortcuts as the list moves. Bind connects the buttons and the
 * scroll event, and Place sets the opening position that later scrolls are compared with. A scroll
 * by hand restarts a named hide timer, while two flags make OnScrolled ignore movement for a
 * second after Place or a jump.
 */
#include "shell/scroll_shortcuts.h"

#include "engine/time/delay.h"
#include "engine/time/tween.h"

namespace {

constexpr const char* kButtonTimer = "BUTTONTIMER";

}  // namespace

ScrollShortcuts::ScrollShortcuts(engine::Watch owner, Parts parts, std::function<void()> reset,
                                 std::function<void()> sound)
    : owner(std::move(owner)), parts(parts), reset(std::move(reset)), sound(std::move(sound)) {}

void ScrollShortcuts::Bind() {
    BindBoth([this] { TopButtonPressed(); }, [this] { BottomButtonPressed(); });
    parts.view->OnScrolled([this] { OnScrolled(); }, owner);
}

void ScrollShortcuts::BindBoth(std::function<void()> top, std::function<void()> bottom) {
    parts.top->RemoveAllListeners();
    parts.bottom->RemoveAllListeners();
    parts.top->AddListener(std::move(top), owner);
    parts.bottom->AddListener(std::move(bottom), owner);
}

void ScrollShortcuts::Place(float position) {
    // Set before the position changes, so that a scroll event raised by the move itself is already
    // ignored.
    isInitalScroll = true;
    initPos = position;
    parts.view->SetNormalizedPosition(position);
    engine::Delay(1, [this] { isInitalScroll = false; }, {.owner = owner});
    Show(false);
}

void ScrollShortcuts::Show(bool shown) {
    for (const engine::Widget& image : {*parts.topImage, *parts.bottomImage}) {
        image.SetActive(shown);
        if (shown) engine::To(image.alphaProperty(), 1.0f, 0.5f).RealTime();
    }
}

void ScrollShortcuts::OnScrolled() {
    if (isInitalScroll || buttonScroll) return;
    // Dropping the pending timer makes the hide delay count from the latest scroll, not the first.
    engine::KillTweens(kButtonTimer);
    Show(true);
    // Moved towards the bottom, the top shortcut returns to the opening place; moved up, the bottom one does.
    const float now = parts.view->normalizedPosition();
    // For a list opened at 1 and now at 0.6, the top button resets and the bottom one jumps to 0.
    // At exactly the opening position the bindings stay as they are.
    if (now < initPos)
        BindBoth([this] { ResetScrollPosition(); }, [this] { BottomButtonPressed(); });
    else if (now > initPos)
        BindBoth([this] { TopButtonPressed(); }, [this] { ResetScrollPosition(); });
    StartButtonTimer(0.75f);
}

void ScrollShortcuts::TopButtonPressed() {
    JumpToEnd(1, *parts.topImage, *parts.bottom);
}

void ScrollShortcuts::BottomButtonPressed() {
    JumpToEnd(0, *parts.bottomImage, *parts.top);
}

void ScrollShortcuts::JumpToEnd(float position, const engine::Widget& image, const engine::Button& other) {
    buttonScroll = true;
    engine::Delay(1, [this] { buttonScroll = false; }, {.owner = owner});
    parts.view->SetNormalizedPosition(position);
    // Must be set before the timer starts: the shortcuts then stay for 2 + 0.75 = 2.75 seconds,
    // against 0.75 after a plain scroll.
    buttonPressDelay = 2;
    engine::To(image.alphaProperty(), 0.0f, 0.5f).RealTime();
    StartButtonTimer(0.75f);
    other.RemoveAllListeners();
    other.AddListener([this] { ResetScrollPosition(); }, owner);
    if (sound) sound();
}

void ScrollShortcuts::ResetScrollPosition() {
    if (reset) reset();
    BindBoth([this] { TopButtonPressed(); }, [this] { BottomButtonPressed(); });
    // No timer starts here; the longer delay applies to the next one, unless a finished fade sets
    // it back to 0 first.
    buttonPressDelay = 2;
    if (sound) sound();
}

void ScrollShortcuts::StartButtonTimer(float delayOverride) {
    engine::Delay(buttonPressDelay + delayOverride,
                  [this] {
                      for (const engine::Widget& image : {*parts.topImage, *parts.bottomImage})
                          engine::To(image.alphaProperty(), 0.0f, 0.5f).RealTime().OnComplete([this, image] {
                              image.SetActive(false);
                              buttonPressDelay = 0;
                          });
                  },
                  {.owner = owner})
        .Id(kButtonTimer);
}
