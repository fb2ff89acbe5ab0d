#pragma once
// The purchase of a warrior sold in the shop: its chained portrait, the skins that come with it, the shop's
// price and the coins. The buy button hands the warrior's item to the store; once the store confirms it,
// the warrior is granted, the roster refreshed and the chains fall away.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"

class WarriorBuyPopup : public BaseScreen {
public:
    void Purchase();
    // The coin balance's way to the shop; a shop that could not start is started again instead.
    void OpenShop();
    void CloseWarriorBuyPopup();
    bool granted() const { return isGranted; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnGranted();
    void PlayBuyAnim();
    void UpdateCoins();

    engine::Label nameImage{this, "nameImage"};
    engine::Picture unlockedImage{this, "unlockedImage"};
    engine::Widget lockedImage{this, "lockedImage"};
    engine::Widget chainImage{this, "chainImage"};
    engine::Widget freeSkinImage{this, "freeSkinImage"};
    engine::Label freeSkinText{this, "freeSkinText"};
    engine::Group warriorLevelParent{this, "warriorLevelParent"};
    engine::Label warriorLevelText{this, "warriorLevelText"};
    engine::Widget coinBalanceParent{this, "coinBalanceParent"};
    engine::Label coinCount{this, "coinCount"};
    engine::Button warriorBuyButton{this, "warriorBuyButton"};
    engine::Button continueButton{this, "continueButton"};
    engine::ShaderValues buyShineMat{this, "buyShineMat"}, continueShineMat{this, "continueShineMat"};
    engine::Button coinBalanceButton{this, "coinBalanceButton"};
    engine::Button backButton{this, "backButton"};
    engine::Particles doneSparkleVfx{this, "doneSparkleVfx"};

    WarriorType warrior = WarriorType::NA;
    bool purchasing = false, isGranted = false;
};
