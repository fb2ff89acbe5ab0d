// The home screen's developer keys: nothing without their setting; with it, C adds coins with one
// notification a press, and P and R flip the daily reward's and the roulette's claims, saved each time.
#include "tools/home_developer_keys.h"
#include "core/dev_settings.h"
#include "engine/runtime/input.h"
#include "liveops/booster_manager.h"
#include "liveops/live_ops_fixture.h"
#include "liveops/roulette/zuzuvid_roulette_popup.h"
#include "shell/user_interface.h"

namespace {

class HomeKeys : public liveops_test::LiveOpsTest {
protected:
    void SetUp() override {
        StorePlayer(Veteran());
        Open();
        managers.Add<HomeDeveloperKeys>();
        wallet().updateCoinCounts.Subscribe(this, &HomeKeys::CountNotice);
    }
    void TearDown() override { wallet().updateCoinCounts.Unsubscribe(this, &HomeKeys::CountNotice); }
    void CountNotice() { ++notices; }
    void Press(int key) {
        engine::PressKey(key);
        game.Step(0.05);
    }
    // The claims as the save holds them, read afresh.
    PlayerSaveData Saved() const { return hub().playerSaveData(); }
    int notices = 0;
};

TEST_F(HomeKeys, DoNothingWithTheKeySettingOff) {
    const int coins = wallet().GetCoinCount();
    const bool daily = Saved().dailyRewardClaimed;
    Press(Qt::Key_C);
    Press(Qt::Key_P);
    EXPECT_EQ(wallet().GetCoinCount(), coins);
    EXPECT_EQ(Saved().dailyRewardClaimed, daily);
}

TEST_F(HomeKeys, AddCoinsAndFlipTheClaims) {
    DevSettings::instance()->KeyboardMapping = true;
    const int coins = wallet().GetCoinCount();
    for (int i = 0; i < 3; ++i) Press(Qt::Key_C);
    EXPECT_EQ(wallet().GetCoinCount(), coins + 3000);
    EXPECT_EQ(notices, 3);
    const PlayerSaveData before = Saved();
    Press(Qt::Key_P);
    EXPECT_NE(Saved().dailyRewardClaimed, before.dailyRewardClaimed);
    EXPECT_EQ(Saved().zuzuvidRouletteClaimed, before.zuzuvidRouletteClaimed);
    Press(Qt::Key_P);
    EXPECT_EQ(Saved().dailyRewardClaimed, before.dailyRewardClaimed);
    Press(Qt::Key_R);
    EXPECT_NE(Saved().zuzuvidRouletteClaimed, before.zuzuvidRouletteClaimed);
    DevSettings::instance()->KeyboardMapping = false;
}

// A digit spins the open prize wheel onto the first slot of its reward; with the wheel closed it does
// nothing.
TEST_F(HomeKeys, DigitsSpinTheOpenWheelOntoTheirReward) {
    using R = RouletteWheelRewards;
    DevSettings::instance()->KeyboardMapping = true;
    const PlayerSaveData before = Saved();
    Press(Qt::Key_7);
    EXPECT_TRUE(hub().OpenPopups().empty());
    EXPECT_EQ(Saved().zuzuvidRouletteSpinCount, before.zuzuvidRouletteSpinCount);
    for (const auto& [key, reward] : {std::pair{Qt::Key_7, R::coin1}, std::pair{Qt::Key_5, R::Rewind}}) {
        SCOPED_TRACE(key);
        hub().ShowPopup(ScreenNames::ZuzuvidRoulette, {}, true);
        game.Step(1);
        ASSERT_FALSE(hub().OpenPopups().empty());
        auto* wheel = dynamic_cast<ZuzuvidRoulettePopup*>(hub().OpenPopups().front());
        ASSERT_TRUE(wheel);
        Press(key);
        ASSERT_TRUE(wheel->Spinning());
        ASSERT_TRUE(game.StepUntil([&] { return !wheel->Spinning(); }, 30));
        EXPECT_EQ(wheel->SlotUnderPointer(), reward);
        game.StepUntil([&] { return hub().OpenPopups().empty(); }, 10);
    }
    DevSettings::instance()->KeyboardMapping = false;
}

}  // namespace
