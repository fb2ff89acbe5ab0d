/*
 * Walks a Quick window's item tree to judge whether framed items and button labels lie where they
 * should, compares two drawings by sampled pixels, and readies Qt for drawing. The two preparing
 * functions change process-wide Qt defaults, so they have to run before the window that needs them
 * is made. ExpectFramedInside gathers items with Collect, checks their scene rectangles, then the
 * labels, and last waits for the pictures before it saves a grab. The `state` text goes into the
 * failure messages to tell which screen was being looked at.
 */
#include "support/pictures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QtQuick3D/QQuick3D>
#include <algorithm>
#include <vector>

#include "engine/scene3d/snapshot.h"

namespace test {
namespace {

void Collect(QQuickItem* item, const QStringList& prefixes, std::vector<QQuickItem*>& found) {
    // A hidden item ends the walk for its whole subtree.
    if (!item->isVisible()) return;
    // The QML engine puts a number after the name of a type written in QML, so types are matched
    // by how they begin.
    const QString type = item->metaObject()->className();
    for (const QString& prefix : prefixes)
        if (type.startsWith(prefix)) {
            // The break keeps an item that fits two prefixes from being listed twice; its children
            // are walked either way, so nested matches are found too.
            found.push_back(item);
            break;
        }
    for (QQuickItem* child : item->childItems()) Collect(child, prefixes, found);
}

bool Decoding(const QQuickItem* item) {
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2) return true;  // Loading
    return std::ranges::any_of(item->childItems(), Decoding);
}

// A kit button's lettering keeps clear of the gold rim: its row of icon and label stays 36 units inside the
// button's edges (an eighth of a button narrower than 288), in the button's own units.
qreal LabelMargin(const QQuickItem* button) {
    // A button 240 wide gets a margin of 30; at 288 the eighth reaches 36 and stays there.
    return std::min<qreal>(36, button->width() / 8);
}

void ExpectLabelsClearOfTheirRims(QQuickWindow* window, const QString& state) {
    std::vector<QQuickItem*> buttons;
    Collect(window->contentItem(), {"KitButton_QMLTYPE"}, buttons);
    for (QQuickItem* button : buttons) {
        const auto* row = button->findChild<QQuickItem*>("labelRow");
        if (!row || button->property("style").toString() == "icon") continue;
        // Mapping takes in any scale on the row, so a label shrunk to fit is measured as drawn,
        // while row->width() in the message is its unscaled width.
        const QRectF box = row->mapRectToItem(button, QRectF(0, 0, row->width(), row->height()));
        const qreal margin = LabelMargin(button);
        // One unit of slack absorbs rounding: in a button 400 wide the row may run from 35 to 365.
        EXPECT_TRUE(box.left() >= margin - 1 && box.right() <= button->width() - margin + 1)
            << state.toStdString() << ": \"" << button->property("label").toString().toStdString()
            << "\" runs from " << box.left() << " to " << box.right() << " of a button " << button->width()
            << " wide (" << row->width() << " at full size)";
    }
}

}  // namespace

void AwaitPictures(QQuickWindow* window) {
    const QDeadlineTimer deadline(5000);
    // The event loop has to turn here for finished pictures to reach their items. Running out of
    // time is no failure: the caller goes on with what is there.
    while (Decoding(window->contentItem()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

double ChangedShare(const QImage& a, const QImage& b) {
    int changed = 0, n = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2, ++n) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Adds 1 when the three channel differences sum to more than 60: 20 in each channel is
            // still unchanged, 21, 20 and 20 counts.
            changed += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                           std::abs(qBlue(p) - qBlue(q)) >
                       60;
        }
    return double(changed) / n;
}

bool PrepareDrawing() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    // A tiny trial render, made after the format is set, tells whether a renderer can be had at
    // all.
    return !engine::RenderTemplate("src/presentation/scenery/ArenaSky.qml", QSize(8, 8)).noRenderer;
}

bool PrepareDisplay() {
    if (!qEnvironmentVariableIsSet("DISPLAY")) return false;
    qputenv("QT_QUICK_BACKEND", "rhi");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    return true;
}

void ExpectInsideFrame(const QQuickItem* frame, const QQuickItem* item, const QString& state) {
    // A null frame or item fails and returns here, before either is dereferenced.
    ASSERT_TRUE(frame && item) << state.toStdString();
    const QRectF rect = item->mapRectToItem(frame, QRectF(0, 0, item->width(), item->height()));
    const qreal w = frame->width(), h = frame->height();
    const QString where = QString("%1: %2 at %3,%4 %5x%6 in a frame %7x%8")
                              .arg(state, item->objectName())
                              .arg(rect.x())
                              .arg(rect.y())
                              .arg(rect.width())
                              .arg(rect.height())
                              .arg(w)
                              .arg(h);
    // In a frame 600x400 the item must lie within 50 to 550 across and 50 to 350 down; touching
    // those lines is allowed.
    EXPECT_TRUE(QRectF(0, 0, w, h).adjusted(50, 50, -50, -50).contains(rect)) << where.toStdString();
    // An item starting at 60,60 passes the edge check yet overlaps the first corner square; one
    // starting at x 75 only touches it and passes.
    for (const QRectF& corner : {QRectF(0, 0, 75, 75), QRectF(w - 75, 0, 75, 75), QRectF(0, h - 75, 75, 75),
                                 QRectF(w - 75, h - 75, 75, 75)})
        EXPECT_FALSE(corner.intersects(rect)) << where.toStdString() << " reaches a corner";
}

void ExpectFramedInside(QQuickWindow* window, const QStringList& typePrefixes, const QString& state,
                        QSize size) {
    std::vector<QQuickItem*> framed;
    Collect(window->contentItem(), typePrefixes, framed);
    // Without this, a misspelt prefix would match nothing and the loop below would pass unseen.
    EXPECT_FALSE(framed.empty()) << state.toStdString();
    // The window's real size sets the bounds; `size` serves only to name the saved picture.
    const QRectF bounds(QPointF(0, 0), QSizeF(window->size()));
    for (QQuickItem* item : framed) {
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_TRUE(bounds.adjusted(-1, -1, 1, 1).contains(rect))
            << state.toStdString() << ": " << item->objectName().toStdString() << " at " << rect.x() << ","
            << rect.y() << " " << rect.width() << "x" << rect.height();
    }
    ExpectLabelsClearOfTheirRims(window, state);
    if (const QString dir = qEnvironmentVariable("TOLVANE_SHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        AwaitPictures(window);
        window->grabWindow().save(
            QDir(dir).filePath(QString("%1-%2x%3.png").arg(state).arg(size.width()).arg(size.height())));
    }
}

}  // namespace test
