/*
 * Runs a local store in which each confirmed purchase passes from unfinished to finished.
 * Initialize must succeed first, as it brings the catalogue that Buy checks against. Buy asks
 * Refusal for a reason to say no, then Confirm shows the sheet and records the purchase before
 * replying. The game delivers the goods and calls Finish; whatever it has not finished is listed
 * by Unfinished, also after a restart. The records in backend.device are the only account of
 * purchases, and ownership is worked out from them each time.
 */
#include "platform/embedded/purchases.h"

namespace platform {
namespace {

// Each confirmed purchase is one key "purchase.<transaction>" holding "<state> <product>", written at once.
const QString prefix = QStringLiteral("purchase.");
// The trailing space is part of each state, so adding a product id gives a full record such as
// "unfinished coins".
const QString unfinished = QStringLiteral("unfinished "), finished = QStringLiteral("finished ");

QString Key(const QString& transactionId) {
    return prefix + transactionId;
}

QString ProductOf(const QString& record) {
    // Takes everything after the first space, so a product id that itself holds spaces comes back
    // whole.
    return record.section(' ', 1);
}

}  // namespace

void EmbeddedPurchases::Initialize(std::vector<Product> products, Completion<> done) {
    backend.Answer(Service::Purchases, "Initialize", std::move(done), [this, products]() -> Result<> {
        if (!backend.reachable) return Result<>::Failure(Backend::Unreachable());
        // The catalogue is replaced as a whole. When the store is unreachable, an earlier
        // catalogue and the ready flag stay as they were.
        catalogue = products;
        ready = true;
        return Result<>::Done();
    });
}

// The pointer leads into the catalogue, so it must not be kept past the next Initialize.
const Product* EmbeddedPurchases::Find(const QString& productId) const {
    for (const Product& product : catalogue)
        if (product.id == productId) return &product;
    return nullptr;
}

bool EmbeddedPurchases::Owns(const QString& productId) const {
    const Product* product = Find(productId);
    // Consumables are never owned, however often they were bought. Before Initialize the catalogue
    // is empty, so nothing counts as owned.
    if (!product || product->consumable) return false;
    // The state is not looked at: a purchase still unfinished already counts as owned.
    for (const QString& key : backend.device.Keys(prefix))
        if (ProductOf(backend.device.GetString(key)) == productId) return true;
    return false;
}

// Returns why a purchase cannot go ahead, or an empty string when it can.
QString EmbeddedPurchases::Refusal(const QString& productId) const {
    if (!ready) return QStringLiteral("the store is not ready");
    if (!backend.reachable) return Backend::Unreachable();
    if (!Find(productId)) return QStringLiteral("no product \"%1\"").arg(productId);
    if (Owns(productId)) return QStringLiteral("\"%1\" is already owned").arg(productId);
    // In effect this concerns consumables, as Owns has already caught the others. A consumable can
    // be bought again once its last purchase is finished.
    for (const PurchaseReceipt& receipt : Unfinished())
        if (receipt.productId == productId)
            return QStringLiteral("an earlier purchase of \"%1\" is still being delivered").arg(productId);
    return {};
}

void EmbeddedPurchases::Buy(const QString& productId, Completion<PurchaseReceipt> done) {
    backend.AskPlayer(Service::Purchases, "Buy", std::move(done),
                      [this, productId](const Completion<PurchaseReceipt>& reply) {
                          if (QString why = Refusal(productId); !why.isEmpty())
                              return reply(Result<PurchaseReceipt>::Failure(why));
                          // Find cannot give null here, because Refusal has just turned down
                          // unknown products.
                          Confirm(*Find(productId), reply);
                      });
}

void EmbeddedPurchases::Confirm(const Product& product, const Completion<PurchaseReceipt>& reply) {
    const Sheet sheet{QStringLiteral("Confirm purchase"),
                      QStringLiteral("%1 for %2.\n\nThis is the game's own store: no money is taken.")
                          .arg(product.title, product.price),
                      {},
                      {QStringLiteral("Buy"), QStringLiteral("Cancel")}};
    backend.presenter->ShowSheet(
        sheet, [this, watch = backend.lifetime.watch(), id = product.id, reply](int button) {
            if (!watch) return;
            if (button != 0) return reply(Result<PurchaseReceipt>::Cancel());
            // Recorded before the game hears of it, so that a stop in between still grants it at the next
            // start.
            const QString transaction = Backend::NewId(24);
            if (!backend.device.SetString(Key(transaction), unfinished + id))
                return reply(Result<PurchaseReceipt>::Failure(backend.device.error()));
            reply(Result<PurchaseReceipt>::Done({transaction, id}));
        });
}

bool EmbeddedPurchases::Finish(const QString& transactionId) {
    const QString record = backend.device.GetString(Key(transactionId));
    // Unknown transactions and ones already finished both give false, so a purchase is finished
    // only once.
    if (!record.startsWith(unfinished)) return false;
    return backend.device.SetString(Key(transactionId), finished + ProductOf(record));
}

std::vector<PurchaseReceipt> EmbeddedPurchases::Unfinished() const {
    std::vector<PurchaseReceipt> receipts;
    for (const QString& key : backend.device.Keys(prefix)) {
        const QString record = backend.device.GetString(key);
        // The key without its prefix is the transaction id: "purchase.ab12" gives "ab12", which is
        // what Finish expects.
        if (record.startsWith(unfinished)) receipts.push_back({key.mid(prefix.size()), ProductOf(record)});
    }
    return receipts;
}

}  // namespace platform
