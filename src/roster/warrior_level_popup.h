#pragma once
// The level popup of the warrior the warrior choice acts on: its portrait and level, with the offer of one
// level for coins when its wins have earned more, or the blackboard of the wins each level needs. A bought
// level plays a celebration; closing then rebuilds the warrior's cards on the warrior choice.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"

class WarriorLevelPopup : public BaseScreen {
public:
    void SwitchDisplay();
    void CloseWarriorLevelPopup();
    bool offersLevelUp() const { return offered; }
    bool bought() const { return isBought; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowBlackboard(int level, int wins);
    void SetupBuyPopup();
    void LevelUp();
    void PlayBuyAnim(int level);
    void UpdateCoins();

    engine::Label warriorName{this, "warriorName"};
    engine::Picture warriorImage{this, "warriorImage"};
    engine::Group warriorLevelParent{this, "warriorLevelParent"};
    engine::Label warriorLevelText{this, "warriorLevelText"};
    engine::Group blackboardParent{this, "blackboardParent"};
    engine::List<engine::Label> rowTexts{this, "rowTexts"};
    engine::Label currentWins{this, "currentWins"};
    engine::Widget coinBalanceParent{this, "coinBalanceParent"};
    engine::Label coinCount{this, "coinCount"};
    engine::Button warriorBuyButton{this, "warriorBuyButton"};
    engine::Button continueButton{this, "continueButton"};
    engine::ShaderValues buyShineMat{this, "buyShineMat"}, continueShineMat{this, "continueShineMat"};
    engine::Button switchButton{this, "switchButton"};
    engine::Button backButton{this, "backButton"};
    engine::Particles doneSparkleVfx{this, "doneSparkleVfx"};

    WarriorType warrior = WarriorType::NA;
    int displayState = 1;  // 1: the picture, 0: the blackboard
    int price = 0;
    bool offered = false, isBought = false;
};
