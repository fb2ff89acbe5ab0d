/*
 * Shows one dialogue line and sends both buttons to the same ShowAd. Start picks the line and
 * stores the place of the next one in a single model change; ShowAd closes the popup before it
 * turns to the advertising manager.
 */
#include "liveops/midgame/mid_game_ad_popup.h"

#include "engine/core/clock.h"
#include "engine/time/tween.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_ops_context.h"
#include "shell/signin/shine.h"

ENGINE_BEHAVIOUR(MidGameAdPopup);

namespace {

constexpr const char* shineId = "MidGameTipShine";

}  // namespace

void MidGameAdPopup::Start() {
    for (const engine::Button* button : {&continueButton, &contiuButton2}) {
        button->RemoveAllListeners();
        button->AddListener([this] { ShowAd(); }, watch());
    }
    engine::KillTweens(shineId);
    signin::StartShine(watch(), tipShine, 1, _shineAnimDuration, shineId);
    const QStringList& lines = vuvuvavDialogues.get();
    if (lines.isEmpty()) return;
    liveops::ChangePlayer([&](PlayerSaveData& model) {
        // A stored index outside the list, as after the list has shrunk, starts again at 0. With
        // three lines, index 2 shows the last one and stores 0.
        const int index = model.MidgameAdDialogueIndex < lines.size() && model.MidgameAdDialogueIndex >= 0
                              ? model.MidgameAdDialogueIndex
                              : 0;
        dialogueText.SetText(lines[index]);
        model.MidgameAdDialogueIndex = index + 1 >= lines.size() ? 0 : index + 1;
    });
}

void MidGameAdPopup::OnDestroy() {
    engine::KillTweens(shineId);
}

void MidGameAdPopup::ShowAd() {
    if (std::exchange(continued, true)) return;
    // Nothing below uses a member, so the rest does not depend on the popup still existing.
    ClosePopup(false);
    auto* ads = GoogleAdManger::instance();
    // Asked before showing, because time may stop only when an advertisement really plays;
    // otherwise the match would stand still behind nothing.
    const bool shows = ads && ads->CanShowMidGameInterstitial();
    if (ads) ads->ShowMidGameInterstitialAd();
    if (shows) engine::clock().SetTimeScale(0);
}
