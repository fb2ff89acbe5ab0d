#pragma once
// The offer to remove advertisements for good: what goes (banners, the cards between matches) and what stays
// (the videos the player chooses to watch for a reward). Buying sets `removeAdsBought` once the store
// confirms; the popup then thanks the player and closes itself.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"

class RemoveAdsBuyPopup : public BaseScreen {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Buy();

    engine::Label priceText{this, "priceText"};
    engine::Label statusText{this, "statusText"};
    engine::Button buyButton{this, "buyButton"};
    engine::Button backButton{this, "backButton"};
    engine::Tuned<float> closeAfterPurchase{this, "closeAfterPurchase", 1.2f};
};
