// The arena bench: what a player's phone must do on the heaviest scene, measured in the shown window.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

#include "app/bench.h"
#include "engine/data/random.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "levels/level_match.h"
#include "levels/level_scenes.h"
#include "match/board/board_description.h"
#include "match/board/level_board.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "presentation/effects/graphics_quality.h"

namespace {

constexpr int kPhaseMs = 8000, kWarmUpMs = 2000;
constexpr int kStepFrames = 60 * 90;  // a minute and a half of play

// The frames that the window has shown since the last restart, by the wall clock.
class FrameCount {
public:
    explicit FrameCount(QQuickWindow* window)
        : counting(QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { ++frames; })) {
        Restart();
    }
    ~FrameCount() { QObject::disconnect(counting); }
    FrameCount(const FrameCount&) = delete;
    FrameCount& operator=(const FrameCount&) = delete;
    void Restart() {
        frames = 0;
        clock.start();
        processorStart = ProcessorSeconds();
    }
    double PerSecond() const { return frames / (double(clock.nsecsElapsed()) / 1e9); }
    // The processor time of all the program's threads (the software renderer's among them) per frame,
    // in milliseconds: what a frame costs, whatever else the machine runs.
    double ProcessorMsPerFrame() const {
        return frames ? (ProcessorSeconds() - processorStart) * 1000 / frames : 0;
    }

private:
    static double ProcessorSeconds() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }

    QMetaObject::Connection counting;
    double processorStart = 0;
    int frames = 0;
    QElapsedTimer clock;
};

struct Times {
    double mean = 0, p99 = 0, worst = 0;
};

Times Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    Times t;
    t.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    t.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    t.worst = ms.back();
    return t;
}

double Milliseconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// What the window shows at the end of a phase, into the folder that TOLVANE_SHOTS names (if it is set), to
// compare the drawing before and after a change.
void SaveShot(engine::Runtime& runtime, const QString& arena, const char* level) {
    const QString dir = qEnvironmentVariable("TOLVANE_SHOTS");
    if (!dir.isEmpty())
        runtime.window()->grabWindow().save(QDir(dir).filePath(QString("arena_%1_%2.png").arg(arena, level)));
}

// The game step of a bot match on Thar's level scene, without drawing.
void TimeGameStep(engine::Runtime& runtime) {
    LevelMatch* level = nullptr;
    bool started = false;
    StartBotMatch(Battlefield::Thar, [&](LevelMatch* match) { level = match, started = true; });
    while (!started) runtime.Step(1.0 / 60);
    if (!level) return;
    std::vector<double> ms;
    for (int i = 0; i < kStepFrames && !level->over; ++i) {
        QElapsedTimer step;
        step.start();
        runtime.Step(1.0 / 60);
        ms.push_back(Milliseconds(step));
    }
    const Times t = Summarise(ms);
    std::printf(
        "game step on Thar's bot match, %zu frames (%d turns): mean %.3f ms, p99 %.3f ms, worst %.3f ms\n"
        "step_p99 %.3f ms\n",
        ms.size(), level->driver()->turnCount, t.mean, t.p99, t.worst, t.p99);
    UserData::ResetData();
}

// The arena with its board, opened at the stored graphics level as a match opens it.
engine::Node OpenArena(const QString& arena) {
    engine::Node view = engine::Instantiate("ArenaView");
    view.get()->setProperty("name", arena);
    engine::Instantiate("LevelBoard", view.Find("boardRoot")).Get<LevelBoard>()->Build(LoadBoard(arena));
    return view;
}

}  // namespace

void StartBotMatch(Battlefield arena, std::function<void(LevelMatch*)> ready) {
    UserData::ResetData();
    UserData::battlefieldSelected = arena;
    engine::rules().Seed(1);
    const QString name = engine::SceneList()[size_t(LevelSceneIndex(arena))].name;
    engine::LoadSceneAsync(name, engine::LoadMode::Additive)
        .OnDone([ready = std::move(ready)](const engine::Scene& scene) {
            // The driver seats the players in its first frames.
            engine::Delay(0.1f, [scene, ready] {
                auto* level = scene.root().Find("match").Get<LevelMatch>();
                if (!level || !level->driver()) {
                    std::fprintf(stderr, "tolvane: no match in %s\n", qPrintable(scene.name()));
                    return ready(nullptr);
                }
                for (PlayerController* seat : level->driver()->ActiveSeats()) seat->WarriorSeat::isBot = true;
                ready(level);
            });
        });
}

int RunArenaBench(engine::Runtime& runtime, const QString& arena) {
    try {
        // The drawing: the window's own loop runs the arena opened at each level, and the frames that reach
        // the screen are counted against the wall clock (the game's clock caps a slow frame, so its rate
        // cannot fall below 4 a second). The first part of each phase, while shaders build, is left out.
        runtime.SetVerticalSync(false);  // the window's swap would hold each frame to the screen's rate
        FrameCount count(runtime.window());
        GraphicsQuality::ChangeQualitySetting(GraphicsQuality::kLow);
        engine::Node view = OpenArena(arena);
        double low = 0, high = 0, lowCost = 0, highCost = 0;
        QTimer::singleShot(kWarmUpMs, [&] { count.Restart(); });
        QTimer::singleShot(kPhaseMs, [&] {
            low = count.PerSecond();
            lowCost = count.ProcessorMsPerFrame();
            SaveShot(runtime, arena, "low");
            view.Destroy();
            GraphicsQuality::ChangeQualitySetting(GraphicsQuality::kHigh);
            view = OpenArena(arena);
        });
        QTimer::singleShot(kPhaseMs + kWarmUpMs, [&] { count.Restart(); });
        QTimer::singleShot(2 * kPhaseMs, [&] {
            high = count.PerSecond();
            highCost = count.ProcessorMsPerFrame();
            SaveShot(runtime, arena, "high");
            QCoreApplication::quit();
        });
        runtime.Exec();
        std::printf(
            "arena %s: %.1f frames a second at the low level, %.1f at the high level (processor time a "
            "frame: %.0f ms and %.0f ms)\nfps_low %.1f fps\nfps_high %.1f fps\n",
            qPrintable(arena), low, high, lowCost, highCost, low, high);
        view.Destroy();
        runtime.Step(0.05);

        TimeGameStep(runtime);
    } catch (const engine::BindError& e) {
        return std::fprintf(stderr, "tolvane: %s\n", e.what()), 1;
    }
    return 0;
}
