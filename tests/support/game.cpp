/*
 * Drives a headless game runtime from test code: it opens the runtime on a data folder, advances
 * it frame by frame, finds items in the Qt Quick tree and sends input events straight to the
 * window. Both constructors go through Open, and the methods after it work on the one runtime made
 * there. A named tap or drag goes from a search of the item tree to a window pixel and then to
 * Send, while TapAt and DragAt start from canvas points. Drags and typing step frames as they go;
 * a tap only delivers its events, so the caller steps afterwards to let time pass.
 */
#include "support/game.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

#include "engine/audio/audio_output.h"
#include "engine/core/content.h"
#include "engine/data/random.h"
#include "engine/runtime/canvas.h"
#include "engine/runtime/kit_sound.h"
#include "engine/runtime/kit_theme.h"
#include "engine/runtime/made_ahead.h"
#include "engine/runtime/templates.h"

namespace test {
namespace {

// More wall time than making any screen takes.
constexpr int kWholeCopyMs = 10000;

// The item is polished before its children are listed, so children its polish creates are visited
// too. Without this pass, sizes and positions still waiting for a frame would be stale when a
// search reads them.
void PolishAll(QQuickItem* item) {
    item->ensurePolished();
    for (QQuickItem* child : item->childItems()) PolishAll(child);
}

// Shown, not fully transparent and with some area; the ancestors' visibility is in isVisible.
bool Seen(QQuickItem* item) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
    // Qt Quick keeps opacity per item, so an item at opacity 1 inside a parent at 0 is ruled out
    // only by walking up the parents.
    for (QQuickItem* i = item; i; i = i->parentItem())
        if (i->opacity() <= 0) return false;
    return true;
}

bool Names(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return true;
    if (QQmlContext* c = qmlContext(item); c && c->nameForObject(item) == name) return true;
    // The type check skips items without the property and values that are not strings, such as a
    // numeric label.
    for (const char* p : {"text", "label"}) {
        const QVariant v = item->property(p);
        if (v.metaType() == QMetaType::fromType<QString>() && v.toString() == name) return true;
    }
    return false;
}

// Depth first, parent before children: a button whose inner text repeats its label is returned
// itself, not the text. An invisible item ends its branch, but one with no area or zero opacity is
// merely not returned, and its children are still searched.
QQuickItem* Search(QQuickItem* item, const QString& name) {
    if (!item->isVisible()) return nullptr;
    if (Names(item, name) && Seen(item)) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = Search(child, name)) return found;
    return nullptr;
}

}  // namespace

Game::Game(QSize window) {
    Open(dir.path(), window);
}

Game::Game(QSize window, const QString& dataFolder) {
    Open(dataFolder, window);
}

void Game::Open(const QString& dataFolder, QSize window) {
    folder = std::make_unique<platform::DataFolder>(dataFolder);
    engine::AddTemplateFolder(engine::ContentDir() + "/tests");
    rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.headless = true, .size = window});
    // Stepped time drives sound as it drives everything else; a test that listens opens the loopback.
    engine::OpenAudioOutput(engine::AudioOutput::Silent);
    engine::RouteKitSounds();
    engine::FollowCanvasScale(rt->window());
    // Every test plays the same chances, so that a failure replays; a test that wants others seeds again.
    engine::rules().Seed(1);
    engine::looks().Seed(2);
    // A screen asked for is made over the frames while the last one fades out. Stepped frames take no
    // wall time, so each gives the making what it needs and the screen is made in the frame after the ask;
    // the tests of the making itself give it less.
    engine::SetCopyMakingBudget(kWholeCopyMs);
}

Game::~Game() {
    // Reset here so that the runtime goes before the members, whatever order they are declared in.
    rt.reset();
}

void Game::Step(double seconds, double frameSeconds) {
    rt->Step(seconds, frameSeconds);
}

// The condition is tested before each step and once more after the last, so one that already holds
// costs no frame. A limit of 0 still allows one step.
bool Game::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double t = 0; t <= maxSeconds; t += 1.0 / 60) {
        if (done()) return true;
        rt->Step(1.0 / 60);
    }
    return done();
}

