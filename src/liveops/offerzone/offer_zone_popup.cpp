/*
 * Runs the offer zone popup and its information popup. Start begins the shines, fades the canvas
 * in and wires three buttons; leaving goes through the matching fade-out, which also closes the
 * popup. Enter hands over to the platform's rewards store and does not close anything. Each button
 * is cleared before its listener is added, so one press acts once.
 */
#include "liveops/offerzone/offer_zone_popup.h"

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/live_ops_context.h"
#include "liveops/timed/popup_fade.h"
#include "platform/services.h"
#include "shell/signin/shine.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(OfferZonePopup);
ENGINE_BEHAVIOUR(OfferZoneInfo);

void OfferZonePopup::Start() {
    signin::StartShine(watch(), boxShineMat, 1.5f, 1, "BoxShine");
    signin::StartShine(watch(), enterBtnShineMat, 1, 1, "EnterBtnShine");
    liveops::FadeInPopup(*this, popupCanvas);
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { ExitOfferPopup(); }, watch());
    enterButton.RemoveAllListeners();
    enterButton.AddListener([this] { Enter(); }, watch());
    infoButton.RemoveAllListeners();
    infoButton.AddListener(
        [] {
            if (auto* hub = UserInterface::instance()) hub->ShowPopup(ScreenNames::OfferZoneInfo, {}, false);
        },
        watch());
}

void OfferZonePopup::OnDestroy() {
    // Done on destruction as well as for the normal exit, so it also covers a popup removed
    // without ExitOfferPopup.
    liveops::ReleaseMapPointers(*this);
}

void OfferZonePopup::Enter() {
    if (auto* audio = AudioController::con())
        audio->PlayGameSFX1(engine::LoadClip(enterBtnClip->toStdString()), false);
    // The sound has already played, so the press is heard even without a connection. The event is
    // logged only past this check, and so counts attempts that go on to the store.
    if (!CommonUtilities::CheckInternetConnection()) return;
    liveops::LogEvent("OfferzoneOpened");
    platform::services().rewardsStore().OpenStore();
}

void OfferZonePopup::ExitOfferPopup() {
    liveops::FadeOutAndClose(*this, popupCanvas);
}

void OfferZoneInfo::Start() {
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { ClosePopup(true); }, watch());
}
