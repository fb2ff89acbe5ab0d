#pragma once
// Tweens of a value through a getter and a setter. A Property names what is tweened: the owner whose end
// kills the tween silently, the object KillTweensOf finds it by, and how to read and write the value.
#include <QColor>
#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/time/tween_handle.h"

namespace engine {

template <class T>
struct Property {
    Watch owner;                   // the tween dies silently when this ends
    const void* object = nullptr;  // what KillTweensOf(object) finds it by; may be empty
    std::function<T()> get;        // read once, at the first update
    std::function<void(const T&)> set;
};

// A property over a plain variable, as a behaviour's own field: `engine::Field(watch(), &shown)`.
template <class T>
Property<T> Field(Watch owner, T* field) {
    return {std::move(owner), field, [field] { return *field; }, [field](const T& v) { *field = v; }};
}

enum class Axis { X = 0, Y = 1, Z = 2 };

// One component of a vector property; the other components are read afresh at every write, so that
// another tween may move them meanwhile.
template <class V>
Property<float> AxisOf(Property<V> vector, Axis axis) {
    const int i = int(axis);
    return {vector.owner, vector.object, [get = vector.get, i] { return get()[i]; },
            [get = vector.get, set = vector.set, i](const float& v) {
                V value = get();
                value[i] = v;
                set(value);
            }};
}

// How a type is interpolated: in a representation that can hold the change between two values.
template <class T>
struct TweenMath {
    using Rep = T;
    static Rep In(const T& v) { return v; }
    static T Out(const Rep& r) { return r; }
};
template <>
struct TweenMath<int> {
    using Rep = double;
    static Rep In(int v) { return v; }
    static int Out(Rep r) { return int(std::lround(r)); }
};
template <>
struct TweenMath<QColor> {
    using Rep = QVector4D;
    static Rep In(const QColor& c) { return {c.redF(), c.greenF(), c.blueF(), c.alphaF()}; }
    static QColor Out(const Rep& r) {
        auto unit = [](float v) { return v < 0 ? 0.0f : v > 1 ? 1.0f : v; };
        return QColor::fromRgbF(unit(r.x()), unit(r.y()), unit(r.z()), unit(r.w()));
    }
};

namespace detail {

template <class T>
class ValueTween : public TweenCore {
public:
    using Math = TweenMath<T>;
    using Rep = typename Math::Rep;

    ValueTween(Watch owner, Property<T> property, T goal, std::optional<T> fixedStart = std::nullopt)
        : TweenCore(std::move(owner)), property(std::move(property)), goal(goal), fixedStart(fixedStart) {
        target = this->property.object;
    }

protected:
    void Begin() override {
        const Rep found = Math::In(fixedStart ? *fixedStart : property.get());
        const Rep given = Math::In(goal);
        if (from) {
            start = relative ? Rep(found + given) : given;
            end = found;
        } else {
            start = found;
            end = relative ? Rep(found + given) : given;
        }
        change = end - start;
    }

    void Apply(double eased, int, double cycles) override {
        const double k = cycles + eased;
        property.set(Math::Out(k == 1 ? end : Rep(start + Scaled(change, k))));
    }

    static Rep Scaled(const Rep& r, double k) {
        if constexpr (std::is_arithmetic_v<Rep>) {
            return Rep(r * k);
        } else {
            return r * float(k);
        }
    }

    Property<T> property;
    T goal;
    std::optional<T> fixedStart;
    Rep start{}, end{}, change{};
};

// Rotations turn along the shortest arc between two orientations.
class QuaternionTween : public TweenCore {
public:
    QuaternionTween(Watch owner, Property<QQuaternion> property, QQuaternion goal)
        : TweenCore(std::move(owner)), property(std::move(property)), goal(goal) {
        target = this->property.object;
    }

protected:
    void Begin() override;
    void Apply(double eased, int loop, double cycles) override;

    Property<QQuaternion> property;
    QQuaternion goal, start, end;
};

}  // namespace detail

// Tweens a property from the value it holds at the first update to `end`.
template <class T>
Tween To(Property<T> property, std::type_identity_t<T> end, float duration) {
    Watch owner = property.owner;
    return detail::Launch<detail::ValueTween<T>>(std::move(owner), duration, std::move(property), end);
}
Tween To(Property<QQuaternion> rotation, QQuaternion end, float duration);

// Runs onValue with values from `from` to `to`, for what has no getter (a count shown as text).
template <class T>
Tween Value(Watch owner, T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<std::function<void(const T&)>> onValue) {
    Property<T> property{owner, nullptr, nullptr, std::move(onValue)};
    return detail::Launch<detail::ValueTween<T>>(std::move(owner), duration, std::move(property), to, from);
}

}  // namespace engine
