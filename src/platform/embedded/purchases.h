#pragma once
// The embedded store: buying shows a confirmation sheet that says no money is taken. Confirmed purchases
// are kept in the data folder until the game finishes them.
#include "platform/embedded/backend.h"
#include "platform/services/purchases.h"

namespace platform {

class EmbeddedPurchases : public Purchases {
public:
    explicit EmbeddedPurchases(Backend& backend) : backend(backend) {}
    void Initialize(std::vector<Product> products, Completion<> done) override;
    bool Ready() const override { return ready; }
    std::vector<Product> Products() const override { return catalogue; }
    void Buy(const QString& productId, Completion<PurchaseReceipt> done) override;
    bool Finish(const QString& transactionId) override;
    std::vector<PurchaseReceipt> Unfinished() const override;
    bool Owns(const QString& productId) const override;

private:
    const Product* Find(const QString& productId) const;
    QString Refusal(const QString& productId) const;
    void Confirm(const Product& product, const Completion<PurchaseReceipt>& done);

    Backend& backend;
    std::vector<Product> catalogue;
    bool ready = false;
};

}  // namespace platform
