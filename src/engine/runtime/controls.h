#pragma once
// Handles on the kit's controls. Each drives the kit's QML properties by name; a control's signal reaches a
// list of listeners that every handle on the same item shares. A listener may name an owner Watch, after
// whose end it is skipped.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/runtime/widget.h"

namespace engine {

// A signal of an item as a list of listeners. It names only the signal, so that a copied handle shares the
// listeners of the item it points at and never refers back to the handle it was copied from.
class Listeners {
public:
    explicit Listeners(const char* signal) : signal(signal) {}
    using Fn = std::function<void(const QVariant&)>;
    // Returns an id for Remove.
    int Add(QObject* item, Fn fn, Watch owner = {}) const;
    void Remove(QObject* item, int id) const;
    void RemoveAll(QObject* item) const;
    // Calls every listener as the signal would.
    void Fire(QObject* item, const QVariant& value = {}) const;

private:
    const char* signal;
};

class Label : public Widget {
public:
    using Widget::Widget;
    QString text() const;
    void SetText(const QString& text) const;
    void SetText(const char* text) const { SetText(QString::fromUtf8(text)); }
    void SetText(const std::string& text) const { SetText(QString::fromStdString(text)); }
    void SetText(int number) const { SetText(QString::number(number)); }
    void SetColor(const QColor& color) const;
    QColor color() const;
    // Counts the shown number up (or down) from one value to another.
    Tween TweenCount(int from, int to, float seconds) const;

private:
    Prop textProp{"text"}, colorProp{"color"};
};

class Picture : public Widget {
public:
    using Widget::Widget;
    // An asset address, as "art/icons/coin".
    void SetSource(const QString& address) const;
    QString source() const;
    void SetColor(const QColor& tint) const;
    QColor color() const;
    float fillAmount() const;
    void SetFillAmount(float amount) const;

private:
    Prop sourceProp{"source"}, colorProp{"color"}, fillProp{"fillAmount"};
};

class Button : public Widget {
public:
    using Widget::Widget;
    bool interactable() const;
    void SetInteractable(bool on) const;
    void SetLabel(const QString& text) const;
    // Listeners of a press.
    int AddListener(std::function<void()> fn, Watch owner = {}) const;
    void RemoveListener(int id) const { clicked.Remove(object(), id); }
    void RemoveAllListeners() const { clicked.RemoveAll(object()); }
    // Runs the listeners as a press would.
    void Invoke() const { clicked.Fire(object()); }

private:
    Prop interactableProp{"interactable"}, labelProp{"label"};
    Listeners clicked{"clicked()"};
};

class Toggle : public Widget {
public:
    using Widget::Widget;
    bool isOn() const;
    // Sets the value; listeners hear only of a change, and only when notify is set.
    void SetIsOn(bool on, bool notify = true) const;
    int AddListener(std::function<void(bool)> fn, Watch owner = {}) const;
    void RemoveAllListeners() const { toggled.RemoveAll(object()); }

private:
    Prop isOnProp{"isOn"};
    Listeners toggled{"toggled(bool)"};
};

// The toggles whose `group` is this item. Switching turns the old toggle off before the new one on.
class ToggleGroup : public Widget {
public:
    using Widget::Widget;
    std::vector<Toggle> toggles() const;
};

class Slider : public Widget {
public:
    using Widget::Widget;
    float value() const;
    void SetValue(float value) const;
    void SetRange(float from, float to) const;
    int AddListener(std::function<void(float)> fn, Watch owner = {}) const;

private:
    Prop valueProp{"value"}, fromProp{"from"}, toProp{"to"};
    Listeners moved{"moved(double)"};
};

class Dropdown : public Widget {
public:
    using Widget::Widget;
    void SetOptions(const QStringList& options) const;
    int currentIndex() const;
    void SetCurrentIndex(int index) const;
    int AddListener(std::function<void(int)> fn, Watch owner = {}) const;

private:
    Prop optionsProp{"options"}, indexProp{"currentIndex"};
    Listeners chosen{"chosen(int)"};
};

class TextEntry : public Widget {
public:
    using Widget::Widget;
    QString text() const;
    void SetText(const QString& text) const;
    int OnEdited(std::function<void(const QString&)> fn, Watch owner = {}) const;
    int OnSubmitted(std::function<void(const QString&)> fn, Watch owner = {}) const;

private:
    Prop textProp{"text"};
    Listeners edited{"edited(QString)"}, submitted{"submitted(QString)"};
};

class ScrollView : public Widget {
public:
    using Widget::Widget;
    // 0..1 along the scrolling direction; for a vertical list 1 is the top, as y is up.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position) const;
    int OnScrolled(std::function<void()> fn, Watch owner = {}) const;

private:
    Prop positionProp{"normalizedPosition"};
    Listeners scrolled{"scrolled()"};
};

// A group's alpha, its interactable flag and its blocking of touches are three separate things.
class Group : public Widget {
public:
    using Widget::Widget;
    float groupAlpha() const;
    void SetGroupAlpha(float alpha) const;
    bool interactable() const;
    void SetInteractable(bool on) const;
    void SetBlocksTouches(bool on) const;

private:
    Prop alphaProp{"alpha"}, interactableProp{"interactable"}, blocksProp{"blocksTouches"};
};

class Particles : public Widget {
public:
    using Widget::Widget;
    void Play() const;
    void Stop() const;
    bool emitting() const;

private:
    Prop emittingProp{"emitting"};
};

// Shader values of an item's effect, by the game's names ("_Dissolve", "_OutlineColor").
class ShaderValues : public Widget {
public:
    using Widget::Widget;
    void Set(const char* name, float value) const;
    void Set(const char* name, const QColor& value) const;
    float GetFloat(const char* name) const;
    // "_ShineLocation" to the kit's `shineLocation`.
    static QByteArray PropertyName(const char* shaderName);
};

class VideoView : public Widget {
public:
    using Widget::Widget;
    // An asset address, as "video/intro".
    void SetSource(const QString& address) const;
    void Play() const;
    void Stop() const;
    // Pauses a playing video while the game is in the background (`away`) and plays it on when it is back.
    void HoldInBackground(bool away) const;
    // Stops and lets go of the source, and with it of the decoder and its frames.
    void Unload() const;
    bool playing() const;
    int OnFinished(std::function<void()> fn, Watch owner = {}) const;

private:
    Prop sourceProp{"source"}, playingProp{"playing"};
    Listeners finished{"finished()"};
};

}  // namespace engine
