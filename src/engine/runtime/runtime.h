#pragma once
// The program's window and loop. With a screen it opens a portrait window that fits the desktop and drives
// RunFrame at the clock's target frame rate; headless it uses Qt's offscreen platform, shows nothing and
// leaves the stepping to its caller. Either way scenes are parented to the canvas root, which is scaled
// to fit the window.
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

#include "engine/runtime/node.h"

class QQuickWindow;
class QQuickItem;

namespace engine {

struct RuntimeOptions {
    bool headless = false;
    // Window size in pixels; empty means fit to the desktop in portrait.
    QSize size;
    bool verticalSync = true;
};

class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Runs the window's loop until it closes; returns the exit code.
    int Exec();
    // Takes every scene and object on the canvas through OnDisable and OnDestroy now (the destructor does
    // it too): before the services that their last saves go through are gone.
    void DestroyAll();
    // Headless: runs frames of a fixed step until the given seconds have passed.
    void Step(double seconds, double frameSeconds = 1.0 / 60);

    // Shows the window without running its loop (for drawing stepped frames).
    void Show();
    // Draws the window as it stands now; null when this process cannot draw.
    QImage Grab();

    // Resizes the window (and the canvas with it).
    void Resize(QSize pixels);
    void SetVerticalSync(bool on);

    QQuickWindow* window() const;
    // The item that scenes are parented to, in canvas units.
    QQuickItem* canvasRoot() const;

    static Runtime* instance();
    // Whether the window is Qt's offscreen one, which the tests step by hand.
    bool headless() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Sends the application's focus, pause and quit events to every active behaviour.
void SendApplicationFocus(bool focused);
void SendApplicationPause(bool paused);
void SendApplicationQuit();

}  // namespace engine
