/*
 * Runs the dealings with the platform's store, from sending the catalogue to granting what was
 * paid for. Start leads through InitializeIAP to Store().Initialize, whose answer comes back to
 * Started; a good start restores the removal of advertisements and grants unfinished receipts
 * before updateShop is raised. HandlePurchasing and GrantUnfinished both call Grant only after
 * Store().Finish has returned true for the transaction. The state of a start is shared through
 * flags on the UserInterface hub, so without a hub InitializeIAP returns before it touches the
 * store.
 */
#include "liveops/shop/shop_manager.h"

#include <algorithm>
#include <utility>

#include "engine/data/log.h"
#include "liveops/booster_manager.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_ops_context.h"
#include "platform/services.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ShopManager);

namespace {

platform::Purchases& Store() {
    return platform::services().purchases();
}

}  // namespace

void ShopManager::Awake() {
    SingletonBaseClass::Awake();
    if (!IsInstance()) return;
    shopSettings = ShopSettings::Shipped();
}

void ShopManager::Start() {
    if (!IsInstance()) return;
    // The hub parses the bundle table in its own start; the store starts a frame later.
    StartRoutine([](engine::Watch self, ShopManager* shop) -> engine::Routine {
        // The watch and the pointer are parameters, not captures: a coroutine copies its
        // parameters into its frame, while captures would stay in the temporary lambda, which is
        // gone before the frame has passed.
        co_await engine::Frames(1);
        if (self.Alive()) shop->InitializeIAP();
    }(watch(), this));
}

// The pointer leads into shopBundles, which InitializeIAP replaces, so do not keep it across a
// start. Null tells Grant and GrantUnfinished that the id is no bundle.
const ShopBundle* ShopManager::Bundle(const QString& productId) const {
    for (const ShopBundle& bundle : shopBundles)
        if (bundle.id == productId) return &bundle;
    return nullptr;
}

QString ShopManager::PriceText(const QString& productId) const {
    for (const platform::Product& product : Store().Products())
        if (product.id == productId) return product.price;
    return {};
}

bool ShopManager::Ready() const {
    return Store().Ready();
}

// Items that reach a store already started start it again, with its whole catalogue; items that arrive
// while it starts wait for the start to end.
void ShopManager::AddItems(const std::vector<platform::Product>& items) {
    for (const platform::Product& item : items) {
        // A later item replaces the earlier one with the same id, so extraItems holds each id
        // once.
        std::erase_if(extraItems, [&](const auto& known) { return known.id == item.id; });
        extraItems.push_back(item);
    }
    if (starting)
        addedWhileStarting = true;
    else if (Ready() && LacksExtraItems())
        InitializeIAP();
}

// Compares ids only: an item that comes again with a new price under an id the store knows does
// not cause another start.
bool ShopManager::LacksExtraItems() const {
    const std::vector<platform::Product> known = Store().Products();
    return std::ranges::any_of(extraItems, [&](const platform::Product& item) {
        return std::ranges::none_of(known, [&](const auto& product) { return product.id == item.id; });
    });
}

void ShopManager::InitializeIAP() {
    auto* hub = UserInterface::instance();
    if (!hub) return;
    // Stays false until Started answers, which holds back TryInitializeIAP while a start is under
    // way.
    hub->canAttemptReIntialize = false;
    try {
        shopBundles = ReadShopBundles(hub->bundleHeaders, hub->bundleValues, shopSettings.currency);
    } catch (const ShopTableError& error) {
        DebugLogger::LogError(error.what());
        // The failed read left the bundles of an earlier start in place; they are dropped, and the
        // store starts with the removal and the extra items alone.
        shopBundles.clear();
    }
    // Items the store already knows stay in its catalogue.
    starting = true;
    std::vector<platform::Product> extra = extraItems;
    for (const platform::Product& known : Store().Products()) extra.push_back(known);
    Store().Initialize(ShopProducts(shopBundles, shopSettings, extra),
                       [self = watch(), this](const platform::Result<>& result) {
                           if (self.Alive()) Started(result);
                       });
}

