#pragma once
// The match's top view camera: it keeps the position it was made at, slides over a board point for a
// close-up and slides back when asked.
#include <QVector3D>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"

class CameraController2d : public engine::Behaviour {
public:
    // Back to StartPos: in 1 s when animated, else on the next frame.
    void RefreshInitialCamera(bool isAnimate);
    // Over the object's x and z in `zoomSpeed` seconds, keeping the height.
    void ZoomCamera2d(QVector3D lookAtObject, float zoomSpeed);

    // The camera rests at that world point from now on (the arena's board is known only once it is named);
    // it goes there on the next frame, after the rise it began when made.
    void PlaceAt(QVector3D world) {
        StartPos = world;
        self().TweenPosition(world, 0);
    }

    QVector3D StartPos;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Node3D self() const { return engine::Node3D(node()); }
    engine::Tuned<float> initalZoom{this, "initalZoom", 7.5f};
};
