#include "engine/runtime/runtime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/frame.h"
#include "engine/core/memory.h"
#include "engine/runtime/canvas.h"
#include "engine/runtime/frame_rate.h"
#include "engine/runtime/hidden_animations.h"
#include "engine/runtime/input.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/log_viewer.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/scene_sync.h"
#include "engine/runtime/templates.h"
#include "engine/scene3d/view_release.h"
#include "engine/time/timeline.h"

namespace engine {
namespace {

Runtime* current = nullptr;
CanvasFit currentFit;
// What the behaviours last heard, so that a repeated report is no news.
bool focusedNow = true;
bool pausedNow = false;

// The game is in the background, as a phone's app is when the player leaves it, while its window is hidden
// or minimised or the platform says the application is suspended or hidden.
struct Away {
    bool hidden = false, minimised = false, suspended = false;
    void Report() const { SendApplicationPause(hidden || minimised || suspended); }
};
Away away;

// The game's own faces, from the content folder, beside the system's: once a process.
void LoadBundledFonts() {
    static bool loaded = false;
    if (std::exchange(loaded, true)) return;
    const QDir fonts(QDir(ContentDir()).filePath("assets/fonts"));
    for (const QString& file : fonts.entryList({"*.ttf", "*.otf"}, QDir::Files))
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0)
            qWarning("The font %s could not be read", qPrintable(file));
}

// A portrait window of the canvas's shape, as tall as the desktop allows.
QSize FitDesktop() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(540, 1170);
    const int height = std::min(room.height() * 9 / 10, 1170);
    return {int(height * kCanvasWidth / kCanvasHeight), height};
}

// Turns the window's own events into the game's: Back, and the application's focus, pause and quit.
class WindowEvents : public QObject {
public:
    WindowEvents(QQuickWindow* window, std::function<void()> exposed)
        : window(window), exposed(std::move(exposed)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window) return false;
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto* press = static_cast<QKeyEvent*>(event);
                const int key = press->key();
                // A held key repeats: Back, like every other key, counts once per press.
                if (press->isAutoRepeat()) return key == Qt::Key_Escape || key == Qt::Key_Back;
                if (key == Qt::Key_F3) return ToggleLogViewer(), true;
                PressKey(key);
                // Escape is also a key of its own to the developer bindings, which see it a frame later.
                if (key == Qt::Key_Escape || key == Qt::Key_Back) return PressBack(), true;
                return false;
            }
            // Focus comes and goes with the window's activation, as the platform reports it.
            case QEvent::FocusIn: SendApplicationFocus(true); return false;
            case QEvent::FocusOut: SendApplicationFocus(false); return false;
            case QEvent::Close: SendApplicationQuit(); return false;
            case QEvent::Expose: exposed(); return false;
            default: return false;
        }
    }

private:
    QQuickWindow* window;
    std::function<void()> exposed;
};

// What a scene that went leaves in the caches above the heap: pictures no item shows, compiled templates
// that nothing uses, the script heap's dead objects and the window's cached batch buffers.
void ReleaseUnusedCaches() {
    QPixmapCache::clear();
    QmlEngine().collectGarbage();
    QmlEngine().trimComponentCache();
    if (const Runtime* runtime = Runtime::instance()) runtime->window()->releaseResources();
}

}  // namespace

struct Runtime::Impl {
    RuntimeOptions options;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* canvas = nullptr;
    std::unique_ptr<WindowEvents> events;
    QTimer timer;
    QElapsedTimer elapsed;
    HiddenAnimations hiddenAnimations;

    // A window out of sight (hidden, minimised, covered) draws nothing and steps the game four times a
    // second, which keeps its clocks on real time at almost no cost.
    bool Shown() const { return window->isExposed() && window->visibility() != QWindow::Minimized; }
    int FrameInterval() const {
        const int fps = Shown() ? clock().TargetFrameRate() : 4;
        return fps > 0 ? 1000 / fps : 0;
    }

    // Once, when the window is first in sight, before it draws a scene.
    bool rendererStarted = false;
    void StartRenderer() {
        if (rendererStarted || !Shown()) return;
        rendererStarted = true;
        StartViewRenderer(window.get());
    }

    void Layout() {
        currentFit = CanvasFit::ForWindow(window->size());
        canvas->setSize(currentFit.size);
        canvas->setScale(currentFit.scale);
    }
};

bool Runtime::headless() const {
    return impl->options.headless;
}

