#pragma once
// The shop's link to the platform's store. It starts the store with the catalogue (the bundle table, the
// removal of advertisements, the items other folders add), grants a purchase once and only when the store
// confirms it, and at start-up grants what the store confirmed before the game last stopped. A failed start
// sets the hub's `shopInitializeFailed`; shop buttons then run `TryInitializeIAP` instead of opening the
// shop.
#include <QString>
#include <functional>
#include <vector>

#include "core/event_list.h"
#include "core/singleton.h"
#include "engine/time/routine.h"
#include "liveops/shop/shop_catalogue.h"
#include "platform/services/result.h"

class ShopManager : public SingletonBaseClass<ShopManager> {
public:
    using Failure = std::function<void(platform::Status, const QString& why)>;

    const std::vector<ShopBundle>& bundles() const { return shopBundles; }
    const ShopSettings& settings() const { return shopSettings; }
    const ShopBundle* Bundle(const QString& productId) const;
    // The price text of an item, empty when the store does not sell it.
    QString PriceText(const QString& productId) const;
    bool Ready() const;
    bool Purchasing() const { return pending; }

    // Items sold through the shop by other folders (the warriors); a store already started that lacks one
    // starts again with them.
    void AddItems(const std::vector<platform::Product>& items);
    // Starts the store; the outcome lands in the hub's flags and raises `updateShop`.
    void InitializeIAP();
    // The retry of a failed start, run on the caller: waits until an attempt is allowed, then starts again.
    static engine::Routine TryInitializeIAP();
    // Buys the item; `completed` runs once, after the item is granted, when the store confirms the purchase.
    // A purchase that fails or is cancelled runs `failed` instead. One purchase at a time.
    void HandlePurchasing(const QString& productId, std::function<void()> completed, Failure failed = {});

    // Raised when the store's state or a purchase changed.
    EventList<> updateShop;

protected:
    void Awake() override;
    void Start() override;

private:
    void Started(const platform::Result<>& result);
    // Grants the shop's own items; an item of another folder is its caller's to grant.
    void Grant(const QString& productId);
    void GrantUnfinished();
    void RestoreRemoveAds();
    bool LacksExtraItems() const;

    ShopSettings shopSettings;
    std::vector<ShopBundle> shopBundles;
    std::vector<platform::Product> extraItems;
    bool pending = false, starting = false, addedWhileStarting = false;
};
