// The shop, by taps on the embedded store's sheet: a bundle granted once and only on confirmation, however
// the purchase ends (cancelled, failed, offline, the shop closed early, the game stopped before the grant),
// the store's failed start and its retry, and the removal of advertisements.
#include <QQmlContext>
#include <QQuickItem>

#include "core/dev_settings.h"
#include "engine/runtime/templates.h"
#include "live_ops_fixture.h"
#include "liveops/booster_manager.h"
#include "liveops/live_ops_context.h"
#include "liveops/shop/shop_manager.h"
#include "liveops/shop/shop_screen.h"
#include "platform/services/faults.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

// Positions of the buttons on the store's sheet, as Answer expects them.
constexpr int Buy = 0, Cancel = 1;
// A small balance that is not zero, so a grant that replaced the purse instead of adding to it
// would show.
const BoosterCounts start{0, 0, 0, 100};
// The "warrior" row of the bundle table: 1200 coins, 3 re-rolls, 2 re-cards, 1 rewind.
const BoosterCounts afterWarrior{3, 2, 1, 1300};

class Shop : public LiveOpsTest {
protected:
    void SetUp() override {
        StorePlayer(Veteran());
        // Runs before Open so that a derived fixture can arrange faults that the store meets
        // during its very first start.
        BeforeOpen();
        Open();
        while (sheets().Waiting()) sheets().Answer(Cancel);  // the start-up's own questions
        // The purse is set after the start-up has settled, so nothing that happened while opening
        // can shift the expected balances.
        game.Step(0.1);
        wallet().boosterCounts = start;
    }
    virtual void BeforeOpen() {}
    platform::HeadlessPresenter& sheets() { return services->headlessPresenter(); }
    ShopManager& shop() { return *ShopManager::instance(); }
    ShopScreen* OpenShop() {
        hub().ShowPopup(ScreenNames::ShopScreen, {}, true);
        game.Step(1);
        for (BaseScreen* popup : hub().OpenPopups())
            if (auto* screen = dynamic_cast<ShopScreen*>(popup)) return screen;
        // Null if the shop did not come up. Tests that go on to use the screen assert the result
        // first.
        return nullptr;
    }
    // Taps the bundle's button and lets the store's sheet come up.
    void TapBuy(const QString& bundle) {
        // ASSERT_TRUE returns from this helper without a value, so the helper has to stay void.
        ASSERT_TRUE(game.Tap("shopBuy_" + bundle));
        game.Step(0.2);
    }
    // An element of the shop's template by its id.
    bool Visible(const char* id) {
        // The close button is the way into the template's context. If the shop is closed there is
        // no button, and every element counts as not visible.
        QQuickItem* close = game.Find("shopClose");
        auto* item = close ? qobject_cast<QQuickItem*>(qmlContext(close)->objectForName(id)) : nullptr;
        return item && item->isVisible();
    }
    // A new shop manager, as at the next start of the game.
    void RestartShop() {
        // The old manager is destroyed and given a step to go before its successor is created. The
        // services stay as they are, so purchases the store still holds carry over to the new
        // manager.
        shopNode.Destroy();
        game.Step(0.1);
        shopNode = engine::Instantiate("ShellManagersFixture");
        shopNode.Add<ShopManager>();
        game.Step(0.5);
    }
};

TEST_F(Shop, ListsEveryBundleOfTheTableWithItsPrice) {
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(shop().Ready());
    ASSERT_EQ(shop().bundles().size(), 4u);
    for (const char* id : {"starter", "warrior", "raider", "maharaja"})
        EXPECT_TRUE(game.Find(QString("shopBuy_") + id)) << id;
    EXPECT_EQ(game.Find("shopBuy_warrior")->property("label").toString(), "INR 99");
    // The removal of advertisements has a price in the store but is not a bundle, so it is not
    // among the four counted above.
    EXPECT_EQ(shop().PriceText("remove_ads"), "INR 149");
    EXPECT_FALSE(Visible("closedNotice"));
}

