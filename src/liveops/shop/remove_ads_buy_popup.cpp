/*
 * Sells the removal of advertisements and keeps price, button and status text in step with the
 * shop. Refresh redraws from the saved purchase and the shop's state, at the start and at each
 * updateShop event. Buy hands the purchase to ShopManager and gets the answer through one of two
 * callbacks, which check that the popup still lives before touching it.
 */
#include "liveops/shop/remove_ads_buy_popup.h"

#include "core/common_utilities.h"
#include "engine/time/delay.h"
#include "liveops/live_ops_context.h"
#include "liveops/shop/shop_manager.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(RemoveAdsBuyPopup);

void RemoveAdsBuyPopup::Start() {
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { ClosePopup(); }, watch());
    buyButton.RemoveAllListeners();
    buyButton.AddListener([this] { Buy(); }, watch());
    if (auto* shop = ShopManager::instance()) shop->updateShop.Subscribe(this, &RemoveAdsBuyPopup::Refresh);
    statusText.SetText("");
    Refresh();
}

void RemoveAdsBuyPopup::OnDestroy() {
    if (auto* shop = ShopManager::instance()) shop->updateShop.Unsubscribe(this, &RemoveAdsBuyPopup::Refresh);
}

void RemoveAdsBuyPopup::Refresh() {
    const auto* shop = ShopManager::instance();
    const bool bought = liveops::RunTimeData().removeAdsBought;
    // A missing shop counts as closed. The button's test below relies on this: open is checked
    // before shop->Purchasing(), so a null shop is never followed.
    const bool open = shop && shop->Ready();
    const QString price = shop ? shop->PriceText(shop->settings().removeAds.id) : QString();
    // Ownership comes first, then the shop's own price text, then the price from the settings
    // while that text is empty.
    priceText.SetText(bought            ? "Owned"
                      : price.isEmpty() ? (shop ? shop->settings().removeAds.price : "")
                                        : price);
    buyButton.SetInteractable(!bought && open && !shop->Purchasing());
    if (!open && !bought) statusText.SetText("The shop is closed for now.");
}

void RemoveAdsBuyPopup::Buy() {
    auto* shop = ShopManager::instance();
    // The state is checked again at the press, since it may have changed after the last Refresh.
    if (!shop || shop->Purchasing() || liveops::RunTimeData().removeAdsBought) return;
    if (!CommonUtilities::CheckInternetConnection()) return;
    statusText.SetText("");
    shop->HandlePurchasing(
        shop->settings().removeAds.id,
        [self = watch(), this] {
            if (!self.Alive()) return;
            statusText.SetText("Advertisements removed. Thank you!");
            // The popup now closes by itself after the delay, so closing by hand is switched off
            // meanwhile.
            backButton.SetInteractable(false);
            engine::Delay(closeAfterPurchase,
                          [self, this] {
                              if (self.Alive()) ClosePopup();
                          },
                          {.owner = watch()});
        },
        [self = watch(), this](platform::Status status, const QString&) {
            // A cancelled purchase is the player's own choice and leaves the status text as it
            // was.
            if (self.Alive() && status != platform::Status::Cancelled)
                statusText.SetText("The purchase did not go through. Nothing was charged.");
        });
}
