#pragma once
// The headless game for tests: the real runtime on Qt's offscreen platform, a temporary data folder and a
// stepped clock. It finds controls as a player would (visible, by id or by text) and taps or drags them
// with real pointer events, so a covered or blocked control gets nothing.
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QVector2D>
#include <functional>
#include <memory>

#include "engine/runtime/node.h"
#include "engine/runtime/runtime.h"
#include "platform/data_folder.h"

class QQuickItem;

namespace test {

class Game {
public:
    explicit Game(QSize window = QSize(540, 1170));
    // The same on a data folder of the caller's, which outlives the game (the soak restarts on it).
    Game(QSize window, const QString& dataFolder);
    ~Game();

    // Runs frames of 1/60 s (or of the length given) until the seconds have passed.
    void Step(double seconds, double frameSeconds = 1.0 / 60);
    // Steps until done() holds; false when maxSeconds pass first.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds);

    // Steps frames while work outside the clock (a decoder on its own threads) goes on, until done()
    // holds; false when that many seconds of wall time pass first.
    bool WaitUntil(const std::function<bool()>& done, double wallSeconds);

    // A control the player can see, by its id, objectName, or shown text or label; null when none is.
    QQuickItem* Find(const QString& idOrText) const;
    // The same, looked for only inside one item (a popup over a screen that has a control of that name).
    static QQuickItem* FindIn(QQuickItem* within, const QString& idOrText);
    // Presses and releases at the control's centre; false when no such control is visible.
    bool Tap(const QString& idOrText);
    bool Tap(QQuickItem* control);
    // The mouse, or a finger on a touch screen.
    enum class Pointer { Mouse, Touch };
    // Presses at the control's centre, moves by a canvas offset in steps of a frame, and releases.
    bool Drag(const QString& idOrText, QVector2D canvasOffset, int steps = 6,
              Pointer pointer = Pointer::Mouse);
    // A tap at a canvas point (units, y up).
    void TapAt(QVector2D canvasPoint);
    // A press at a canvas point, moved by a canvas offset in steps of a frame, and released.
    void DragAt(QVector2D canvasPoint, QVector2D canvasOffset, int steps = 6);

    void Resize(QSize window);
    // What the platform does when the player switches away and back, minimises and restores, or closes.
    void SetFocus(bool focused);
    // Types text on the keyboard into whatever has the focus.
    void Type(const QString& text);
    void SetMinimised(bool minimised);
    // Shows or hides the window, as a phone does with the app it sends to the background and back.
    void SetHidden(bool hidden);
    void Close();
    engine::Runtime& runtime() { return *rt; }
    const platform::DataFolder& dataFolder() const { return *folder; }

private:
    enum class Phase { Press, Move, Release };
    void Open(const QString& dataFolder, QSize window);
    void Send(Phase phase, QPointF pixel, Pointer pointer = Pointer::Mouse);
    QTemporaryDir dir;
    std::unique_ptr<platform::DataFolder> folder;
    std::unique_ptr<engine::Runtime> rt;
};

// Inside its scope, warnings that hold the text are expected rather than failures.
class ExpectWarning {
public:
    explicit ExpectWarning(QString text);
    ~ExpectWarning();
    int seen() const;

private:
    size_t index;
};

}  // namespace test
