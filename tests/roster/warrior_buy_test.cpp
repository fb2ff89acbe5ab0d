// A warrior sold in the shop, bought by taps through the store's confirmation: granted once with its free
// skins and its rest-free wins, or nothing at all when the purchase is cancelled.
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "liveops/shop/shop_manager.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "roster/choose_warrior.h"
#include "roster/roster_fixture.h"
#include "roster/warrior_buy_popup.h"
#include "shell/user_interface.h"
#include "support/shine.h"

namespace {

using Model = PlayerSaveData;

class WarriorPurchase : public roster_test::RosterTest {
protected:
    // Leaves Black selected but not bought, with 30 wins and no coins. The checks are EXPECT
    // because gtest's ASSERT returns without a value and cannot be used in a function that returns
    // a pointer; callers assert on the result instead.
    ChooseWarrior* OpenOnZuzuvid() {
        EXPECT_NE(Open(Veteran(30), 0, ScreenNames::ChooseWarrior), nullptr);
        EXPECT_TRUE(game.Tap("chevronRight"));
        game.Step(0.6);
        EXPECT_TRUE(game.Tap("warriorBlack"));
        game.Step(0.5);
        return dynamic_cast<ChooseWarrior*>(Shown(ScreenNames::ChooseWarrior));
    }
};

TEST_F(WarriorPurchase, AConfirmedPurchaseGrantsTheWarriorAndItsSkinsOnce) {
    ChooseWarrior* screen = OpenOnZuzuvid();
    ASSERT_NE(screen, nullptr);
    // Black can be selected before it is bought, but not started with. The same screen object is
    // asked again after the grant, which shows that it need not be reopened.
    EXPECT_FALSE(screen->startAllowed());
    ASSERT_TRUE(game.Tap("warriorPurchase"));
    game.Step(1);
    ASSERT_NE(OpenPopup(ScreenNames::WarriorBuyPopup), nullptr);
    EXPECT_TRUE(game.Find("Volcano dice, Fire weapon, RedStone castle"));
    game.Step(0.5);
    EXPECT_GT(test::ShineOf(game.Find("warriorBuy")), 0);
    // The warriors joined the shop's catalogue without pushing its own items out.
    std::vector<QString> sold;
    for (const platform::Product& product : services->purchases().Products()) sold.push_back(product.id);
    EXPECT_NE(std::ranges::find(sold, "warrior_zuzuvid"), sold.end());
    EXPECT_NE(std::ranges::find(sold, ShopManager::instance()->settings().removeAds.id), sold.end());
    // The helper opened the screen with 0 coins, so the purchase also has to work with an empty
    // wallet.
    const int coins = Coins();
    ASSERT_TRUE(game.Tap("warriorBuy"));
    // No step runs between the two taps, so the second arrives while the first purchase is still
    // under way. Its result is not checked, since only a single confirmation matters.
    game.Tap("warriorBuy");
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("Buy"));  // the store's confirmation
    game.Step(0.5);
    EXPECT_FALSE(game.Find("Buy")) << "one purchase, one confirmation";
    game.Step(3);
    // Saved returns a copy, which has to stay in a local: `record` points into it and would dangle
    // if the copy were a temporary.
    Model saved = Saved();
    const auto* record = saved.FindWarrior(WarriorType::Black);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isUnlocked);
    EXPECT_EQ(record->tempUnlockWins, 2);
    EXPECT_EQ(saved.skinCollections.selectedDiceSkin, DiceType::Volcano);
    EXPECT_EQ(saved.skinCollections.selectedWeaponSkin, WeaponType::Fire);
    EXPECT_EQ(saved.skinCollections.selectedCastleSkin, CastleSkinType::RedStone);
    EXPECT_EQ(Coins(), coins) << "the store takes the price, not the wallet";
    EXPECT_TRUE(screen->startAllowed());
    game.Step(0.5);  // Continue shines once it shows
    EXPECT_GT(test::ShineOf(game.Find("warriorBuyContinue")), 0);
    ASSERT_TRUE(game.Tap("warriorBuyContinue"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::WarriorBuyPopup), nullptr);
    ASSERT_TRUE(game.Tap("warriorStart"));
    game.Step(1);
    // The choice leaves the screen through this static member, so it is checked along with the
    // switch to Loading.
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::Black);
    EXPECT_NE(Shown(ScreenNames::Loading), nullptr);
}

