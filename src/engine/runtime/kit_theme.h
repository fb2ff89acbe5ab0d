#pragma once
// The kit's theme, the QML singleton of colours, sizes and timing that its templates share, as the program's
// QML engine holds it; and the window's scale handed to it, so that its pictures are drawn at the pixels they
// cover.
class QObject;
class QQuickWindow;

namespace engine {

QObject* KitTheme();

// Keeps the theme's `renderScale` at the window's device pixels per canvas unit, now and whenever the window
// is resized; a later window takes the earlier one's place.
void FollowCanvasScale(QQuickWindow* window);

}  // namespace engine
