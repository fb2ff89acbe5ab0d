// The wallet: its one write path, its file in both forms, its fallbacks and its purchases.
#include <QDir>
#include <QFile>

#include "core/dev_settings.h"
#include "live_ops_fixture.h"
#include "liveops/booster_manager.h"
#include "liveops/wallet_file.h"
#include "shell/model/data_manager.h"

namespace liveops_test {
namespace {

// DecodeWallet is not told which form it gets, so it must tell them apart from the bytes alone.
// The first-byte check pins the visible difference: the plain form opens with '{' and the
// scrambled one must not.
TEST(WalletFile, ReadsEitherFormWhateverTheFlag) {
    const QString key = "QorvandTelm";
    // The fields run re-roll, re-card, re-wind, coins. Four different values make a swap between
    // two fields show up.
    const BoosterCounts counts{2, 5, 1, 1234};
    for (bool scrambled : {false, true}) {
        const QByteArray file = EncodeWallet(counts, scrambled, key);
        EXPECT_EQ(file.startsWith('{'), !scrambled);
        EXPECT_EQ(DecodeWallet(file, key), counts) << scrambled;
    }
    // Applying the function twice with one key gives the text back, so the same call both
    // scrambles and unscrambles.
    EXPECT_EQ(EncrypDecrypt(EncrypDecrypt("any text at all", key), key), "any text at all");
    // No bytes, JSON cut off in the middle of a value, and valid JSON that is an array instead of
    // an object. Each must give an empty optional, not zero counts, so that damage is never taken
    // for an empty wallet.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("{\"coinCount\": "), QByteArray("[1, 2]")})
        EXPECT_FALSE(DecodeWallet(damaged, key).has_value()) << damaged.toStdString();
}

class Wallet : public LiveOpsTest {
protected:
    QString FilePath() const { return QDir(services->dataFolder()).filePath(BoosterManager::FileName); }
    // Opening with WriteOnly drops the old contents. A failed ASSERT here leaves only this helper;
    // the calling test runs on.
    void WriteFile(const QByteArray& data) {
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // Records the order of the four notifications.
    std::vector<std::string> Listen() {
        heard.clear();
        const auto listen = [this](EventList<>& event, const std::string& name) {
            // The test object and the event's own address form the pair under which the modify
            // test later unsubscribes.
            event.Subscribe(this, &event, [this, name] { heard.push_back(name); });
        };
        listen(wallet().updateRerollCounts, "reroll");
        listen(wallet().updateRewindCounts, "rewind");
        listen(wallet().updateRecardCounts, "recard");
        listen(wallet().updateCoinCounts, "coins");
        // The copy is taken at subscription. Later notifications reach only the member `heard`,
        // which is what the tests compare.
        return heard;
    }
    BoosterCounts Document() const { return DataManager::instance()->_saveData().boosterCounts; }
    std::vector<std::string> heard;
};

TEST_F(Wallet, FirstLaunchWritesTheInitialCountsBeforeAnyRead) {
    StorePlayer(Veteran());
    Open();
    const BoosterCounts initial = WalletSettings::Shipped().initialCounts;
    EXPECT_EQ(wallet().boosterCounts, initial);
    QFile file(FilePath());
    // The file is read directly, not through Load, whose fallbacks could hide that it was never
    // written.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(DecodeWallet(file.readAll(), "QorvandTelm"), initial);
    EXPECT_EQ(Document(), initial);
}

// Mind the two orders: the arguments go re-roll, re-card, re-wind, while the notifications come as
// reroll, rewind, recard.
struct ModifyCase {
    int reRoll, reCard, reWind, coins;
    bool doNotModify;
    std::vector<std::string> heard;
};

TEST_F(Wallet, ModifyRaisesEachChangedKindInItsOrderAndAlwaysWrites) {
    StorePlayer(Veteran());
    Open();
    // With doNotModify set, the second row's 2 re-rolls and 5 coins raise their notifications but
    // leave the counts alone. The last row shows that a negative change is announced as well.
    const ModifyCase cases[] = {
        {0, 0, 0, 0, false, {}},
        {2, 0, 0, 5, true, {"reroll", "coins"}},
        {1, 1, 1, 1, false, {"reroll", "rewind", "recard", "coins"}},
        {0, -1, 0, 0, false, {"recard"}},
    };
    for (const ModifyCase& c : cases) {
        Listen();
        const BoosterCounts before = wallet().boosterCounts;
        WriteFile("stale");
        wallet().ModifyBoosterCounts(c.reRoll, c.reCard, c.reWind, c.coins, c.doNotModify);
        EXPECT_EQ(heard, c.heard);
        const BoosterCounts expected =
            c.doNotModify ? before
                          : BoosterCounts{before.reRollCount + c.reRoll, before.reCardCount + c.reCard,
                                          before.reWindCount + c.reWind, before.coinCount + c.coins};
        EXPECT_EQ(wallet().boosterCounts, expected);
        EXPECT_EQ(Document(), expected);
        EXPECT_EQ(wallet().Load(), expected) << "the file was written";
        for (auto* event : {&wallet().updateRerollCounts, &wallet().updateRewindCounts,
                            &wallet().updateRecardCounts, &wallet().updateCoinCounts})
            event->Unsubscribe(this, event);
    }
}

// The balance is not clamped: 40 - 100 gives -60. The listener reads it from inside the callback,
// so the new count must be stored before the notification goes out.
TEST_F(Wallet, ADebitBeyondTheBalanceGoesNegativeAndListenersSeeIt) {
    StorePlayer(Veteran());
    Open();
    wallet().SetCoinCount(40);
    int seen = 0;
    wallet().updateCoinCounts.Subscribe(this, nullptr, [&] { seen = wallet().GetCoinCount(); });
    wallet().ModifyBoosterCounts(0, 0, 0, -100, false);
    EXPECT_EQ(seen, -60);
}

// The flag decides how the wallet is written, not how it is read.
TEST_F(Wallet, AScrambledWalletReadsBackAfterTheFlagIsOff) {
    StorePlayer(Veteran());
    Open();
    DevSettings::instance()->EncryptBoosterData = true;
    wallet().ModifyBoosterCounts(0, 0, 0, 77, false);
    const BoosterCounts saved = wallet().boosterCounts;
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().startsWith('{'));
    DevSettings::instance()->EncryptBoosterData = false;
    wallet().boosterCounts = {};
    EXPECT_EQ(wallet().Load(), saved);
}

TEST_F(Wallet, ADamagedFileIsSetAsideAndTheDocumentsWalletUsed) {
    StorePlayer(Veteran());
    Open();
    wallet().ModifyBoosterCounts(1, 2, 3, 400, false);
    const BoosterCounts saved = wallet().boosterCounts;
    // Both copies damaged: an empty file and a broken previous copy.
    WriteFile("");
    QFile previous(FilePath() + ".previous");
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("{broken");
    // Closing flushes the bytes to disk, so that Load meets the broken text and not an empty file.
    previous.close();
    wallet().boosterCounts = {};
    // Clearing the counts in memory does not touch the document, which still holds what
    // ModifyBoosterCounts stored.
    EXPECT_EQ(wallet().Load(), saved);
    const QStringList aside = QDir(services->dataFolder()).entryList({"boosterData.json*damaged*"});
    EXPECT_EQ(aside.size(), 2);
    EXPECT_EQ(wallet().Load(), saved) << "the file is whole again";
}

TEST_F(Wallet, WithNeitherFileNorDocumentTheInitialCountsServe) {
    // The file is spoiled before Open and no player is stored, so opening finds nothing to fall
    // back on but the shipped counts.
    WriteFile("not a wallet");
    Open();
    EXPECT_EQ(wallet().boosterCounts, WalletSettings::Shipped().initialCounts);
}

TEST_F(Wallet, BuyingABundleNeedsItsWholePrice) {
    StorePlayer(Veteran());
    Open();
    const int price = 300;  // the re-roll bundle of three
    for (int coins : {price, price - 1}) {
        wallet().boosterCounts = {0, 0, 0, coins};
        EXPECT_EQ(wallet().CanBuy(RewardName::REROLL), coins >= price);
        wallet().ConvertCoinsToBooster(3, 0, 0);
        const BoosterCounts expected =
            coins >= price ? BoosterCounts{3, 0, 0, 0} : BoosterCounts{0, 0, 0, coins};
        EXPECT_EQ(wallet().boosterCounts, expected);
        // The coins are set by assigning the field. In the second round Load must give 299 coins,
        // not the {3, 0, 0, 0} of the first, so a refused purchase is written too.
        EXPECT_EQ(wallet().Load(), expected);
    }
}

TEST_F(Wallet, ACloudWalletReplacesTheLocalOneAndRefreshesTheCounts) {
    StorePlayer(Veteran());
    Open();
    wallet().boosterCounts = {9, 9, 9, 9000};
    Listen();
    const BoosterCounts cloud{1, 0, 2, 100};
    wallet().ReplaceFromCloud(cloud);
    EXPECT_EQ(wallet().boosterCounts, cloud);
    // The re-card count drops from 9 to 0 without a "recard"; here the kinds heard are those whose
    // cloud count is not zero.
    EXPECT_EQ(heard, (std::vector<std::string>{"reroll", "rewind", "coins"}));
    EXPECT_EQ(wallet().Load(), cloud);
}

}  // namespace
}  // namespace liveops_test
