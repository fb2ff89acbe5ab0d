#pragma once
// Checks shared by the tests that draw: preparing the renderer for 3D, the shapes screens are looked at,
// and keeping framed items inside the window at a phone's shape.
#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QStringList>
#include <string>

class QImage;
class QQuickItem;
class QQuickWindow;

namespace test {

// The three shapes every screen is looked at: a phone, a short phone and a tablet; and each one's name in a
// test's name.
inline const auto kShapes = testing::Values(QSize(540, 1170), QSize(540, 960), QSize(768, 1024));
inline std::string ShapeName(const testing::TestParamInfo<QSize>& info) {
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

// Settles the renderer as OpenGL on the X display, with the surface that Quick 3D's shaders ask for,
// before the game's window is made. False where nothing can be drawn.
bool PrepareDrawing();

// Settles the window's own renderer (the RHI on OpenGL, with Quick 3D's surface) for the tests that grab
// the game's window. False without an X display.
bool PrepareDisplay();

// Waits, for a few seconds at most, until no picture in the window is still being decoded beside the frames,
// so that a picture of the window shows what a player sees once the screen has come in.
void AwaitPictures(QQuickWindow* window);

// Expects every visible item whose QML type starts with one of the prefixes to lie inside the window, and
// saves a picture of the window under TOLVANE_SHOTS when that is set.
void ExpectFramedInside(QQuickWindow* window, const QStringList& typePrefixes, const QString& state,
                        QSize size);

// Expects the item to lie inside the kit frame of `frame` (a panel or an item laid over one, in its own
// units): within the gold beads, 50 units in from each edge, and clear of the lotus corners, 75 units square.
void ExpectInsideFrame(const QQuickItem* frame, const QQuickItem* item, const QString& state);

// Share of sampled pixels whose colour moved by more than a clear step between two drawings of one size:
// drifting clouds and flickering torches change little, missing ground or scenery far more.
double ChangedShare(const QImage& a, const QImage& b);

}  // namespace test
