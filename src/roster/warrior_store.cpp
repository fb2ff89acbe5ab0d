/*
 * Finds warriors in the roster by type or product id and turns confirmed purchases into changes of
 * the player's save. Buy's success callback and GrantUnfinished both end in Grant, which edits a
 * copy of the save data and hands the result back to the hub. Prices and the purchase itself go
 * through the shop, while unfinished receipts are read straight from the platform's purchase
 * service.
 */
#include "roster/warrior_store.h"

#include "core/engagement_manager.h"
#include "liveops/shop/shop_manager.h"
#include "platform/services.h"
#include "roster/roster_rules.h"
#include "roster/roster_table.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"

namespace warrior_store {
namespace {

const RosterWarrior* WarriorOf(const QString& productId) {
    for (const RosterWarrior& warrior : Roster().warriors)
        if (warrior.productID == productId) return &warrior;
    // Null marks a receipt for something other than a roster warrior.
    return nullptr;
}

}  // namespace

void Grant(WarriorType type) {
    const RosterWarrior* warrior = Roster().Find(type);
    auto* hub = UserInterface::instance();
    if (!warrior || !hub) return;
    PlayerSaveData model = hub->playerSaveData();
    ApplyPurchase(model, type, warrior->freeSkins, buySleepWins);
    // The edited copy takes effect only here; the unlock event is logged afterwards, and only for
    // warriors that have one.
    hub->SetPlayerSaveData(model);
    if (const QString event = UnlockEvent(type); !event.isEmpty())
        if (auto* analytics = EngagementManager::instance()) analytics->LogFirebaseAnalytics(event);
}

std::vector<platform::Product> Items() {
    std::vector<platform::Product> products;
    for (const RosterWarrior& warrior : Roster().warriors)
        if (!warrior.productID.isEmpty())
            products.push_back({warrior.productID,
                                "Warrior " + profile::Sprites().GetWarriorName(warrior.type), warrior.price,
                                false});
    return products;
}

void OfferInShop() {
    if (auto* shop = ShopManager::instance()) shop->AddItems(Items());
}

QString PriceText(WarriorType type) {
    const RosterWarrior* warrior = Roster().Find(type);
    if (!warrior) return {};
    const auto* shop = ShopManager::instance();
    const QString price = shop ? shop->PriceText(warrior->productID) : QString();
    // An empty price covers both a missing shop and a shop with no text for this item.
    return price.isEmpty() ? warrior->price : price;
}

bool Buy(WarriorType type, std::function<void()> granted, std::function<void()> failed) {
    const RosterWarrior* warrior = Roster().Find(type);
    auto* shop = ShopManager::instance();
    // When this returns false, neither callback will run, so the caller must handle the refusal
    // itself.
    if (!warrior || warrior->productID.isEmpty() || !shop || shop->Purchasing()) return false;
    // Hands the items over first, so the shop has been given this product id before it is asked to
    // sell it.
    OfferInShop();
    // The shop finishes the store's transaction once; the warrior is granted only then.
    shop->HandlePurchasing(
        warrior->productID,
        [type, granted = std::move(granted)] {
            // Granting comes first, so the caller's callback runs after the save has been updated.
            Grant(type);
            if (granted) granted();
        },
        [failed = std::move(failed)](platform::Status, const QString&) {
            if (failed) failed();
        });
    return true;
}

bool GrantUnfinished() {
    bool any = false;
    for (const platform::PurchaseReceipt& receipt : platform::services().purchases().Unfinished())
        if (const RosterWarrior* warrior = WarriorOf(receipt.productId);
            warrior && platform::services().purchases().Finish(receipt.transactionId)) {
            Grant(warrior->type);
            any = true;
        }
    return any;
}

}  // namespace warrior_store
