#pragma once
// With TOLVANE_SHOTS set to a folder, a state of a screen is also drawn there at the three phone shapes, so
// that the screens can be looked at; without it nothing is drawn.
#include <QDir>
#include <QQuickWindow>
#include <QSize>

#include "support/game.h"
#include "support/pictures.h"

namespace menus_test {

// The state at the window's own shape only, for screens whose tests size the window themselves.
inline void ShotAsShown(test::Game& game, const QString& state) {
    const QString dir = qEnvironmentVariable("TOLVANE_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    const QSize size = game.runtime().window()->size();
    test::AwaitPictures(game.runtime().window());
    game.runtime().window()->grabWindow().save(
        QDir(dir).filePath(QString("%1-%2x%3.png").arg(state).arg(size.width()).arg(size.height())));
}

inline void Shot(test::Game& game, const QString& state) {
    const QString dir = qEnvironmentVariable("TOLVANE_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    const QSize before = game.runtime().window()->size();
    for (const QSize shape : {QSize(540, 1170), QSize(540, 960), QSize(768, 1024)}) {
        game.Resize(shape);
        game.Step(0.1);
        test::AwaitPictures(game.runtime().window());
        game.runtime().window()->grabWindow().save(
            QDir(dir).filePath(QString("%1-%2x%3.png").arg(state).arg(shape.width()).arg(shape.height())));
    }
    game.Resize(before);
    game.Step(0.05);
}

}  // namespace menus_test
