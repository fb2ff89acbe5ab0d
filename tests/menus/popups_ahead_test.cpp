// The heavy popups of the map are made ahead while it is idle: a tap that asks for one finds it whole in
// the same frame, as the copy that was waiting, answering taps as a fresh one does; a second asking gets a
// copy made again; and a match holds none of them.
#include "engine/runtime/made_ahead.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "liveops/shop/shop_screen.h"
#include "shell/hub_fixture.h"
#include "shell/user_interface.h"

namespace {

class PopupsAheadTest : public shell_test::HubTest {
protected:
    PopupsAheadTest() : savedScenes(engine::SceneList()) {
        engine::SetSceneList({{"Boot", "MenusLevelFixture"},
                              {"Splash", "MenusLevelFixture"},
                              {"Main", "MenusLevelFixture"},
                              {"Dandak", "MenusLevelFixture"}});
    }
    ~PopupsAheadTest() override {
        engine::SetCopyMakingBudget(10);
        engine::SetSceneList(savedScenes);
    }

    // A returning player on the map, once it has been idle long enough to make its popups.
    UserInterface& OpenMap() {
        PlayerSaveData model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.ftueClass.firstStartFtue = true;
        model._name = "Arvi";
        StorePlayer(model);
        scene = engine::Instantiate("MenusLiveFixture");
        game.Step(1.5);
        return *UserInterface::instance();
    }
    static PopupsAhead& Ahead() { return UserInterface::instance()->screenData.popupsAhead; }
    // What waits in the holders under the popup parent: each popup made ahead, with what it made for itself.
    std::vector<engine::Node> Waiting() const {
        std::vector<engine::Node> made;
        for (const engine::Node& holder : Holders())
            for (const engine::Node& root : holder.children()) made.push_back(root);
        return made;
    }
    std::vector<engine::Node> Holders() const {
        std::vector<engine::Node> holders;
        for (const engine::Node& child : scene.Find("popupParent").children())
            if (child.name() == "madeAhead") holders.push_back(child);
        return holders;
    }
    static bool Among(const std::vector<engine::Node>& nodes, const engine::Node& node) {
        return std::ranges::find(nodes, node) != nodes.end();
    }
    ShopScreen* Shop() const { return dynamic_cast<ShopScreen*>(OpenPopup(ScreenNames::ShopScreen)); }
    static int Cards() { return int(engine::FindAll<ShopBundleCard>().size()); }

    std::vector<engine::SceneInfo> savedScenes;
};

TEST_F(PopupsAheadTest, TheShopAskedIsTheCopyMadeAheadWholeInTheFrameOfTheTapAndASecondAskingIsTheSame) {
    OpenMap();
    ASSERT_TRUE(game.StepUntil([] { return Ahead().Ready(ScreenNames::ShopScreen); }, 5));
    const std::vector<engine::Node> waiting = Waiting();
    EXPECT_EQ(Cards(), 0) << "the cards made with it sleep";
    for (int asking = 1; asking <= 2; ++asking) {
        SCOPED_TRACE(asking);
        ASSERT_TRUE(game.Tap("coinBuy"));
        ShopScreen* shop = Shop();
        ASSERT_NE(shop, nullptr) << "there in the frame of the tap";
        EXPECT_EQ(Among(waiting, shop->node()), asking == 1) << "the first is the copy that waited";
        EXPECT_EQ(Cards(), 4) << "every bundle's card, at once";
        game.Step(1);
        EXPECT_TRUE(game.Find("shopBuy_starter"));
        ASSERT_TRUE(game.Tap("shopClose"));
        game.Step(1);
        EXPECT_EQ(Shop(), nullptr);
        EXPECT_EQ(Cards(), 0);
        // Made again while the map is idle, for the next asking.
        ASSERT_TRUE(game.StepUntil([] { return Ahead().Ready(ScreenNames::ShopScreen); }, 5));
    }
}

TEST_F(PopupsAheadTest, APopupAskedBeforeItsCopyIsMadeIsFinishedAtOnce) {
    engine::SetCopyMakingBudget(0);
    OpenMap();
    ASSERT_FALSE(Ahead().Ready(ScreenNames::ShopScreen));
    ASSERT_TRUE(game.Tap("coinBuy"));
    ASSERT_NE(Shop(), nullptr);
    EXPECT_EQ(Cards(), 4);
    engine::SetCopyMakingBudget(10);
    game.Step(1);
    EXPECT_TRUE(game.Tap("shopClose"));
}

TEST_F(PopupsAheadTest, NothingIsMadeWhileAPopupIsOpenAndAMatchHoldsNoCopy) {
    OpenMap();
    ASSERT_TRUE(game.StepUntil([] { return Ahead().Ready(ScreenNames::DailyRewardPopup); }, 10))
        << "the last in order";
    EXPECT_EQ(Holders().size(), 5u);
    ASSERT_TRUE(game.Tap("coinBuy"));
    game.Step(2);
    EXPECT_EQ(Holders().size(), 4u) << "the shop is not made again while it is open";
    ASSERT_TRUE(game.Tap("shopClose"));
    game.Step(1);
    engine::LoadScene(3, engine::LoadMode::Additive);
    game.Step(0.5);
    EXPECT_TRUE(Holders().empty());
    EXPECT_FALSE(Ahead().Ready(ScreenNames::ShopScreen));
}

}  // namespace
