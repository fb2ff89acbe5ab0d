/*
 * Fades the warrior's model in when the board's entrance event arrives and returns its face
 * weights to zero. It listens from OnEnable to OnDisable, and the first fade ends the
 * subscription, so later events do nothing until it is enabled again.
 */
#include "warriors/warrior_animation.h"

#include "core/event_manager.h"
#include "engine/time/tween.h"

ENGINE_BEHAVIOUR(WarriorAnimation);

namespace {
// Only the address matters: it is the key by which Unsubscribe finds the subscription.
const char kDissolveTag = 0;
// Indexed by WarriorFaces, so the names must follow that enum's order, with blink last.
const char* const kFaceWeights[] = {"squeeze", "headBack", "headFront", "angry", "sad", "laugh", "blink"};
}  // namespace

void WarriorAnimation::OnEnable() {
    EventManager::DissolveInWarriorMesh.Subscribe(this, &kDissolveTag, [this] { DissolveInWarriorMesh(); });
}

void WarriorAnimation::OnDisable() {
    EventManager::DissolveInWarriorMesh.Unsubscribe(this, &kDissolveTag);
}

void WarriorAnimation::OnDestroy() {
    engine::PauseTweens(node().get());
    engine::KillTweensOf(node().get());
}

engine::Node3D WarriorAnimation::body() const {
    return model().parent();
}

void WarriorAnimation::ResetAnimation() {
    engine::KillTweensOf(node().get());
    faceSeq.Kill();
    bobbleHeadSeq.Kill();
    for (int face = 0; face <= int(WarriorFaces::Blink); ++face) SetFaceWeight(WarriorFaces(face), 0);
}

void WarriorAnimation::DissolveInWarriorMesh() {
    SetFade(0);
    engine::Value<float>(watch(), 0, 1, 0.25f, [this](const float& v) { SetFade(v); }).Id(node().get());
    EventManager::DissolveInWarriorMesh.Unsubscribe(this, &kDissolveTag);
}

void WarriorAnimation::SetFade(float value) const {
    model().Set("fade", value);
}

void WarriorAnimation::SetFaceWeight(WarriorFaces face, float weight) const {
    model().Set(kFaceWeights[int(face)], weight);
}