TEST_F(Shop, AConfirmedPurchaseGrantsTheBundleOnce) {
    ASSERT_TRUE(OpenShop());
    TapBuy("warrior");
    ASSERT_EQ(sheets().Waiting(), 1u);
    // The veil covers the shop for as long as the sheet waits for an answer, and it goes once the
    // purchase has ended.
    EXPECT_TRUE(Visible("busyVeil"));
    EXPECT_EQ(wallet().boosterCounts, start);  // nothing before the store confirms
    ASSERT_TRUE(sheets().Answer(Buy));
    game.Step(0.5);
    EXPECT_EQ(wallet().boosterCounts, afterWarrior);
    EXPECT_FALSE(Visible("busyVeil"));
    // The store must not hold the purchase as open after the grant. An unfinished one would be
    // granted again by the new manager that RestartShop creates.
    EXPECT_TRUE(services->purchases().Unfinished().empty());
    RestartShop();
    EXPECT_EQ(wallet().boosterCounts, afterWarrior);
}

// On the shortest screen too, the thanks for a purchase stays on its line between the purse and the first
// tablet, clear of the panel's frame.
TEST_F(Shop, TheThanksForAPurchaseFitsItsLineOnAShortScreen) {
    // Resized before the shop opens, so that it is laid out for the short screen from the
    // beginning.
    game.Resize(QSize(540, 960));
    game.Step(0.5);
    ASSERT_TRUE(OpenShop());
    TapBuy("warrior");
    ASSERT_TRUE(sheets().Answer(Buy));
    game.Step(0.5);
    QQuickItem* close = game.Find("shopClose");
    ASSERT_NE(close, nullptr);
    auto* status = qobject_cast<QQuickItem*>(qmlContext(close)->objectForName("statusText"));
    auto* list = qobject_cast<QQuickItem*>(qmlContext(close)->objectForName("list"));
    ASSERT_TRUE(status && list);
    // Makes sure the text being measured is the thanks. An empty line would pass all the size
    // checks that follow.
    ASSERT_TRUE(status->property("text").toString().startsWith("Thank you"));
    EXPECT_LE(status->property("contentHeight").toReal(), status->height())
        << "the thanks runs onto the list";
    EXPECT_LE(status->property("contentWidth").toReal(), status->width());
    // Status line and list may have different parents, so the box is brought into the coordinates
    // of the list's parent before its edges are compared with that parent's width.
    const QRectF box =
        status->mapRectToItem(list->parentItem(), QRectF(0, 0, status->width(), status->height()));
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.right(), list->parentItem()->width());
    EXPECT_LT(box.width(), list->parentItem()->width()) << "no margin to the frame";
}

