#pragma once
// Buying a hint of a puzzle mode for coins. The asking mode opens the popup with a `HintData` (the price
// and the asking screen); a purchase debits the coins and then raises that mode's hint event, once. Whether
// the coins suffice is judged when the popup opens. The popup knows nothing of what a hint does.
#include <QMetaType>

#include "core/shared_enums.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"

struct HintData {
    int currentPrice = 0;
    ScreenNames currenScreen = ScreenNames::None;
    HintData() = default;
    HintData(int currentPrice, ScreenNames currenScreen)
        : currentPrice(currentPrice), currenScreen(currenScreen) {}
};
Q_DECLARE_METATYPE(HintData)

class HintBuyPopup : public BaseScreen {
public:
    void CloseHintPopup();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetupButtons();
    void Purchase();
    void NotEnoughCoins();

    engine::Button hintBuyButton{this, "hintBuyButton"};
    engine::ShaderValues shineMat{this, "shineMat"};
    engine::Button backButton{this, "backButton"};
    engine::Label coinCount{this, "coinCount"};
    engine::Label price{this, "price"};
    engine::Label notEnoughCoins{this, "notEnoughCoins"};
    engine::Tuned<QString> pebbleSfx{this, "pebbleSfx", "sound/ui/denied"};
    HintData data;
    bool bought = false;
};
