#include "menus/map/shop_hand_off.h"

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "engine/audio/audio_clip.h"
#include "liveops/shop/shop_manager.h"
#include "shell/user_interface.h"

// Leads to the coin shop when it can open. Unlike OfferCoinShop, it plays a sound when offline and
// starts the store connection again after a failure.
void HandOffToShop(engine::Behaviour& from, const QString& refusalClip) {
    if (!CommonUtilities::CheckInternetConnection()) {
        if (auto* audio = AudioController::con())
            audio->PlayGameSFX(engine::LoadClip(refusalClip.toStdString()), false, false);
        return;
    }
    auto* hub = UserInterface::instance();
    if (hub->shopInitializeFailed) {
        // The retry runs as a routine on `from`; the shop needs another press.
        from.StartRoutine(ShopManager::TryInitializeIAP());
        return;
    }
    hub->ShowPopup(ScreenNames::ShopScreen, {}, true);
}