// For results that arrive in real time through Qt's event loop, which stepped frames alone would
// not wait for. The limit is wall time: 2 seconds gives up once more than 2000 ms have passed.
bool Game::WaitUntil(const std::function<bool()>& done, double wallSeconds) {
    QElapsedTimer wall;
    wall.start();
    while (!done()) {
        if (wall.elapsed() > wallSeconds * 1000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        rt->Step(1.0 / 60);
    }
    return true;
}

QQuickItem* Game::Find(const QString& idOrText) const {
    QQuickItem* root = rt->window()->contentItem();
    PolishAll(root);
    return Search(root, idOrText);
}

QQuickItem* Game::FindIn(QQuickItem* within, const QString& idOrText) {
    if (!within) return nullptr;
    PolishAll(within);
    return Search(within, idOrText);
}

bool Game::Tap(const QString& idOrText) {
    return Tap(Find(idOrText));
}

// True means the events were sent, not that this item took them: whatever lies on top at its
// centre gets the press.
bool Game::Tap(QQuickItem* item) {
    if (!item) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    Send(Phase::Press, centre);
    Send(Phase::Release, centre);
    return true;
}

bool Game::Drag(const QString& idOrText, QVector2D canvasOffset, int steps, Pointer pointer) {
    QQuickItem* item = Find(idOrText);
    if (!item) return false;
    const QPointF from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const float scale = engine::CurrentCanvas().scale;
    // Canvas y grows upwards and window y downwards, hence the minus: at scale 0.5 an offset of
    // (100, 40) becomes (50, -20) pixels.
    const QPointF offset(canvasOffset.x() * scale, -canvasOffset.y() * scale);
    Send(Phase::Press, from, pointer);
    // Counting from 1 to steps puts the last move exactly on the release point. Each move gets its
    // own frame, so 12 steps take 0.2 s of game time.
    for (int i = 1; i <= steps; ++i) {
        Send(Phase::Move, from + offset * (double(i) / steps), pointer);
        rt->Step(1.0 / 60);
    }
    Send(Phase::Release, from + offset, pointer);
    return true;
}

void Game::TapAt(QVector2D canvasPoint) {
    const QPointF pixel = engine::CurrentCanvas().ToWindow(canvasPoint);
    Send(Phase::Press, pixel);
    Send(Phase::Release, pixel);
}

void Game::DragAt(QVector2D canvasPoint, QVector2D canvasOffset, int steps) {
    const QPointF from = engine::CurrentCanvas().ToWindow(canvasPoint);
    // Converting both ends through the canvas leaves its scale and y direction to ToWindow.
    const QPointF to = engine::CurrentCanvas().ToWindow(canvasPoint + canvasOffset);
    Send(Phase::Press, from);
    for (int i = 1; i <= steps; ++i) {
        Send(Phase::Move, from + (to - from) * (double(i) / steps));
        rt->Step(1.0 / 60);
    }
    Send(Phase::Release, to);
}

void Game::Resize(QSize window) {
    rt->Resize(window);
}

void Game::SetFocus(bool focused) {
    QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(rt->window(), &event);
}

void Game::Type(const QString& text) {
    for (const QChar c : text) {
        // The key code is 0 and only the text carries the character, so this fills a focused field
        // but cannot stand for keys known by code, such as Enter.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(rt->window(), &press);
        QCoreApplication::sendEvent(rt->window(), &release);
        rt->Step(1.0 / 60);
    }
}

void Game::SetMinimised(bool minimised) {
    // This replaces the whole window state, so a maximised or full-screen window comes back as a
    // normal one.
    rt->window()->setWindowStates(minimised ? Qt::WindowMinimized : Qt::WindowNoState);
}

void Game::SetHidden(bool hidden) {
    rt->window()->setVisible(!hidden);
}

void Game::Close() {
    QCloseEvent event;
    QCoreApplication::sendEvent(rt->window(), &event);
}

namespace {

void SendMouse(QQuickWindow* window, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    // A move is caused by no button; the buttons argument separately says which are held during
    // it.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

const QPointingDevice* TouchScreen() {
    // One static device serves the whole gesture, because Qt tracks a touch point per device from
    // press to release.
    static const QPointingDevice device("test touch screen", 7001, QInputDevice::DeviceType::TouchScreen,
                                        QPointingDevice::PointerType::Finger,
                                        QInputDevice::Capability::Position, 10, 0);
    return &device;
}

// Qt's public API makes fully placed points only for single-point events, so each finger's point is
// taken from a mouse event of the touch screen and sent in a touch event.
void SendTouch(QQuickWindow* window, QEvent::Type mouseType, QEvent::Type touchType, QPointF at) {
    QMouseEvent placed(mouseType, at, at, window->mapToGlobal(at),
                       mouseType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                       mouseType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                       Qt::NoModifier, TouchScreen());
    QTouchEvent event(touchType, TouchScreen(), Qt::NoModifier, {placed.point(0)});
    QCoreApplication::sendEvent(window, &event);
}

}  // namespace

void Game::Send(Phase phase, QPointF pixel, Pointer pointer) {
    QQuickWindow* w = rt->window();
    // Both tables are indexed by phase, so their order must follow that of Phase.
    static constexpr QEvent::Type mouse[] = {QEvent::MouseButtonPress, QEvent::MouseMove,
                                             QEvent::MouseButtonRelease};
    static constexpr QEvent::Type touch[] = {QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd};
    if (pointer == Pointer::Touch)
        SendTouch(w, mouse[int(phase)], touch[int(phase)], pixel);
    else
        SendMouse(w, mouse[int(phase)], pixel, phase == Phase::Release ? Qt::NoButton : Qt::LeftButton);
}

}  // namespace test
