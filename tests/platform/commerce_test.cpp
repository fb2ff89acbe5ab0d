/*
 * Runs the purchase, advertising and rewards-store services of a headless phone and checks what
 * the game is told and what is kept. A request hands over a completion from an Answer, and
 * Frames() then steps the engine by hand so that the completion can arrive. Presses on sheets are
 * either queued before the request or given while the sheet is up. The advertising and rewards
 * fixtures build on the purchase fixture, so they work on the same kind of phone. Restart()
 * replaces that phone but keeps its folder, so whatever survives it was read back from storage.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/core/clock.h"
#include "phone.h"
#include "platform/embedded/ads.h"
#include "platform/store/disk_faults.h"

namespace {

using namespace platform;
using platform::testing::Answer;
using platform::testing::Frames;

// Positions of the buttons on the purchase sheet, as passed to QueueAnswer.
constexpr int buy = 0, cancel = 1;

// The store is looked up through `phone` on each call, because Restart() destroys the old services
// and a kept reference would dangle.
struct CommerceTest : platform::testing::PhoneTest {
    Purchases& store() { return phone->services.purchases(); }

    // Needed again after every Restart(), since the new phone's store starts uninitialised. A
    // failed ASSERT here leaves only this helper, and the test that called it carries on.
    void OpenShop() {
        Answer<> ready;
        // The trailing false marks remove_ads as a product that stays owned; coins_500 takes the
        // default and can be bought repeatedly.
        store().Initialize(
            {{"coins_500", "500 coins", "₹ 89.00"}, {"remove_ads", "No advertisements", "₹ 249.00", false}},
            ready.Take());
        Frames();
        ASSERT_EQ(ready.status(), Status::Ok);
    }
    Answer<PurchaseReceipt> Buy(const char* product, std::optional<int> button) {
        // The press is queued first so that the sheet finds it waiting. Pass nullopt when the
        // purchase should end without anyone confirming it.
        if (button) phone->presenter().QueueAnswer(*button);
        Answer<PurchaseReceipt> bought;
        store().Buy(product, bought.Take());
        Frames();
        return bought;
    }
};

TEST_F(CommerceTest, APurchaseIsGrantedOnceAndOnlyWhenConfirmed) {
    OpenShop();
    auto cancelled = Buy("coins_500", cancel);
    EXPECT_EQ(cancelled.status(), Status::Cancelled);
    EXPECT_TRUE(store().Unfinished().empty());

    auto bought = Buy("coins_500", buy);
    ASSERT_EQ(bought.status(), Status::Ok);
    // Answer keeps only the latest result, so a completion delivered twice would show up in the
    // count alone.
    EXPECT_EQ(bought.calls, 1);
    // One sheet from the cancelled attempt and one from this one: answered sheets stay in the
    // list.
    ASSERT_EQ(phone->presenter().sheets.size(), 2u);
    EXPECT_TRUE(phone->presenter().sheets.back().text.contains("no money is taken"));
    EXPECT_TRUE(phone->presenter().sheets.back().text.contains("₹ 89.00"));

    // Until the game has granted it, the purchase stays owed, and is not sold a second time.
    const QString transaction = bought.result->value.transactionId;
    EXPECT_EQ(Buy("coins_500", buy).status(), Status::Failed);
    Restart();
    OpenShop();
    ASSERT_EQ(store().Unfinished().size(), 1u);
    EXPECT_EQ(store().Unfinished().front().productId, "coins_500");
    // Finishing settles the debt once. The second call finds nothing owed under that id and
    // returns false, and after that the same product can be sold again.
    EXPECT_TRUE(store().Finish(transaction));
    EXPECT_FALSE(store().Finish(transaction));
    EXPECT_TRUE(store().Unfinished().empty());
    EXPECT_EQ(Buy("coins_500", buy).status(), Status::Ok);
}

TEST_F(CommerceTest, ANonConsumableIsOwnedOnce) {
    OpenShop();
    auto bought = Buy("remove_ads", buy);
    ASSERT_EQ(bought.status(), Status::Ok);
    // Finishing ends the debt but not the ownership, which is what blocks the second purchase
    // below.
    store().Finish(bought.result->value.transactionId);
    EXPECT_TRUE(store().Owns("remove_ads"));
    EXPECT_FALSE(store().Owns("coins_500"));
    EXPECT_EQ(Buy("remove_ads", std::nullopt).status(), Status::Failed);
}

TEST_F(CommerceTest, AFailedStalledOrOfflinePurchaseGrantsNothing) {
    OpenShop();
    phone->services.faults().Set(Service::Purchases, "Buy", Fault::Fail, 1);
    EXPECT_EQ(Buy("coins_500", std::nullopt).status(), Status::Failed);

    phone->services.faults().Set(Service::Purchases, "Buy", Fault::Stall, 1);
    auto stalled = Buy("coins_500", std::nullopt);
    // Thirty frames of 1/60 s give the stalled call another half second in which it must stay
    // silent.
    Frames(30);
    // status() also reads Failed when no completion came, so arrived() is what tells a stall from
    // a failure.
    EXPECT_FALSE(stalled.arrived());
    EXPECT_EQ(phone->presenter().sheets.size(), 0u);

    phone->services.SetReachable(false);
    EXPECT_EQ(Buy("coins_500", std::nullopt).status(), Status::Failed);
    EXPECT_EQ(Buy("no_such_thing", std::nullopt).status(), Status::Failed);
    EXPECT_EQ(phone->presenter().sheets.size(), 0u);
    EXPECT_TRUE(store().Unfinished().empty());
}

TEST_F(CommerceTest, APurchaseWhoseRecordCannotBeStoredFails) {
    OpenShop();
    // The disk fills only after the shop has opened, so the failure falls on the purchase itself.
    // The player has confirmed, yet without a stored record there must be neither ownership nor a
    // debt. The faults are shared by the whole process and are cleared before anything else
    // writes.
    DiskFaults::Get().SetFull(true);
    auto refused = Buy("remove_ads", buy);
    DiskFaults::Get().Clear();
    EXPECT_EQ(refused.status(), Status::Failed);
    EXPECT_FALSE(store().Owns("remove_ads"));
    EXPECT_TRUE(store().Unfinished().empty());
}

// Records advertisement events in order of arrival. The callbacks keep a pointer to this object,
// so it must stay in place for as long as the advertisement can still report.
struct AdLog {
    std::vector<std::pair<std::string, int64_t>> events;  // name and frame
    AdEvents Listen() {
        auto note = [this](const char* name) {
            return [this, name] { events.emplace_back(name, engine::clock().Frame()); };
        };
        AdEvents e;
        e.opened = note("opened");
        e.earned = note("earned");
        e.closed = note("closed");
        e.loaded = note("loaded");
        // The two failure callbacks receive a message, which is dropped; only the event's name and
        // frame are kept.
        e.failedToShow = [this](const QString&) { events.emplace_back("failed", engine::clock().Frame()); };
        e.loadFailed = [this](const QString&) { events.emplace_back("loadFailed", engine::clock().Frame()); };
        return e;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& [name, frame] : events) names.push_back(name);
        return names;
    }
    // Gives the frame of the first event with that name, or -1 if it never came.
    int64_t FrameOf(const std::string& name) const {
        for (auto& [n, frame] : events)
            if (n == name) return frame;
        return -1;
    }
};

struct AdsTest : CommerceTest {
    Advertising& ads() { return phone->services.ads(); }
    AdId Load(AdFormat format) {
        Answer<AdId> loaded;
        ads().Load(format, "house/rewarded/1", loaded.Take());
        Frames();
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A failed load returns 0.
        EXPECT_EQ(loaded.status(), Status::Ok);
        return loaded.result ? loaded.result->value : 0;
    }
};

TEST_F(AdsTest, ARewardedCardWatchedToTheEndEarnsBeforeItCloses) {
    AdId ad = Load(AdFormat::Rewarded);
    ASSERT_TRUE(ads().CanShow(ad));
    AdLog log;
    ads().Show(ad, log.Listen());
    // Showing spends the advertisement at once, before any frame has run.
    EXPECT_FALSE(ads().CanShow(ad));
    Frames(1);
    EXPECT_EQ(log.Names(), std::vector<std::string>{"opened"});
    // Enough frames to watch the card through, plus one. A length of 5 seconds would give 5 * 60 +
    // 1 = 301 frames.
    Frames(int(EmbeddedAds::rewardedSeconds * 60) + 1);
    ASSERT_TRUE(phone->presenter().Answer(0));
    Frames(3);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"opened", "earned", "closed"}));
    // The reward comes exactly one frame before the close, so a game that reacts to the close
    // already knows of it.
    EXPECT_EQ(log.FrameOf("closed"), log.FrameOf("earned") + 1);
}

TEST_F(AdsTest, ACardClosedEarlyEarnsNothing) {
    for (int button : {0, 1, Presenter::Dismissed}) {
        // Each round needs a new advertisement, since showing one uses it up.
        AdId ad = Load(AdFormat::Rewarded);
        AdLog log;
        ads().Show(ad, log.Listen());
        Frames(2);
        ASSERT_TRUE(phone->presenter().Answer(button));
        Frames(3);
        EXPECT_EQ(log.Names(), (std::vector<std::string>{"opened", "closed"})) << button;
    }
}

TEST_F(AdsTest, AnAdvertisementThatCannotShowSaysSo) {
    AdId ad = Load(AdFormat::Interstitial);
    phone->services.faults().Set(Service::Ads, "Show", Fault::Fail, 1);
    AdLog failed;
    ads().Show(ad, failed.Listen());
    Frames();
    EXPECT_EQ(failed.Names(), std::vector<std::string>{"failed"});
    // Spent or destroyed advertisements fail too, and a destroyed one is silent afterwards.
    AdLog again;
    ads().Show(ad, again.Listen());
    Frames();
    EXPECT_EQ(again.Names(), std::vector<std::string>{"failed"});
    AdId other = Load(AdFormat::AppOpen);
    AdLog destroyed;
    ads().Show(other, destroyed.Listen());
    // Destroyed before a frame has run, so not even "opened" may be delivered.
    ads().Destroy(other);
    Frames(3);
    EXPECT_TRUE(destroyed.Names().empty());
    EXPECT_FALSE(ads().CanShow(other));
}

TEST_F(AdsTest, NothingLoadsOffline) {
    phone->services.SetReachable(false);
    Answer<AdId> loaded;
    ads().Load(AdFormat::Interstitial, "house/interstitial/1", loaded.Take());
    Frames();
    EXPECT_EQ(loaded.status(), Status::Failed);
    AdLog banner;
    // A banner can be created offline; only loading it needs the network, and the failure arrives
    // through its events.
    AdId id = ads().CreateBanner("house/banner/1", banner.Listen());
    ads().LoadBanner(id);
    Frames();
    EXPECT_EQ(banner.Names(), std::vector<std::string>{"loadFailed"});
    EXPECT_TRUE(phone->presenter().banners.empty());
}

TEST_F(AdsTest, ALoadedBannerShowsUntilHidden) {
    AdLog log;
    AdId banner = ads().CreateBanner("house/banner/jigsaw", log.Listen());
    ads().LoadBanner(banner);
    // Loading finishes on a later frame, not inside the call.
    EXPECT_TRUE(phone->presenter().banners.empty());
    Frames();
    EXPECT_EQ(log.Names(), std::vector<std::string>{"loaded"});
    ASSERT_EQ(phone->presenter().banners.size(), 1u);
    EXPECT_FALSE(phone->presenter().banners.front().second.title.isEmpty());
    // Hiding and showing take effect without a frame, and a hidden banner returns without being
    // loaded again.
    ads().HideBanner(banner);
    EXPECT_TRUE(phone->presenter().banners.empty());
    ads().ShowBanner(banner);
    EXPECT_EQ(phone->presenter().banners.size(), 1u);
    ads().Destroy(banner);
    EXPECT_TRUE(phone->presenter().banners.empty());
}

struct RewardsStoreTest : CommerceTest {
    RewardsStore& rewards() { return phone->services.rewardsStore(); }
    // The base fixture has already opened the phone when this is read. It is a copy, so it
    // outlives a Restart().
    const QString xp = phone->services.settings().rewardsStore.experienceCurrency;
    Status Distribute(int amount) {
        Answer<> done;
        rewards().DistributeCoins(xp, amount, done.Take());
        Frames();
        return done.status();
    }
    // An empty return normally means that the store answered Ok but has no balance yet, as before
    // the first coins.
    std::optional<std::vector<CoinBalance>> Balance() {
        Answer<std::optional<std::vector<CoinBalance>>> balance;
        rewards().GetBalance(balance.Take());
        Frames();
        EXPECT_EQ(balance.status(), Status::Ok);
        return balance.result ? balance.result->value : std::nullopt;
    }
};

TEST_F(RewardsStoreTest, CoinsAddUpInTheBalance) {
    EXPECT_EQ(Distribute(30), Status::Failed);  // not initialised
    rewards().Initialize(phone->services.settings().rewardsStore.applicationKey);
    EXPECT_FALSE(Balance());
    EXPECT_EQ(Distribute(30), Status::Ok);
    EXPECT_EQ(Distribute(0), Status::Ok);
    EXPECT_EQ(Distribute(20), Status::Ok);
    // A negative amount is refused and leaves the sum alone, while zero is accepted: 30 + 0 + 20 =
    // 50.
    EXPECT_EQ(Distribute(-5), Status::Failed);
    auto balance = Balance();
    ASSERT_TRUE(balance && balance->size() == 1);
    EXPECT_EQ(balance->front().id, xp);
    EXPECT_EQ(balance->front().amount, 50);
    EXPECT_FALSE(balance->front().name.isEmpty());

    phone->services.SetReachable(false);
    EXPECT_EQ(Distribute(10), Status::Failed);
    // Asked directly, because Balance() expects an Ok answer.
    Answer<std::optional<std::vector<CoinBalance>>> offline;
    rewards().GetBalance(offline.Take());
    Frames();
    EXPECT_EQ(offline.status(), Status::Failed);
}

TEST_F(RewardsStoreTest, AWrongKeyOrCurrencyIsRefused) {
    rewards().Initialize(QString(64, 'a'));
    EXPECT_EQ(Distribute(10), Status::Failed);
    rewards().Initialize(phone->services.settings().rewardsStore.applicationKey);
    Answer<> unknown;
    rewards().DistributeCoins("00000000-0000-0000-0000-000000000000", 10, unknown.Take());
    Frames();
    EXPECT_EQ(unknown.status(), Status::Failed);
}

TEST_F(RewardsStoreTest, LoggingInThroughTheStoreSticks) {
    rewards().Initialize(phone->services.settings().rewardsStore.applicationKey);
    EXPECT_FALSE(rewards().IsLoggedIn());
    phone->presenter().QueueAnswer(0);
    rewards().OpenStore();
    // The sheet is up as soon as OpenStore returns, with no frame in between.
    ASSERT_EQ(phone->presenter().sheets.size(), 1u);
    EXPECT_EQ(phone->presenter().sheets.front().buttons.front(), "Log in");
    Restart();
    rewards().Initialize(phone->services.settings().rewardsStore.applicationKey);
    EXPECT_TRUE(rewards().IsLoggedIn());
}

}  // namespace
