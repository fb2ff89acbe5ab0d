/*
 * Turns the shop's settings, its bundle table and any extra products into the lists the shop sells
 * from. ReadShopBundles finds the columns by header once, then reads each row through them, and a
 * single bad row throws ShopTableError and so yields no list at all. ShopProducts joins the
 * bundles, the remove-ads offer and the extras, in that order.
 */
#include "liveops/shop/shop_catalogue.h"

#include "liveops/shipped_json.h"

ShopSettings ShopSettings::Shipped() {
    const QString name = QStringLiteral("liveops/shop.json");
    auto settings = ReadShippedRecord<ShopSettings>(name);
    // The remove-ads popup asks for its price and its purchase by this id, so an empty one stops
    // the load.
    if (settings.removeAds.id.isEmpty()) FailShippedData(name, "removeAds.id is empty");
    return settings;
}

namespace {

// The columns a bundle row is read from, by header name; the first header is the key's.
struct Columns {
    // Here -1 means that the header has not been found.
    qsizetype price = -1, coins = -1, rerolls = -1, recards = -1, rewinds = -1;
};

Columns FindColumns(const std::vector<QString>& headers) {
    Columns columns;
    // Counting starts at 1 to pass over the key. With headers id, price, coins, the price is field
    // 0 and the coins are field 1. Unknown headers are ignored, and a repeated one takes its last
    // position.
    for (size_t i = 1; i < headers.size(); ++i) {
        const QString name = headers[i].trimmed();
        const auto field = qsizetype(i) - 1;  // a row's fields follow its key
        if (name == "price") columns.price = field;
        if (name == "coins") columns.coins = field;
        if (name == "rerolls") columns.rerolls = field;
        if (name == "recards") columns.recards = field;
        if (name == "rewinds") columns.rewinds = field;
    }
    if (columns.price < 0 || columns.coins < 0 || columns.rerolls < 0 || columns.recards < 0 ||
        columns.rewinds < 0)
        throw ShopTableError(
            "the shop bundle table needs the columns price, coins, rerolls, recards and rewinds");
    return columns;
}

// Expects a column that FindColumns has found, so only the upper end is checked. Blank text, "1.5"
// and "-3" are all refused; "0" is accepted.
int Count(const QString& key, const std::vector<QString>& fields, qsizetype column) {
    if (column >= qsizetype(fields.size()))
        throw ShopTableError(QStringLiteral("shop bundle %1 has too few fields").arg(key).toStdString());
    bool ok = false;
    const int value = fields[size_t(column)].trimmed().toInt(&ok);
    if (!ok || value < 0)
        throw ShopTableError(
            QStringLiteral("shop bundle %1 has a count that is not a whole number").arg(key).toStdString());
    return value;
}

}  // namespace

std::vector<ShopBundle> ReadShopBundles(const std::vector<QString>& headers,
                                        const std::vector<std::pair<QString, std::vector<QString>>>& rows,
                                        const QString& currency) {
    const Columns columns = FindColumns(headers);
    std::vector<ShopBundle> bundles;
    for (const auto& [key, fields] : rows) {
        ShopBundle bundle;
        bundle.id = key.trimmed();
        // The counts are given by position, rerolls, recards, rewinds, coins, whatever order the
        // table's columns have.
        bundle.counts = {Count(key, fields, columns.rerolls), Count(key, fields, columns.recards),
                         Count(key, fields, columns.rewinds), Count(key, fields, columns.coins)};
        // A row too short to hold a price is treated like a blank price and refused below.
        QString price =
            columns.price < qsizetype(fields.size()) ? fields[size_t(columns.price)].trimmed() : QString();
        if (price.isEmpty())
            throw ShopTableError(QStringLiteral("shop bundle %1 has no price").arg(key).toStdString());
        bool numeric = false;
        price.toDouble(&numeric);
        // Only a bare number gets the currency: with "USD", "4.99" becomes "USD 4.99", while a
        // text that does not parse as a number is kept as written.
        bundle.price = numeric ? currency + " " + price : price;
        bundles.push_back(bundle);
    }
    return bundles;
}

std::vector<platform::Product> ShopProducts(const std::vector<ShopBundle>& bundles,
                                            const ShopSettings& settings,
                                            const std::vector<platform::Product>& extra) {
    std::vector<platform::Product> products;
    products.reserve(bundles.size() + extra.size());
    for (const ShopBundle& bundle : bundles)
        products.push_back(
            {bundle.id, QStringLiteral("%1 coins").arg(bundle.counts.coinCount), bundle.price, true});
    products.push_back({settings.removeAds.id, settings.removeAds.title, settings.removeAds.price, false});
    for (const platform::Product& item : extra) {
        // The search covers the extras already added too, so of several products with one id the
        // first stays, and a bundle or the remove-ads offer wins over an extra.
        const bool known = std::ranges::any_of(products, [&](const auto& p) { return p.id == item.id; });
        if (!known) products.push_back(item);
    }
    return products;
}
