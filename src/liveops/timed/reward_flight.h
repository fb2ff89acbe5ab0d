#pragma once
// A few reward icons flying one after another from a point to the purse at the top of the screen, over
// whatever screen is below; it removes itself when the last has landed. It belongs to no popup, so a popup
// that closes as the icons leave does not stop them.
#include <QString>
#include <QVector2D>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"

class RewardFlight : public engine::Behaviour {
public:
    // Canvas points; each icon leaves `delay` after the previous one and flies for `duration`.
    static void Launch(const QString& icon, int count, QVector2D from, QVector2D to, float delay,
                       float duration);

private:
    void Fly(const QString& icon, int count, QVector2D from, QVector2D to, float delay, float duration);

    engine::TemplateRef iconTemplate{this, "iconTemplate"};
};
