#pragma once
// The shop: the coin and booster bundles of the bundle table, each bought for money through the store, and
// the door to removing advertisements. While the store has not started, the shop says so and offers a retry;
// while a purchase waits for the store, the shop is veiled; its outcome is told in one line.
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "liveops/shop/shop_catalogue.h"
#include "shell/base_screen.h"

class ShopBundleCard : public engine::Behaviour {
public:
    // `heap` (1 to 4) picks the picture of the coins.
    void Show(const ShopBundle& bundle, int heap, std::function<void()> buy);
    void SetInteractable(bool on) const { buyButton.SetInteractable(on); }

private:
    engine::Widget card{this, "card"};
    engine::Button buyButton{this, "buyButton"};
};

class ShopScreen : public BaseScreen {
public:
    // The line that tells the outcome of the last purchase or start.
    QString StatusLine() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildCards();
    void Refresh();
    void UpdateCoins();
    void Buy(const QString& productId);
    void Retry();
    void SayStatus(const QString& text);

    engine::Label coinCount{this, "coinCount"};
    engine::Widget contentColumn{this, "contentColumn"};
    engine::TemplateRef cardTemplate{this, "cardTemplate"};
    engine::Label statusText{this, "statusText"};
    engine::Widget closedNotice{this, "closedNotice"};
    engine::Button retryButton{this, "retryButton"};
    engine::Widget busyVeil{this, "busyVeil"};
    engine::Widget removeAdsCard{this, "removeAdsCard"};
    engine::Button removeAdsButton{this, "removeAdsButton"};
    engine::Button backButton{this, "backButton"};
    engine::Particles coinBurst{this, "coinBurst"};
    engine::Tuned<QString> purchaseClip{this, "purchaseClip", "sound/rewards/buy"};

    std::vector<ShopBundleCard*> cards;
    bool retrying = false;
};