TEST_F(Shop, APurchaseThatDoesNotCompleteGrantsNothing) {
    // arrange sets up the failure after the shop has opened, and sheetShown tells whether the
    // purchase gets as far as the store's sheet.
    struct Case {
        const char* name;
        std::function<void(platform::Services&)> arrange;
        int answer;
        bool sheetShown;
        QString status;
    };
    const std::vector<Case> cases = {
        {"cancelled", [](platform::Services&) {}, Cancel, true, ""},
        {"failed",
         [](platform::Services& s) {
             // The fault hits a single call of Buy, before the sheet appears. It is the one case
             // with a message, while cancelling and being offline leave the shop's status line
             // empty.
             s.faults().Set(platform::Service::Purchases, "Buy", platform::Fault::Fail, 1);
         },
         Buy, false, "The purchase did not go through. Nothing was charged."},
        {"offline", [](platform::Services& s) { s.SetReachable(false); }, Buy, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopScreen* screen = OpenShop();
        ASSERT_TRUE(screen);
        c.arrange(*services);
        TapBuy("starter");
        EXPECT_EQ(sheets().Waiting(), c.sheetShown ? 1u : 0u);
        if (c.sheetShown) sheets().Answer(c.answer);
        game.Step(0.5);
        EXPECT_EQ(wallet().boosterCounts, start);
        EXPECT_EQ(screen->StatusLine(), c.status);
        // The purchase has to count as over after a failure too, not just after a grant.
        EXPECT_FALSE(shop().Purchasing());
        // Connection, faults and popup are put back after every case, so the next one starts from
        // a working store and a newly opened shop.
        services->SetReachable(true);
        services->faults().Clear();
        hub().DestryPopup(screen, false, false, false);
        game.Step(0.5);
    }
}

TEST_F(Shop, ClosingTheShopEarlyStillGrantsWhatTheStoreConfirms) {
    ShopScreen* screen = OpenShop();
    TapBuy("raider");
    // Closes the shop while the sheet is still up. The grant belongs to the manager and not to the
    // screen, so the later confirmation still pays: 100 + 2800 = 2900 coins.
    hub().DestryPopup(screen, false, false, false);
    game.Step(0.5);
    ASSERT_TRUE(sheets().Answer(Buy));
    game.Step(0.5);
    EXPECT_EQ(wallet().boosterCounts, (BoosterCounts{5, 5, 2, 2900}));
}

TEST_F(Shop, APurchaseConfirmedAsTheGameStoppedIsGrantedOnceAtTheNextStart) {
    ASSERT_TRUE(OpenShop());
    TapBuy("starter");
    shopNode.Destroy();  // the game stops with the sheet up
    game.Step(0.1);
    ASSERT_TRUE(sheets().Answer(Buy));
    game.Step(0.5);
    // The store has confirmed, but no manager was there to grant the bundle. The purchase stays
    // unfinished, and that is what the next start picks up.
    EXPECT_EQ(wallet().boosterCounts, start);
    ASSERT_EQ(services->purchases().Unfinished().size(), 1u);
    // RestartShop would destroy the node first, but here it is already gone, so the new manager is
    // created directly.
    shopNode = engine::Instantiate("ShellManagersFixture");
    shopNode.Add<ShopManager>();
    game.Step(0.5);
    EXPECT_EQ(wallet().boosterCounts, (BoosterCounts{1, 1, 0, 600}));
    // A second start shows that the grant also finished the purchase. Otherwise the 600 coins
    // would grow by another 500.
    RestartShop();
    EXPECT_EQ(wallet().boosterCounts, (BoosterCounts{1, 1, 0, 600}));
}

class ShopClosed : public Shop {
    void BeforeOpen() override {
        // Two failures cover the start of the game and the first retry, so the second retry is the
        // one that succeeds.
        services->faults().Set(platform::Service::Purchases, "Initialize", platform::Fault::Fail, 2);
    }
};

TEST_F(ShopClosed, AFailedStartClosesTheShopUntilARetrySucceeds) {
    EXPECT_TRUE(hub().shopInitializeFailed);
    ShopScreen* screen = OpenShop();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Visible("closedNotice"));
    ASSERT_TRUE(game.Tap("shopRetry"));
    game.Step(0.5);
    EXPECT_TRUE(hub().shopInitializeFailed);
    // The retry keeps the shop open and says why it is still closed for business. The line is
    // emptied again once a retry succeeds.
    EXPECT_EQ(screen->StatusLine(), "The shop could not open. Try again in a moment.");
    ASSERT_TRUE(game.Tap("shopRetry"));
    game.Step(0.5);
    EXPECT_FALSE(hub().shopInitializeFailed);
    EXPECT_FALSE(Visible("closedNotice"));
    EXPECT_EQ(screen->StatusLine(), "");
}

TEST_F(Shop, RemovingAdsIsBoughtOnceAndComesBackWithTheStore) {
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(game.Tap("shopRemoveAds"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("removeAdsBuy"));
    game.Step(0.2);
    ASSERT_TRUE(sheets().Answer(Buy));
    game.Step(0.5);
    EXPECT_TRUE(model().removeAdsBought);
    game.Step(2);
    EXPECT_FALSE(game.Find("removeAdsBuy"));  // the popup closed itself
    EXPECT_EQ(game.Find("shopRemoveAds")->property("label").toString(), "Owned");
    // The button may be held back by either property, so the check fails only if it is both
    // interactable and live.
    EXPECT_FALSE(game.Find("shopRemoveAds")->property("interactable").toBool() &&
                 game.Find("shopRemoveAds")->property("live").toBool());
    // A player model that lost the flag gets it back from the store.
    liveops::ChangePlayer([](PlayerSaveData& m) { m.removeAdsBought = false; });
    RestartShop();
    EXPECT_TRUE(model().removeAdsBought);
}

TEST_F(Shop, ThePremiumEditionHasNoRemoveAdsOffer) {
    DevSettings::instance()->premiumVersion = true;
    ASSERT_TRUE(OpenShop());
    EXPECT_FALSE(Visible("removeAdsCard"));
    // The settings are a shared instance that outlasts this test, so the edition is set back for
    // whatever runs next.
    DevSettings::instance()->premiumVersion = false;
}

}  // namespace
}  // namespace liveops_test