Runtime::Runtime(const RuntimeOptions& options) : impl(std::make_unique<Impl>()) {
    impl->options = options;
    LimitHeap();
    focusedNow = true;
    pausedNow = false;
    away = {};
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(options.verticalSync ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);

    LoadBundledFonts();
    QmlEngine();
    CountFrames();
    SetDefaultOwner(&SceneOwner);
    impl->window = std::make_unique<QQuickWindow>();
    CountSceneSyncs(impl->window.get());
    impl->window->setTitle("Tolvane");
    impl->window->setColor(QColor(0x1B, 0x14, 0x40));
    impl->window->resize(options.size.isEmpty() ? FitDesktop() : options.size);
    impl->canvas = new QQuickItem(impl->window->contentItem());
    impl->canvas->setObjectName("canvas");
    impl->canvas->setTransformOrigin(QQuickItem::TopLeft);
    impl->Layout();
    QObject::connect(impl->window.get(), &QWindow::widthChanged, impl->canvas, [this] { impl->Layout(); });
    QObject::connect(impl->window.get(), &QWindow::heightChanged, impl->canvas, [this] { impl->Layout(); });
    QObject::connect(impl->window.get(), &QWindow::windowStateChanged, impl->canvas,
                     [](Qt::WindowState state) {
                         away.minimised = state == Qt::WindowMinimized;
                         away.Report();
                     });
    QObject::connect(impl->window.get(), &QWindow::visibleChanged, impl->canvas, [](bool visible) {
        away.hidden = !visible;
        away.Report();
    });
    // Back in sight, the window draws at once rather than at the hidden window's next step.
    impl->events = std::make_unique<WindowEvents>(impl->window.get(), [this] {
        if (impl->timer.isActive() && impl->Shown() && impl->timer.interval() != impl->FrameInterval())
            impl->timer.start(0);
    });
    impl->window->installEventFilter(impl->events.get());
    static bool releasing = false;
    if (!std::exchange(releasing, true)) BeforeFreedMemoryReturns(ReleaseUnusedCaches);
    current = this;
}

Runtime::~Runtime() {
    // What is left goes through OnDisable and OnDestroy before the window does.
    DestroyAll();
    current = nullptr;
}

void Runtime::DestroyAll() {
    for (QQuickItem* child : impl->canvas->childItems()) Lifecycle::Destroy(child);
    Lifecycle::FlushDestroyed();
    Lifecycle::ReleaseHeldStarts();
}

Runtime* Runtime::instance() {
    return current;
}

QQuickWindow* Runtime::window() const {
    return impl->window.get();
}

QQuickItem* Runtime::canvasRoot() const {
    return impl->canvas;
}

void Runtime::Show() {
    impl->window->show();
}

QImage Runtime::Grab() {
    QCoreApplication::processEvents();
    impl->StartRenderer();
    return impl->window->grabWindow();
}

void Runtime::Resize(QSize pixels) {
    impl->window->resize(pixels);
    impl->Layout();
}

void Runtime::SetVerticalSync(bool on) {
    // Takes effect for surfaces made from now on; a phone keeps it on.
    impl->options.verticalSync = on;
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(on ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);
}

void Runtime::Step(double seconds, double frameSeconds) {
    const int frames = std::max(1, int(std::lround(seconds / frameSeconds)));
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::sendPostedEvents();
        // No loop returns between stepped frames to delete what was left for later, so each frame does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        impl->StartRenderer();
        RunFrame(frameSeconds);
    }
}

int Runtime::Exec() {
    impl->window->show();
    impl->elapsed.start();
    impl->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl->timer, &QTimer::timeout, impl->canvas, [this] {
        impl->timer.setInterval(impl->FrameInterval());
        const double dt = double(impl->elapsed.nsecsElapsed()) / 1e9;
        impl->elapsed.restart();
        impl->StartRenderer();
        // A long stall (a debugger, a suspended laptop) counts as one slow frame, not a jump of the game.
        RunFrame(std::min(dt, 0.25));
        impl->hiddenAnimations.Frame(!impl->Shown());
        if (impl->Shown()) impl->window->update();
    });
    impl->timer.start(impl->FrameInterval());
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, impl->canvas,
                     [](Qt::ApplicationState s) {
                         away.suspended = s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden;
                         away.Report();
                     });
    return QGuiApplication::exec();
}

const CanvasFit& CurrentCanvas() {
    return currentFit;
}

void SendApplicationFocus(bool focused) {
    if (focused == focusedNow) return;
    focusedNow = focused;
    Lifecycle::Send([](Behaviour& b, bool v) { b.OnApplicationFocus(v); }, focused);
}

void SendApplicationPause(bool paused) {
    if (paused == pausedNow) return;
    pausedNow = paused;
    Lifecycle::Send([](Behaviour& b, bool v) { b.OnApplicationPause(v); }, paused);
}

void SendApplicationQuit() {
    Lifecycle::Send([](Behaviour& b, bool) { b.OnApplicationQuit(); }, true);
}

}  // namespace engine
