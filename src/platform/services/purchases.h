#pragma once
// In-app purchases. A purchase completes only when the player confirms it, and reaches the game once; the
// game then finishes it, after granting. A purchase confirmed but not finished (the game stopped in between)
// is listed by Unfinished, so that it is granted at the next start, still once.
#include <QString>
#include <vector>

#include "platform/services/result.h"

namespace platform {

struct Product {
    QString id, title, price;
    bool consumable = true;
};

struct PurchaseReceipt {
    QString transactionId, productId;
};

class Purchases {
public:
    virtual ~Purchases() = default;
    virtual void Initialize(std::vector<Product> products, Completion<> done) = 0;
    virtual bool Ready() const = 0;
    virtual std::vector<Product> Products() const = 0;
    virtual void Buy(const QString& productId, Completion<PurchaseReceipt> done) = 0;
    // True the first time only.
    virtual bool Finish(const QString& transactionId) = 0;
    virtual std::vector<PurchaseReceipt> Unfinished() const = 0;
    // A non-consumable bought on this device.
    virtual bool Owns(const QString& productId) const = 0;
};

}  // namespace platform
