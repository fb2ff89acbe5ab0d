#include "presentation/hud/fan_layout.h"

#include <cmath>
#include <numbers>

#include "core/event_manager.h"
#include "engine/time/tween.h"
#include "presentation/hud/power_slot.h"

ENGINE_BEHAVIOUR(FanLayoutGroup);

namespace {

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// The heights of the inner cards: each rises by the step's share of its left neighbour's tilt, and the
// right half mirrors the left; an odd hand's middle card rises by half a step more.
void RaiseInnerCards(FanPlaces& fan, float H) {
    const int n = int(fan.positions.size());
    const int h = n / 2;
    auto rise = [&](int i) { return std::abs(H * std::tan(Radians(fan.tilts[size_t(i)]))); };
    for (int i = 1; i <= h && i < n; ++i)
        fan.positions[size_t(i)].setY(fan.positions[size_t(i - 1)].y() + rise(i - 1));
    for (int j = 0; j < h; ++j) fan.positions[size_t(n - 1 - j)].setY(fan.positions[size_t(j)].y());
    fan.positions[size_t(n - 1)].setY(0);
    if (n % 2 == 1) fan.positions[size_t(h)].setY(fan.positions[size_t(h - 1)].y() + 0.5f * rise(h - 1));
}

}  // namespace

FanPlaces LayOutFan(float W, int n, float P, float R) {
    FanPlaces fan;
    if (n <= 0) return fan;
    if (n == 1) return {{{W / 2, 0}}, {0}};
    const float S = W / float(n) - P;
    if (n == 2) {
        const float mid = W / 2;
        return {{{mid - 4 * P, 0}, {mid + 4 * P, 0}}, {R / 2, -R / 2}};
    }
    const float H = (W - 2 * S) / float(n - 1);
    const int h = n / 2;
    const float o = R / float(h);
    for (int i = 0; i < n; ++i) fan.positions.emplace_back(S + float(i) * H, 0);
    fan.tilts.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const int mirror = n - 1 - i;
        fan.tilts[size_t(i)] = i < mirror ? R - float(i) * o : i == mirror ? 0 : -(R - float(mirror) * o);
    }
    RaiseInnerCards(fan, H);
    return fan;
}

void FanLayoutGroup::Awake() {
    _paddingX = firstPaddingX;
}

void FanLayoutGroup::OnEnable() {
    EventManager::PlayerTurnEvent.Subscribe(this, &FanLayoutGroup::CheckCards);
}

void FanLayoutGroup::OnDisable() {
    EventManager::PlayerTurnEvent.Unsubscribe(this, &FanLayoutGroup::CheckCards);
}

void FanLayoutGroup::Start() {
    CheckCards();
}

void FanLayoutGroup::CheckCards() {
    std::vector<engine::Widget> cards;
    // A slot destroyed this frame (the onboarding hand's spare ones) is still a child until the frame ends.
    for (const engine::Node& child : panelSize.node().children())
        if (child.Get<PowerSlot>() && !child.destroying()) cards.emplace_back(child);
    const int n = int(cards.size());
    if (n == 0) return;
    places = LayOutFan(panelSize.size().x(), n, _paddingX, _layoutRotation);
    // Two or fewer cards move at their own pace; a full fan at the authored one.
    const float seconds = n == 1 ? 1 : n == 2 ? 0.5f : _animationSpeed.get();
    for (int i = 0; i < n; ++i) {
        const engine::Widget& card = cards[size_t(i)];
        card.SetAnchors({0, 0.5f}, {0, 0.5f});
        card.KillTweens();
        card.TweenAnchoredPosition(places.positions[size_t(i)], seconds);
        card.TweenRotation(places.tilts[size_t(i)], seconds);
    }
    _paddingX = _paddingXOverride / float(n);
}

void FanLayoutGroup::RemoveCard(PowerSlot& cardUsed) {
    cardUsed.Detach();
    CheckCards();
}
