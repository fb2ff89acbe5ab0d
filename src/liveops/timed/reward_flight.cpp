/*
 * Flies reward icons to a counter and animates that counter. Launch creates a node under the
 * hub's, and Fly schedules the tweens of every icon at once, with growing delays, then one last
 * delay that destroys the node. CounterPoint and PunchCounter find their counter by object name in
 * the hub's tree, at the time of the call. Fly does not call PunchCounter, so the flight and the
 * punch are started separately.
 */
#include "liveops/timed/reward_flight.h"

#include "engine/runtime/controls.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/reward_manager.h"
#include "liveops/rewards_so.h"
#include "liveops/timed/popup_fade.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(RewardFlight);

namespace {

// The first shown item of the name; hidden screens and their counters are passed over.
engine::Node FindNamed(const engine::Node& node, const QString& name) {
    const QObject* object = node.get();
    // A hidden node ends the search of its whole branch, so a visible counter inside a hidden
    // screen is not found either.
    if (!object || !object->property("visible").toBool()) return {};
    if (object->objectName() == name) return node;
    // Depth first: a match deep in an earlier child wins over one directly in a later child.
    for (const engine::Node& child : node.children())
        if (engine::Node found = FindNamed(child, name)) return found;
    return {};
}

engine::Node HubNode() {
    auto* hub = UserInterface::instance();
    return hub ? hub->node() : engine::Node();
}

}  // namespace

std::optional<QVector2D> RewardFlight::CounterPoint(const QString& objectName) {
    const engine::Node counter = FindNamed(HubNode(), objectName);
    if (!counter) return std::nullopt;
    return engine::Widget(counter).position();
}

void RewardFlight::PunchCounter(const QString& objectName, RewardName kind) {
    const RewardsSO* look = FindReward(CurrentRewardKinds(), kind);
    if (!look) return;
    // Played before the counter is looked for, so the sound comes even when no counter is in
    // sight.
    if (!look->rewardClip.isEmpty()) liveops::PlayEffect(look->rewardClip);
    const engine::Node root = HubNode();
    engine::Node counter = FindNamed(root, objectName + QStringLiteral("Count"));
    if (!counter) counter = FindNamed(root, objectName);
    if (!counter) return;
    const engine::Widget count{counter};
    // A second landing before the first punch has ended starts again from the count's own size.
    count.KillTweens();
    count.SetLocalScale(1);
    // Two yoyo loops are one way out and one way back, so the count ends at scale 1 after twice
    // countAnimDuration.
    count.TweenScale(look->countAnimScale, look->countAnimDuration).Loops(2, engine::Loop::Yoyo).RealTime();
}

void RewardFlight::Launch(const QString& icon, int count, QVector2D from, QVector2D to, float delay,
                          float duration) {
    auto* hub = UserInterface::instance();
    engine::Node node = engine::Instantiate("RewardFlight", hub ? hub->node() : engine::Node());
    node.Get<RewardFlight>()->Fly(icon, count, from, to, delay, duration);
}

void RewardFlight::Fly(const QString& icon, int count, QVector2D from, QVector2D to, float delay,
                       float duration) {
    float start = 0;
    for (int i = 0; i < count; ++i) {
        engine::Picture picture(iconTemplate.Instantiate(node()));
        picture.SetSource(icon);
        picture.SetPosition(from);
        // Icons still waiting for their turn stay invisible instead of piling up at the start
        // point.
        picture.SetAlpha(0);
        // Added before use, so the first icon waits too: with a delay of 0.1, three icons leave at
        // 0.1, 0.2 and 0.3 s.
        start += delay;
        picture.TweenAlpha(1, 0.1f).Delay(start).RealTime();
        picture.TweenPosition(to, duration).Delay(start).Ease(engine::Ease::InOutQuad).RealTime();
        picture.TweenScale(0.6f, duration).Delay(start).RealTime();
    }
    // After the loop `start` is the last icon's departure. Three icons with delay 0.1 and duration
    // 0.5 give 0.3 + 0.5 + 0.05 = 0.85 s; a count of 0 makes no icon and the node still removes
    // itself.
    engine::Delay(start + duration + 0.05f, [this] { DestroyNode(); }, {.owner = watch()});
}
