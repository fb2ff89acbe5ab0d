#pragma once
// Where the 3D rig turns and how wide it looks for a close-up of two warriors: a view across the line
// between them, at most a set angle away from the straight view, wider the further apart they stand.
#include <QVector3D>

struct CloseUpSettings {
    float nearCaseFieldOfView = 60;           // two warriors one unit apart
    float nearCaseFieldOfViewIncrement = 10;  // per further unit
    float offsetAngleForWarriorsInLine = 30;
    float maxCamAngle = 30;
};

struct CloseUpFrame {
    QVector3D focus;  // the point the rig moves over
    float yawOffset;  // degrees from the straight view (yaw 180)
    float fieldOfView;
};

// `third`, when given, is the focus; else the midpoint of the two.
CloseUpFrame FrameWarriors(QVector3D warrior1, QVector3D warrior2, const QVector3D* third = nullptr,
                           const CloseUpSettings& settings = {});

// The relative turn that brings a rig at `currentYaw` to the close-up's yaw.
inline float CloseUpTurn(float currentYaw, const CloseUpFrame& frame) {
    return 180 - currentYaw + frame.yawOffset;
}
