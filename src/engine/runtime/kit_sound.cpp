#include "engine/runtime/kit_sound.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "engine/audio/ui_sound.h"
#include "engine/runtime/signal_relay.h"
#include "engine/runtime/templates.h"
#include "engine/time/timeline.h"

namespace engine {
namespace {

// The theme is a QML singleton; a one-line component hands it over without naming its type in C++.
QObject* KitTheme(QQmlEngine& qml) {
    QQmlComponent reader(&qml);
    reader.setData("import QtQml\nimport Tolvane\nQtObject { property QtObject theme: Theme }", QUrl());
    const std::unique_ptr<QObject> holder(reader.create());
    if (!holder) qFatal("the kit's theme cannot be read: %s", qPrintable(reader.errorString()));
    return holder->property("theme").value<QObject*>();
}

}  // namespace

void RouteKitSounds() {
    QObject* theme = KitTheme(QmlEngine());
    // One listener per theme: the property marks a theme already routed.
    if (theme->property("tolvaneRouted").toBool()) return;
    theme->setProperty("tolvaneRouted", true);
    SignalRelay::Of(theme, "soundRequested(QString)")
        ->Add([](const QVariant& clip) { PlayUiSound(clip.toString().toStdString()); }, ApplicationOwner());
}

}  // namespace engine
