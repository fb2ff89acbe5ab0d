#pragma once
// The coin counter on the human's panel, on bonus levels. When a warrior collects a coin, coin icons fly
// from the warrior's place on the screen to the counter one after another, and the counter counts up to the
// new total. One coin shows as ten for each icon: the count is coins x icons x 10.
#include <QVector3D>
#include <functional>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"
#include "engine/time/routine.h"

class CoinCounter : public engine::Behaviour {
public:
    void UpdateCoinValue(int value, QVector3D position);
    void ReloadPreviousCoinsValue(int value);
    // The counter rises in the top view, where the board leaves more room above the player's panel.
    void PlaceForView(bool topView);
    // The player's panel shows the counter on bonus levels only.
    void ShowCounter(bool shown) const { canvasGroup.SetGroupAlpha(shown ? 1 : 0); }
    bool counterShown() const { return canvasGroup.groupAlpha() > 0; }

    int currentCoins = 0;
    float currentValue = 0;
    // Where a world point is seen on the canvas (the main camera's view); the counter itself without one.
    std::function<QVector3D(QVector3D)> worldToCanvas;
    // Where the match keeps its coin total (the cells manager's `totalCoinsCollected`).
    std::function<void(int)> storeTotal;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int shownPerCoin() const { return int(coinRectTransforms.size()) * 10; }
    void Show(float value);
    void Fly(size_t icon, QVector3D position);
    void CountTo(float target);
    engine::Routine CountUp(float target);

    engine::Group canvasGroup{this, "canvasGroup"};
    engine::Label currentCoinText{this, "currentCoinText"};
    engine::Widget hudCoinImage{this, "hudCoinImage"};
    engine::List<engine::Widget> coinRectTransforms{this, "coinRectTransforms"};
    engine::Widget coinAnimStartParent{this, "coinAnimStartParent"};
    engine::Widget coinAnimEndParent{this, "coinAnimEndParent"};
    engine::Camera mainCamera{this, "mainCamera", engine::optional};
    engine::Tuned<float> animStartDelay{this, "animStartDelay"};
    engine::Tuned<float> coinMoveDuration{this, "coinMoveDuration"};
    engine::Tuned<QString> coinCollectedClip{this, "coinCollectedClip"};
    engine::Tuned<QString> racketClip{this, "racketClip"};
    engine::Tuned<float> countDuration{this, "countDuration", 10.0f};
    engine::Tuned<float> topViewLift{this, "topViewLift"};
    engine::RoutineHandle counting;
};