void ShopManager::Started(const platform::Result<>& result) {
    starting = false;
    auto* hub = UserInterface::instance();
    if (hub) {
        hub->shopInitializeFailed = !result.ok();
        hub->canAttemptReIntialize = true;
        hub->shopProducts.clear();
        if (result.ok())
            for (const platform::Product& product : Store().Products())
                hub->shopProducts.push_back(product.id);
    }
    if (result.ok()) {
        RestoreRemoveAds();
        GrantUnfinished();
        // The full list went unsent only if items came during the start. The second start raises
        // updateShop when it ends, so this one returns without raising it. After a failure the
        // flag stays set, and the next good start settles it here.
        if (std::exchange(addedWhileStarting, false) && LacksExtraItems()) return InitializeIAP();
    } else {
        DebugLogger::LogError(("the shop could not start: " + result.error).toStdString());
    }
    updateShop.Raise();
}

engine::Routine ShopManager::TryInitializeIAP() {
    // A missing hub also ends the wait, so the routine cannot hang on it. Hub and shop are looked
    // up again afterwards, as either may have gone meanwhile.
    co_await engine::Until([] {
        auto* hub = UserInterface::instance();
        return !hub || hub->canAttemptReIntialize;
    });
    auto* hub = UserInterface::instance();
    auto* shop = instance();
    if (!hub || !shop) co_return;
    hub->canAttemptReIntialize = false;
    shop->InitializeIAP();
}

void ShopManager::HandlePurchasing(const QString& productId, std::function<void()> completed,
                                   Failure failed) {
    // A call during another purchase is dropped and runs neither callback; callers check
    // Purchasing() first.
    if (pending) return;
    pending = true;
    updateShop.Raise();
    Store().Buy(productId,
                [self = watch(), this, completed = std::move(completed),
                 failed = std::move(failed)](const platform::Result<platform::PurchaseReceipt>& result) {
                    if (!self.Alive()) return;
                    // Cleared before the callbacks, so that `completed` or `failed` may begin
                    // another purchase.
                    pending = false;
                    // Finishing is true once per transaction, so that a confirmation heard twice grants once.
                    if (result.ok() && Store().Finish(result.value.transactionId)) {
                        Grant(result.value.productId);
                        if (completed) completed();
                    } else if (!result.ok()) {
                        liveops::LogEvent(result.cancelled() ? "Purchase_Cancelled" : "Purchase_Failed");
                        if (failed) failed(result.status, result.error);
                    }
                    updateShop.Raise();
                });
}

void ShopManager::Grant(const QString& productId) {
    if (const ShopBundle* bundle = Bundle(productId)) {
        if (auto* wallet = BoosterManager::instance()) {
            const BoosterCounts& add = bundle->counts;
            wallet->ModifyBoosterCounts(add.reRollCount, add.reCardCount, add.reWindCount, add.coinCount,
                                        false);
        }
        liveops::LogEvent("Purchase_" + productId);
    } else if (productId == shopSettings.removeAds.id) {
        liveops::ChangePlayer([](PlayerSaveData& model) { model.removeAdsBought = true; });
        if (auto* ads = GoogleAdManger::instance()) ads->RemoveFullScreenAndBanners();
        liveops::LogEvent("Purchase_RemoveAds");
    }
}

void ShopManager::GrantUnfinished() {
    for (const platform::PurchaseReceipt& receipt : Store().Unfinished()) {
        // Needs shopBundles already read. Finish is not called for a receipt of another folder's
        // item, which therefore stays unfinished for its owner.
        const bool ours = Bundle(receipt.productId) || receipt.productId == shopSettings.removeAds.id;
        if (ours && Store().Finish(receipt.transactionId)) Grant(receipt.productId);
    }
}

void ShopManager::RestoreRemoveAds() {
    if (Store().Owns(shopSettings.removeAds.id) && !liveops::RunTimeData().removeAdsBought)
        liveops::ChangePlayer([](PlayerSaveData& model) { model.removeAdsBought = true; });
}
