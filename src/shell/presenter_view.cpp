/*
 * Shows sheets, toasts and banners on one set of widgets, so each kind keeps its own waiting data.
 * A sheet goes from the queue to `open`, and Answer, reached from a button or the Back key, closes
 * it, tells its caller and opens the next. Toasts chain themselves through the end of their fade.
 * Banners do not queue: the newest one shows, and hiding it brings back the one before.
 */
#include "shell/presenter_view.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/runtime/input.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "platform/services.h"
#include "shell/ui_tweens.h"

namespace {

constexpr float kFade = 0.2f;

}  // namespace

void PresenterView::Awake() {
    sheetLayer.SetActive(false);
    toast.SetActive(false);
    banner.SetActive(false);
    buzz.SetActive(false);
    const engine::Button* buttons[] = {&button0, &button1, &button2};
    // The index is captured by value, so each button reports its own place in the sheet's button
    // list.
    for (int i = 0; i < 3; ++i) buttons[i]->AddListener([this, i] { Answer(i); }, watch());
    platform::services().SetPresenter(this);
}

void PresenterView::OnDestroy() {
    // Withdraws the pointer given in Awake, so the services do not keep one to a destroyed view.
    platform::services().SetPresenter(nullptr);
}

// ---- Sheets ----

void PresenterView::ShowSheet(const platform::Sheet& sheet, std::function<void(int)> answer) {
    sheets.push_back({sheet, std::move(answer)});
    if (!open) OpenNextSheet();
}

void PresenterView::OpenNextSheet() {
    if (sheets.empty()) return;
    open = std::move(sheets.front());
    sheets.pop_front();
    const platform::Sheet& sheet = open->sheet;
    sheetTitle.SetText(sheet.title);
    sheetText.SetText(sheet.text);
    sheetPicture.SetActive(!sheet.picture.isEmpty());
    if (!sheet.picture.isEmpty()) sheetPicture.SetSource(sheet.picture);
    const engine::Button* buttons[] = {&button0, &button1, &button2};
    for (size_t i = 0; i < 3; ++i) {
        const bool used = i < sheet.buttons.size();
        buttons[i]->SetActive(used);
        // A sheet dismissed during its countdown leaves the first button disabled, and
        // RefreshCountdown does not touch a sheet without a countdown, so the state is reset here.
        buttons[i]->SetInteractable(true);
        if (used) buttons[i]->SetLabel(sheet.buttons[i]);
    }
    countdownEnds = engine::clock().RealTime() + sheet.countdownSeconds;
    RefreshCountdown();
    sheetLayer.SetActive(true);
    // A new lifetime for each sheet ties the Back handler to it; Answer ends the lifetime, and the
    // handler with it.
    backWhileOpen = std::make_unique<engine::Lifetime>();
    engine::OnBack(
        [this] {
            // Back goes through Answer like a button, so the caller still hears the outcome and
            // the queue moves on.
            Answer(platform::Presenter::Dismissed);
            return true;
        },
        backWhileOpen->watch());
    sheetCard.SetGroupAlpha(0);
    engine::To(shell::GroupAlpha(watch(), sheetCard), 1.0f, kFade).RealTime();
}

void PresenterView::RefreshCountdown() {
    if (!open || open->sheet.buttons.empty() || open->sheet.countdownSeconds <= 0) return;
    const double left = countdownEnds - engine::clock().RealTime();
    button0.SetInteractable(left <= 0);
    // Rounding up keeps the number at 1 or more until the button opens: with 2.3 seconds left the
    // label ends in "(3)".
    button0.SetLabel(left <= 0 ? open->sheet.buttons[0]
                               : QString("%1 (%2)").arg(open->sheet.buttons[0]).arg(int(std::ceil(left))));
}

void PresenterView::Update() {
    RefreshCountdown();
}

void PresenterView::Answer(int button) {
    if (!open) return;
    // The callback is moved out first because resetting `open` destroys the entry that holds it.
    auto answer = std::move(open->answer);
    open.reset();
    backWhileOpen.reset();
    sheetLayer.SetActive(false);
    if (answer) answer(button);
    OpenNextSheet();
}

// ---- Toasts, banners and the buzz ----

void PresenterView::ShowToast(const QString& text) {
    toasts.push_back(text);
    if (!toastShowing) ShowNextToast();
}

void PresenterView::ShowNextToast() {
    if (toasts.empty()) {
        // Clearing the flag once the queue is empty lets the next ShowToast start the chain again.
        toastShowing = false;
        toast.SetActive(false);
        return;
    }
    toastShowing = true;
    toastText.SetText(toasts.front());
    toasts.pop_front();
    toast.SetActive(true);
    toast.SetGroupAlpha(0);
    auto alpha = shell::GroupAlpha(watch(), toast);
    engine::Sequence(watch())
        .Append(engine::To(alpha, 1.0f, kFade))
        .AppendInterval(toastSeconds)
        .Append(engine::To(alpha, 0.0f, kFade))
        .AppendCallback([this] { ShowNextToast(); })
        .RealTime();
}

void PresenterView::ShowBanner(int id, const platform::Sheet& sheet) {
    // An id already listed is removed and added at the end, so showing it again updates its text
    // and makes it the newest.
    std::erase_if(banners, [id](const auto& b) { return b.first == id; });
    banners.emplace_back(id, sheet);
    bannerTitle.SetText(sheet.title);
    bannerText.SetText(sheet.text);
    banner.SetActive(true);
}

void PresenterView::HideBanner(int id) {
    std::erase_if(banners, [id](const auto& b) { return b.first == id; });
    if (banners.empty()) {
        banner.SetActive(false);
        return;
    }
    bannerTitle.SetText(banners.back().second.title);
    bannerText.SetText(banners.back().second.text);
}

void PresenterView::Vibrate(int milliseconds) {
    buzz.SetActive(true);
    // Ends a shake still running, so two do not turn the same widget at once.
    engine::KillTweensOf(buzz.object());
    // The duration arrives in milliseconds and the shake takes seconds: 400 becomes 0.4.
    engine::Shake(buzz.rotationProperty(), 12.0f, float(milliseconds) / 1000.0f)
        .RealTime()
        .OnComplete([b = buzz] {
            if (b) b.SetActive(false);
        });
}

ENGINE_BEHAVIOUR(PresenterView);
