#include "roster/warrior_store.h"

#include "core/engagement_manager.h"
#include "platform/services.h"
#include "roster/roster_rules.h"
#include "roster/roster_table.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"

namespace warrior_store {
namespace {

std::vector<platform::Product> Products() {
    std::vector<platform::Product> products;
    for (const RosterWarrior& warrior : Roster().warriors)
        if (!warrior.productID.isEmpty())
            products.push_back({warrior.productID,
                                "Warrior " + profile::Sprites().GetWarriorName(warrior.type), warrior.price,
                                false});
    return products;
}

const RosterWarrior* WarriorOf(const QString& productId) {
    for (const RosterWarrior& warrior : Roster().warriors)
        if (warrior.productID == productId) return &warrior;
    return nullptr;
}

// The store needs its catalogue before the first purchase.
void WhenReady(std::function<void()> then) {
    auto& store = platform::services().purchases();
    if (store.Ready()) return then();
    store.Initialize(Products(), [then = std::move(then)](platform::Result<> result) {
        if (result.ok()) then();
    });
}

}  // namespace

void Grant(WarriorType type) {
    const RosterWarrior* warrior = Roster().Find(type);
    auto* hub = UserInterface::instance();
    if (!warrior || !hub) return;
    PlayerSaveData model = hub->playerSaveData();
    ApplyPurchase(model, type, warrior->freeSkins, buySleepWins);
    hub->SetPlayerSaveData(model);
    if (const QString event = UnlockEvent(type); !event.isEmpty())
        if (auto* analytics = EngagementManager::instance()) analytics->LogFirebaseAnalytics(event);
}

void Buy(WarriorType type, std::function<void()> granted) {
    const RosterWarrior* warrior = Roster().Find(type);
    if (!warrior || warrior->productID.isEmpty()) return;
    WhenReady([id = warrior->productID, type, granted = std::move(granted)] {
        platform::services().purchases().Buy(
            id, [type, granted](platform::Result<platform::PurchaseReceipt> result) {
                if (!result.ok()) return;
                Grant(type);
                platform::services().purchases().Finish(result.value.transactionId);
                if (granted) granted();
            });
    });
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
