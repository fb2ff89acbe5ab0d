/*
 * Counts frames against real time and puts the rate on a label, which a runtime flag shows or
 * hides. Counting goes on while the label is hidden, as long as the behaviour itself is updated.
 */
#include "presentation/effects/fps_text.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/runtime/log_viewer.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(FpsText);

std::optional<QString> FpsCount::Frame(double seconds) {
    ++frameCount;
    time += seconds;
    if (time < pollingTime) return std::nullopt;
    // The nearest whole number; an exact half goes to the even one.
    const QString text = QString::number(std::nearbyint(frameCount / time)) + " FPS";
    frameCount = 0;
    // Carries the surplus over: 61 frames in 1.02 seconds read "60 FPS" and leave 0.02 for the
    // next period.
    time -= pollingTime;
    return text;
}

void FpsText::OnEnable() {
    engine::HoldFrameRateCounter(true);
}

void FpsText::OnDisable() {
    engine::HoldFrameRateCounter(false);
}

void FpsText::Update() {
    const UserInterface* hub = UserInterface::instance();
    const bool shown = hub && hub->runTimeData() && hub->runTimeData()->isFpsDisplayed;
    if (fpsText.activeSelf() != shown) fpsText.SetActive(shown);
    if (std::optional<QString> text = count.Frame(engine::clock().RealDeltaTime())) fpsText.SetText(*text);
}
