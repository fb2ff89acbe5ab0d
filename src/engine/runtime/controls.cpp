/*
 * Turns typed calls on control handles into reads and writes of an item's QML properties, and the
 * item's signals into C++ callbacks. A method that goes through a Prop calls Checked with its own
 * name before it touches the property. Listener calls go instead to the SignalRelay found from the
 * item and the signal name, so the list lives with the relay and not in the handle. The listener
 * wrappers unpack the signal's QVariant into the type the callback takes, or drop it when the
 * signal carries nothing.
 */
#include "engine/runtime/controls.h"

#include <QQuickItem>

#include "engine/core/content.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/signal_relay.h"

namespace engine {

// The callback and its owner are moved into the relay, which keeps them after the handle is gone.
// With no relay for the item nothing is registered and the id is 0.
int Listeners::Add(QObject* item, Fn fn, Watch owner) const {
    SignalRelay* relay = SignalRelay::Of(item, signal);
    return relay ? relay->Add(std::move(fn), std::move(owner)) : 0;
}
void Listeners::Remove(QObject* item, int id) const {
    if (SignalRelay* relay = SignalRelay::Of(item, signal)) relay->Remove(id);
}
void Listeners::RemoveAll(QObject* item) const {
    if (SignalRelay* relay = SignalRelay::Of(item, signal)) relay->RemoveAll();
}
void Listeners::Fire(QObject* item, const QVariant& value) const {
    if (SignalRelay* relay = SignalRelay::Of(item, signal)) relay->Fire(value);
}

QString Label::text() const {
    return textProp.Read(Checked("text")).toString();
}
void Label::SetText(const QString& text) const {
    textProp.Write(Checked("SetText"), text);
}
void Label::SetColor(const QColor& color) const {
    colorProp.Write(Checked("SetColor"), color);
}
QColor Label::color() const {
    return colorProp.Read(Checked("color")).value<QColor>();
}

// The step callback holds a copy of this handle, because the tween runs on after the call and the
// handle it was started from may be a temporary. Being an int, each step picks the SetText
// overload that formats a number.
Tween Label::TweenCount(int from, int to, float seconds) const {
    Checked("TweenCount");
    return Value(node().watch(), from, to, seconds, [self = *this](int v) { self.SetText(v); });
}

void Picture::SetSource(const QString& address) const {
    sourceProp.Write(Checked("SetSource"), address);
}
QString Picture::source() const {
    return sourceProp.Read(Checked("source")).toString();
}
void Picture::SetColor(const QColor& tint) const {
    colorProp.Write(Checked("SetColor"), tint);
}
QColor Picture::color() const {
    return colorProp.Read(Checked("color")).value<QColor>();
}
float Picture::fillAmount() const {
    return fillProp.Read(Checked("fillAmount")).toFloat();
}
void Picture::SetFillAmount(float amount) const {
    // An amount outside 0..1 is pinned to the nearer end: 1.3 is written as 1 and -0.2 as 0. The
    // cast stores a double, the C++ type behind a QML real.
    fillProp.Write(Checked("SetFillAmount"), double(std::clamp(amount, 0.0f, 1.0f)));
}

bool Button::interactable() const {
    return interactableProp.Read(Checked("interactable")).toBool();
}
void Button::SetInteractable(bool on) const {
    interactableProp.Write(Checked("SetInteractable"), on);
}
void Button::SetLabel(const QString& text) const {
    labelProp.Write(Checked("SetLabel"), text);
}
// The id returned is the one RemoveListener takes. A press carries no value, so the wrapper
// ignores its argument.
int Button::AddListener(std::function<void()> fn, Watch owner) const {
    return clicked.Add(
        object(), [fn = std::move(fn)](const QVariant&) { fn(); }, std::move(owner));
}

bool Toggle::isOn() const {
    return isOnProp.Read(Checked("isOn")).toBool();
}
void Toggle::SetIsOn(bool on, bool notify) const {
    // Setting the value the toggle already has stops here, so a listener that sets it again to the
    // value just announced does not start a loop.
    if (!Checked("SetIsOn") || isOn() == on) return;
    // The property is written before the listeners run, so a callback that reads isOn sees the new
    // state.
    isOnProp.Write(object(), on);
    if (notify) toggled.Fire(object(), on);
}
int Toggle::AddListener(std::function<void(bool)> fn, Watch owner) const {
    return toggled.Add(
        object(), [fn = std::move(fn)](const QVariant& v) { fn(v.toBool()); }, std::move(owner));
}

// The group holds no list of its own: each toggle names its group, so finding them takes a walk
// over the nodes under every root. The cost grows with the whole scene, and the result is a
// snapshot that later changes do not update.
std::vector<Toggle> ToggleGroup::toggles() const {
    std::vector<Toggle> found;
    QObject* group = Checked("toggles");
    for (const Node& root : RootNodes())
        ForEachNode(root.get(), [&](QObject* o) {
            // An object without a `group` property reads as a null pointer, which would equal a
            // null group. The second test keeps an empty handle from matching such objects.
            if (o->property("group").value<QObject*>() == group && group) found.emplace_back(Node(o));
        });
    return found;
}

float Slider::value() const {
    return valueProp.Read(Checked("value")).toFloat();
}
void Slider::SetValue(float value) const {
    valueProp.Write(Checked("SetValue"), double(value));
}
void Slider::SetRange(float from, float to) const {
    fromProp.Write(Checked("SetRange"), double(from));
    // The ends are two separate writes, start first: going from 0..10 to 20..30, the second write
    // finds the item with the new start and the old end.
    toProp.Write(object(), double(to));
}
int Slider::AddListener(std::function<void(float)> fn, Watch owner) const {
    return moved.Add(
        object(), [fn = std::move(fn)](const QVariant& v) { fn(v.toFloat()); }, std::move(owner));
}

void Dropdown::SetOptions(const QStringList& options) const {
    optionsProp.Write(Checked("SetOptions"), options);
}
int Dropdown::currentIndex() const {
    return indexProp.Read(Checked("currentIndex")).toInt();
}
void Dropdown::SetCurrentIndex(int index) const {
    indexProp.Write(Checked("SetCurrentIndex"), index);
}
int Dropdown::AddListener(std::function<void(int)> fn, Watch owner) const {
    return chosen.Add(
        object(), [fn = std::move(fn)](const QVariant& v) { fn(v.toInt()); }, std::move(owner));
}

QString TextEntry::text() const {
    return textProp.Read(Checked("text")).toString();
}
void TextEntry::SetText(const QString& text) const {
    textProp.Write(Checked("SetText"), text);
}
int TextEntry::OnEdited(std::function<void(const QString&)> fn, Watch owner) const {
    return edited.Add(
        object(), [fn = std::move(fn)](const QVariant& v) { fn(v.toString()); }, std::move(owner));
}
int TextEntry::OnSubmitted(std::function<void(const QString&)> fn, Watch owner) const {
    return submitted.Add(
        object(), [fn = std::move(fn)](const QVariant& v) { fn(v.toString()); }, std::move(owner));
}

float ScrollView::normalizedPosition() const {
    return positionProp.Read(Checked("normalizedPosition")).toFloat();
}
void ScrollView::SetNormalizedPosition(float position) const {
    positionProp.Write(Checked("SetNormalizedPosition"), double(std::clamp(position, 0.0f, 1.0f)));
}
int ScrollView::OnScrolled(std::function<void()> fn, Watch owner) const {
    return scrolled.Add(
        object(), [fn = std::move(fn)](const QVariant&) { fn(); }, std::move(owner));
}

float Group::groupAlpha() const {
    return alphaProp.Read(Checked("groupAlpha")).toFloat();
}
void Group::SetGroupAlpha(float alpha) const {
    alphaProp.Write(Checked("SetGroupAlpha"), double(std::clamp(alpha, 0.0f, 1.0f)));
}
bool Group::interactable() const {
    return interactableProp.Read(Checked("interactable")).toBool();
}
void Group::SetInteractable(bool on) const {
    interactableProp.Write(Checked("SetInteractable"), on);
}
void Group::SetBlocksTouches(bool on) const {
    blocksProp.Write(Checked("SetBlocksTouches"), on);
}

void Particles::Play() const {
    emittingProp.Write(Checked("Play"), true);
}
void Particles::Stop() const {
    emittingProp.Write(Checked("Stop"), false);
}
bool Particles::emitting() const {
    return emittingProp.Read(Checked("emitting")).toBool();
}

QByteArray ShaderValues::PropertyName(const char* shaderName) {
    QByteArray name(shaderName);
    if (name.startsWith('_')) name.remove(0, 1);
    // Only the first letter changes, so "_OutlineColor" becomes "outlineColor" with its inner
    // capital kept. A bare "_" is already empty at this point, hence the check before the first
    // character is read.
    if (!name.isEmpty()) name[0] = char(QChar::toLower(ushort(name[0])));
    return name;
}
void ShaderValues::Set(const char* name, float value) const {
    // Handle::Set is named in full because the Set overloads of this class hide it. The converted
    // name is a temporary that lives until the call returns, which is long enough for constData.
    Handle::Set(PropertyName(name).constData(), double(value));
}
void ShaderValues::Set(const char* name, const QColor& value) const {
    Handle::Set(PropertyName(name).constData(), value);
}
float ShaderValues::GetFloat(const char* name) const {
    return Handle::Get(PropertyName(name).constData()).toFloat();
}

void VideoView::SetSource(const QString& address) const {
    const QString file = AssetFile(address.toStdString());
    if (file.isEmpty()) qWarning("There is no video %s", qPrintable(address));
    // With no file found the write still goes ahead with an empty URL, so the previous source is
    // replaced and does not stay behind under the new address.
    sourceProp.Write(Checked("SetSource"), QUrl::fromLocalFile(file));
}
void VideoView::Play() const {
    // The method is looked up by its name at run time, so renaming it in the QML needs the same
    // change here; the compiler will not notice a mismatch.
    if (QObject* o = Checked("Play")) QMetaObject::invokeMethod(o, "play");
}
void VideoView::Stop() const {
    if (QObject* o = Checked("Stop")) QMetaObject::invokeMethod(o, "stop");
}
void VideoView::HoldInBackground(bool away) const {
    // A QML function with untyped parameters takes them as QVariant, so the bool is wrapped in
    // one; passed as a plain bool it would not match the signature.
    if (QObject* o = Checked("HoldInBackground"))
        QMetaObject::invokeMethod(o, "holdInBackground", Q_ARG(QVariant, away));
}
void VideoView::Unload() const {
    // Playback is stopped while the source is still set, and only then is the source cleared.
    Stop();
    sourceProp.Write(Checked("Unload"), QUrl());
}
bool VideoView::playing() const {
    return playingProp.Read(Checked("playing")).toBool();
}
int VideoView::OnFinished(std::function<void()> fn, Watch owner) const {
    return finished.Add(
        object(), [fn = std::move(fn)](const QVariant&) { fn(); }, std::move(owner));
}

}  // namespace engine
