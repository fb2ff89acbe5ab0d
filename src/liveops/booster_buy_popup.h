#pragma once
// The popup that sells one bundle of one booster for coins. Whether the coins suffice is judged once, when
// it opens: the buy button then buys (and the popup goes half a second later), or is grey and only blinks
// that coins are short. While it is open the game runs at the default speed.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "liveops/rewards_so.h"
#include "shell/base_screen.h"

class BoosterBuyPopup : public BaseScreen {
public:
    void UpdateCoinAmt();
    void CloseBoosterPopup();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowKind(const RewardsSO& kind);
    void Purchase();
    void NotEnoughCoins();
    void FlyToCounter(const RewardsSO& kind) const;
    void StartShine();

    engine::Picture boosterImage{this, "boosterImage"};
    engine::Picture boosterSecondaryImage{this, "boosterSecondaryImage"};
    engine::Label boosterName{this, "boosterName"};
    engine::Label boosterDescription{this, "boosterDescription"};
    engine::Label boosterPriceText{this, "boosterPriceText"};
    engine::Label bundleCount{this, "bundleCount"};
    engine::Label coinCount{this, "coinCount"};
    engine::Button boosterBuyButton{this, "boosterBuyButton"};
    engine::Button backButton{this, "backButton"};
    engine::ShaderValues shineMat{this, "shineMat"};
    engine::Group fadeOutCanvas{this, "fadeOutCanvas"};
    engine::Label notEnoughCoinsTextMesh{this, "notEnoughCoinsTextMesh"};
    engine::Tuned<float> fadeOutDuration{this, "fadeOutDuration", 0.3f};
    engine::Tuned<QString> pebbleSfx{this, "pebbleSfx", "sound/ui/denied"};

    const RewardsSO* currentReward = nullptr;
    float currentTimeScale = 1;
    bool bought = false;
};
