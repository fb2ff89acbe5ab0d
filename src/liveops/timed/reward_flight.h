#pragma once
// A few reward icons flying one after another from a point to the purse at the top of the screen, over
// whatever screen is below; it removes itself when the last has landed. It belongs to no popup, so a popup
// that closes as the icons leave does not stop them.
#include <QString>
#include <QVector2D>
#include <optional>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"

class RewardFlight : public engine::Behaviour {
public:
    // Canvas points; each icon leaves `delay` after the previous one and flies for `duration`.
    static void Launch(const QString& icon, int count, QVector2D from, QVector2D to, float delay,
                       float duration);
    // The canvas point of the shown counter named `objectName` on the screens below ("coin", "reRoll",
    // "reCard", "reWind" on the map), or nothing when none is in sight.
    static std::optional<QVector2D> CounterPoint(const QString& objectName);
    // The landing of a kind: its sound plays and the count of that shown counter ("coinCount" on the map,
    // else the counter itself) swells to the kind's punch scale and back.
    static void PunchCounter(const QString& objectName, RewardName kind);

private:
    void Fly(const QString& icon, int count, QVector2D from, QVector2D to, float delay, float duration);

    engine::TemplateRef iconTemplate{this, "iconTemplate"};
};
