#pragma once
// The two popups of a rewarded advertisement. The loading popup asks the advertising manager for the
// advertisement of whoever opened it; when none can be had it turns into a notice whose exit grants the
// reward all the same. The black popup, over the game-over screen, turns the outcome into the battle's
// reward, its coins tripled when the advertisement paid, and opens the chest.
#include "engine/runtime/controls.h"
#include "engine/time/routine.h"
#include "shell/base_screen.h"

class AdLoadingPopup : public BaseScreen {
public:
    bool rewardAdFailed = false;

    void ShowAdFailedPopup();
    void ExitPopup();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AskForAdvertisement();

    engine::Widget loadingParent{this, "loadingParent"};
    engine::Widget failedParent{this, "failedParent"};
    engine::Button deselectButton{this, "deselectButton"};
    engine::Button backButton{this, "backButton"};
    engine::Widget vuvuvavShine{this, "vuvuvavShine"};
};

class BlackPopup : public BaseScreen {
protected:
    void Start() override;
};

// The battle's reward after a rewarded advertisement: with `watched`, what the results credited is taken
// back and credited again with three times the coins, saved at once.
void CreditGameOverReward(bool watched);
