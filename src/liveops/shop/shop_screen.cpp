/*
 * Shows the bundles as cards and passes a tap on to ShopManager, which does the buying and
 * granting. Cards are built once, on waking; from then on Refresh derives what can be pressed from
 * the manager's state, and runs whenever updateShop is raised. Buy and Retry only begin something:
 * the outcome of a purchase comes back through callbacks, that of a retry through Refresh, and
 * both are told in the status line.
 */
#include "liveops/shop/shop_screen.h"

#include <QVariantMap>

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/helper_script.h"
#include "engine/audio/audio_clip.h"
#include "liveops/booster_manager.h"
#include "liveops/live_ops_context.h"
#include "liveops/shop/shop_manager.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ShopBundleCard);
ENGINE_BEHAVIOUR(ShopScreen);

void ShopBundleCard::Show(const ShopBundle& bundle, int heap, std::function<void()> buy) {
    card.Set("bundle", QVariantMap{{"productId", bundle.id},
                                   {"coins", bundle.counts.coinCount},
                                   {"rerolls", bundle.counts.reRollCount},
                                   {"recards", bundle.counts.reCardCount},
                                   {"rewinds", bundle.counts.reWindCount},
                                   {"price", bundle.price},
                                   {"heap", heap}});
    buyButton.Set("objectName", "shopBuy_" + bundle.id);
    // Clearing first means that showing another bundle on the same card replaces its purchase
    // instead of adding a second one to the tap.
    buyButton.RemoveAllListeners();
    buyButton.AddListener(std::move(buy), watch());
}

void ShopScreen::Awake() {
    BaseScreen::Awake();
    // As it wakes, so that the cards made ahead with it are taken.
    BuildCards();
}

void ShopScreen::Start() {
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { ClosePopup(); }, watch());
    retryButton.RemoveAllListeners();
    retryButton.AddListener([this] { Retry(); }, watch());
    removeAdsButton.RemoveAllListeners();
    removeAdsButton.AddListener(
        [] {
            if (auto* hub = UserInterface::instance())
                hub->ShowPopup(ScreenNames::RemoveAdsBuyPopup, {}, false);
        },
        watch());
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Subscribe(this, &ShopScreen::UpdateCoins);
    if (auto* shop = ShopManager::instance()) shop->updateShop.Subscribe(this, &ShopScreen::Refresh);
    statusText.SetText("");
    // The subscriptions report only later changes, so the present state is drawn once by hand.
    UpdateCoins();
    Refresh();
}

void ShopScreen::OnDestroy() {
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Unsubscribe(this, &ShopScreen::UpdateCoins);
    if (auto* shop = ShopManager::instance()) shop->updateShop.Unsubscribe(this, &ShopScreen::Refresh);
}

void ShopScreen::BuildCards() {
    const auto* shop = ShopManager::instance();
    if (!shop) return;
    const auto& bundles = shop->bundles();
    for (size_t i = 0; i < bundles.size(); ++i) {
        auto* card = cardTemplate.Instantiate(contentColumn.node()).Get<ShopBundleCard>();
        // The heaps grow with the bundles; a longer table shares the largest.
        const int heap = int(std::min<size_t>(4, 1 + i * 4 / std::max<size_t>(1, bundles.size())));
        // With six bundles the heaps run 1, 1, 2, 3, 3, 4; multiplying before the whole-number
        // division is what gives the steps. The id is copied into the handler because the manager
        // replaces its bundles on a new start.
        card->Show(bundles[i], heap, [this, id = bundles[i].id] { Buy(id); });
        cards.push_back(card);
    }
    // The new cards were added to the column after this one, so it is moved back to the end.
    removeAdsCard.SetAsLastSibling();
}

void ShopScreen::Refresh() {
    const auto* shop = ShopManager::instance();
    const bool open = shop && shop->Ready();
    const bool busy = shop && shop->Purchasing();
    closedNotice.SetActive(!open);
    retryButton.SetInteractable(!retrying);
    busyVeil.SetActive(busy);
    for (ShopBundleCard* card : cards) card->SetInteractable(open && !busy);
    const bool removed = liveops::RunTimeData().removeAdsBought;
    // A premium version hides the card altogether; a player who bought the removal still sees it,
    // marked as removed and not for sale.
    removeAdsCard.SetActive(!liveops::PremiumVersion());
    removeAdsCard.Set("removed", removed);
    removeAdsButton.SetInteractable(open && !busy && !removed);
    if (open && retrying) {
        retrying = false;
        SayStatus("");
    } else if (!open && retrying) {
        const auto* hub = UserInterface::instance();
        // Started sets this flag before it raises updateShop, so a shop still closed with the flag
        // up means the retry has failed. While the flag is down the screen goes on waiting.
        if (hub && hub->canAttemptReIntialize) {
            retrying = false;
            // The button was switched off above, while `retrying` was still true.
            retryButton.SetInteractable(true);
            SayStatus("The shop could not open. Try again in a moment.");
        }
    }
}

void ShopScreen::UpdateCoins() {
    if (auto* wallet = BoosterManager::instance())
        coinCount.SetText(HelperScript::ModifyNumberFormat(QString::number(wallet->GetCoinCount()), true));
}

void ShopScreen::Buy(const QString& productId) {
    auto* shop = ShopManager::instance();
    // HandlePurchasing would drop the call in silence; leaving here also keeps the present status
    // line from being wiped by a stray tap.
    if (!shop || shop->Purchasing()) return;
    if (!CommonUtilities::CheckInternetConnection()) return;
    SayStatus("");
    shop->HandlePurchasing(
        productId,
        [self = watch(), this] {
            // The store may answer after the screen has closed. The item is granted by then, so
            // only the thanks are lost.
            if (!self.Alive()) return;
            SayStatus("Thank you! It is all in your purse.");
            coinBurst.Play();
            if (auto* audio = AudioController::con())
                audio->PlayGameSFX1(engine::LoadClip(purchaseClip->toStdString()), false);
        },
        [self = watch(), this](platform::Status status, const QString&) {
            // A cancelled purchase says nothing; the line stays empty, as Buy left it.
            if (!self.Alive() || status == platform::Status::Cancelled) return;
            SayStatus("The purchase did not go through. Nothing was charged.");
        });
}

void ShopScreen::Retry() {
    if (retrying || !CommonUtilities::CheckInternetConnection()) return;
    // Set before Refresh, which switches the retry button off for as long as this holds.
    retrying = true;
    SayStatus("Opening the shop...");
    StartRoutine(ShopManager::TryInitializeIAP());
    Refresh();
}

void ShopScreen::SayStatus(const QString& text) {
    statusText.SetText(text);
}

QString ShopScreen::StatusLine() const {
    return statusText.Get("text").toString();
}
