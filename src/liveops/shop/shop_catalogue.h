#pragma once
// What the shop sells: the bundles of the shop bundle table (coins and boosters for money), the removal of
// advertisements, and items other folders add (the warriors sold in the shop). The table's header names the
// columns; a bundle row that is short, or whose counts are not whole numbers, fails the read with its key.
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/data/record.h"
#include "platform/services/purchases.h"
#include "shell/model/outside_records.h"

struct ShopBundle {
    QString id;
    QString price;  // the price text shown, "INR 49"
    BoosterCounts counts;
};

struct ShopProductSetting {
    QString id, title, price;
};
ENGINE_RECORD(ShopProductSetting, id, title, price)

struct ShopSettings {
    QString currency;
    ShopProductSetting removeAds;
    static ShopSettings Shipped();
};
ENGINE_RECORD(ShopSettings, currency, removeAds)

class ShopTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the parsed bundle table (header fields, then each key's remaining fields) into bundles, in table
// order. Prices without a currency get `currency` in front.
std::vector<ShopBundle> ReadShopBundles(const std::vector<QString>& headers,
                                        const std::vector<std::pair<QString, std::vector<QString>>>& rows,
                                        const QString& currency);
// The store's catalogue: the bundles (consumable), the removal (owned once), then the extra items.
std::vector<platform::Product> ShopProducts(const std::vector<ShopBundle>& bundles,
                                            const ShopSettings& settings,
                                            const std::vector<platform::Product>& extra);
