/*
 * Keeps coin balances in the cloud database under an account id that is made on first need and
 * stored on the device. Initialize must be given the application key from the settings, or the
 * other public calls refuse, do nothing or report no login. DistributeCoins adds to a balance,
 * while GetBalance and the store's sheet both read through Balances. Currency names and pictures
 * come from the publisher settings and are joined to the rows when read.
 */
#include "platform/embedded/rewards_store.h"

namespace platform {
namespace {

const QString accountKey = QStringLiteral("rewards.account");
const QString loggedInKey = QStringLiteral("rewards.loggedIn");

}  // namespace

void EmbeddedRewardsStore::Initialize(const QString& applicationKey) {
    // A call with another key switches the store off again, even after a good one.
    initialised = applicationKey == settings.rewardsStore.applicationKey;
}

bool EmbeddedRewardsStore::IsLoggedIn() const {
    // The login is remembered on the device between runs, but counts only once Initialize has
    // accepted the key in this run.
    return initialised && backend.device.GetInt(loggedInKey) == 1;
}

QString EmbeddedRewardsStore::Account() {
    QString account = backend.device.GetString(accountKey);
    if (account.isEmpty()) {
        account = Backend::NewId(20);
        // An id that could not be stored is not used, since coins booked under it could not be
        // found again. Callers see an empty string as failure.
        if (!backend.device.SetString(accountKey, account)) return {};
    }
    return account;
}

const StoreCurrency* EmbeddedRewardsStore::Currency(const QString& id) const {
    for (const StoreCurrency& currency : settings.rewardsStore.currencies)
        if (currency.id == id) return &currency;
    return nullptr;
}

std::vector<CoinBalance> EmbeddedRewardsStore::Balances() {
    std::vector<CoinBalance> balances;
    // Calling Account() here means that even reading balances can create the account id.
    auto rows = backend.cloud.Query(
        "SELECT currency, amount FROM store_balances WHERE account = ?1 ORDER BY rowid", {Account()});
    // A failed query gives an empty list, the same as an account without coins.
    if (!rows) return balances;
    for (auto& row : *rows) {
        const StoreCurrency* currency = Currency(row[0].toString());
        // A currency no longer in the settings keeps its amount and id, but has an empty name and
        // picture.
        balances.push_back({row[0].toString(), currency ? currency->name : QString(),
                            currency ? currency->picture : QString(), row[1].toInt()});
    }
    return balances;
}

void EmbeddedRewardsStore::OpenStore() {
    if (!initialised) return;
    if (!backend.reachable) {
        backend.presenter->ShowToast(QStringLiteral("The offer zone needs a connection"));
        return;
    }
    QString text = QStringLiteral("Spend the coins you earned in battle on the offers of the day.");
    for (const CoinBalance& balance : Balances())
        text += QStringLiteral("\n%1: %2").arg(balance.name).arg(balance.amount);
    const bool loggedIn = IsLoggedIn();
    std::vector<QString> buttons = {QStringLiteral("Close")};
    // "Log in" goes in front, so button 0 means "Log in" for a logged-out player and "Close" for a
    // logged-in one.
    if (!loggedIn) buttons.insert(buttons.begin(), QStringLiteral("Log in"));
    backend.presenter->ShowSheet(
        {QStringLiteral("Offer zone"), text, QStringLiteral("art/ads/offer_zone"), buttons},
        [this, watch = backend.lifetime.watch(), loggedIn](int button) {
            // Uses the login state from when the sheet was built, because that decided which
            // button is number 0.
            if (watch && !loggedIn && button == 0) backend.device.SetInt(loggedInKey, 1);
        });
}

void EmbeddedRewardsStore::DistributeCoins(const QString& currencyId, int amount, Completion<> done) {
    backend.Answer(Service::RewardsStore, "DistributeCoins", std::move(done), [=, this]() -> Result<> {
        if (!initialised) return Result<>::Failure(QStringLiteral("the rewards store is not initialised"));
        if (!backend.reachable) return Result<>::Failure(Backend::Unreachable());
        if (!Currency(currencyId))
            return Result<>::Failure(QStringLiteral("unknown currency %1").arg(currencyId));
        // Zero is allowed and can create a balance of 0; only negative amounts are turned away.
        if (amount < 0) return Result<>::Failure(QStringLiteral("a negative amount cannot be distributed"));
        const QString account = Account();
        // Account() is empty only when the device store refused the new id, so that store's error
        // is the one to pass on.
        if (account.isEmpty()) return Result<>::Failure(backend.device.error());
        // The first gift of a currency inserts a row and later ones add to it: 30 and then 20
        // leave 50. The addition happens inside the one statement, so no balance is read
        // beforehand.
        if (!backend.cloud.Exec("INSERT INTO store_balances VALUES (?1, ?2, ?3) "
                                "ON CONFLICT DO UPDATE SET amount = amount + excluded.amount",
                                {account, currencyId, amount}))
            return Result<>::Failure(backend.cloud.error());
        return Result<>::Done();
    });
}

void EmbeddedRewardsStore::GetBalance(Completion<std::optional<std::vector<CoinBalance>>> done) {
    using Answer = Result<std::optional<std::vector<CoinBalance>>>;
    backend.Answer(Service::RewardsStore, "GetBalance", std::move(done), [this]() -> Answer {
        if (!initialised) return Answer::Failure(QStringLiteral("the rewards store is not initialised"));
        if (!backend.reachable) return Answer::Failure(Backend::Unreachable());
        std::vector<CoinBalance> balances = Balances();
        // An account with nothing to list is answered with nullopt, so a present list has at least
        // one entry.
        if (balances.empty()) return Answer::Done(std::nullopt);
        return Answer::Done(std::move(balances));
    });
}

}  // namespace platform