TEST_F(WarriorPurchase, ACancelledPurchaseGrantsNothing) {
    ASSERT_NE(OpenOnZuzuvid(), nullptr);
    ASSERT_TRUE(game.Tap("warriorPurchase"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("warriorBuy"));
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("Cancel"));
    game.Step(1);
    // A cancelled purchase leaves no record at all, not merely a locked one.
    EXPECT_EQ(Saved().FindWarrior(WarriorType::Black), nullptr);
    EXPECT_EQ(Saved().skinCollections.selectedDiceSkin, DiceType::Marble);
    // Cancel closes the store's confirmation alone. The offer stays open until the player goes
    // back.
    EXPECT_NE(OpenPopup(ScreenNames::WarriorBuyPopup), nullptr);
    ASSERT_TRUE(game.Tap("warriorBuyBack"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::WarriorBuyPopup), nullptr);
}

// The coin balance leads to the shop; while the shop could not start, it starts it again and stays.
TEST_F(WarriorPurchase, TheCoinBalanceOpensTheShopOrRetriesItsStart) {
    ASSERT_NE(OpenOnZuzuvid(), nullptr);
    ASSERT_TRUE(game.Tap("warriorPurchase"));
    game.Step(1);
    auto* hub = UserInterface::instance();
    // Both flags are set by hand to stand for a shop whose start failed and may be tried again.
    hub->shopInitializeFailed = true;
    hub->canAttemptReIntialize = true;
    ASSERT_TRUE(game.Tap("warriorBuyCoins"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::ShopScreen), nullptr);
    EXPECT_NE(OpenPopup(ScreenNames::WarriorBuyPopup), nullptr);
    EXPECT_FALSE(hub->shopInitializeFailed) << "the retry started the shop again";
    // The same button now takes the other path: the first tap was spent on the retry, and with the
    // failure flag cleared this one opens the shop.
    ASSERT_TRUE(game.Tap("warriorBuyCoins"));
    game.Step(1);
    EXPECT_NE(OpenPopup(ScreenNames::ShopScreen), nullptr);
    EXPECT_EQ(OpenPopup(ScreenNames::WarriorBuyPopup), nullptr) << "the shop takes the offer's place";
}

// The game stopped between the store's confirmation and the grant: the next visit grants it, once.
TEST_F(WarriorPurchase, APurchaseConfirmedButNotGrantedIsGrantedOnTheNextVisit) {
    ASSERT_NE(OpenOnZuzuvid(), nullptr);
    auto& store = services->purchases();
    // The purchase callback writes to this by reference after the Buy tap further down, so it has
    // to live as long as the test.
    bool confirmed = false;
    // Buying straight from the store service bypasses the popup and its grant, which leaves a
    // confirmed purchase that the player's model knows nothing about.
    store.Initialize(
        {{"warrior_zuzuvid", "Warrior Zuzuvid", "INR 249", false}}, [&](const platform::Result<>& ready) {
            ASSERT_TRUE(ready.ok());
            store.Buy("warrior_zuzuvid",
                      [&](const platform::Result<platform::PurchaseReceipt>& r) { confirmed = r.ok(); });
        });
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("Buy"));
    game.Step(0.5);
    // An ASSERT inside the lambda above leaves only the lambda, so this check is what stops the
    // test when the store was not ready.
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(Saved().FindWarrior(WarriorType::Black), nullptr);

    // The warrior choice is already showing, and the waiting purchase is picked up on a visit, so
    // the test has to leave and come back.
    UserInterface::instance()->SwitchScreen(ScreenNames::LevelRoadScreen);
    game.Step(1);
    UserInterface::instance()->SwitchScreen(ScreenNames::ChooseWarrior);
    game.Step(1);
    Model saved = Saved();
    ASSERT_NE(saved.FindWarrior(WarriorType::Black), nullptr);
    EXPECT_TRUE(saved.FindWarrior(WarriorType::Black)->isUnlocked);
    // The grant must also finish the purchase with the store, or it would still be waiting on a
    // later visit.
    EXPECT_TRUE(store.Unfinished().empty());
}

TEST_F(WarriorPurchase, ComingBackToTheWarriorChoiceMeansNoMatchIsUnderWay) {
    ASSERT_NE(OpenOnZuzuvid(), nullptr);
    UserInterface::instance()->isGameStarted = true;  // as an aborted start leaves it
    // The flag was set while the warrior choice was showing, so only leaving and entering again
    // puts the reset to the test.
    UserInterface::instance()->SwitchScreen(ScreenNames::LevelRoadScreen);
    game.Step(1);
    UserInterface::instance()->SwitchScreen(ScreenNames::ChooseWarrior);
    game.Step(1);
    EXPECT_FALSE(UserInterface::instance()->isGameStarted);
}

}  // namespace
