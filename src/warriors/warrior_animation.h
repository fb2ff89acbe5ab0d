#pragma once
// The face and mesh animator on a warrior's model: fades the model in when the board makes its entrance,
// resets the faces to neutral, and pauses or resumes what moves the model.
#include <QString>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/node3d.h"
#include "engine/time/sequence.h"
#include "match/board/match_types.h"

class WarriorAnimation : public engine::Behaviour {
public:
    QString fadeParam = "_Fade";
    float animSpeed = 0.3f, loopSpeed = 0.7f, bobleLoopSpeed = 0.4f;
    float faceAnimMinValue = 70, faceAnimMaxValue = 100;
    int sadIndex = int(WarriorFaces::Sad), laughIndex = int(WarriorFaces::Laugh),
        angryIndex = int(WarriorFaces::Angry);
    int headFrontIndex = int(WarriorFaces::HeadFront), headBackIndex = int(WarriorFaces::HeadBack);
    int squeezeIndex = int(WarriorFaces::Squeeze);
    engine::Sequence faceSeq, bobbleHeadSeq;
    WarriorFaces currentFaceAnim = WarriorFaces::Squeeze;

    void ResetAnimation();
    void ResetToIdleAnimation() { ResetAnimation(); }
    void DissolveInWarriorMesh();

    // The node that squashes on landing: the parent of the animated model, resting at scale 1.3.
    engine::Node3D body() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetFade(float value) const;
    void SetFaceWeight(WarriorFaces face, float weight) const;
    engine::Node3D model() const { return engine::Node3D(node()); }
};
