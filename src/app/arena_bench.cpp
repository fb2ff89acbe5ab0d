// The arena bench: what a player's phone must do on the heaviest scene, measured in the shown window.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "app/bench.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/frame_rate.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/templates.h"
#include "match/board/board_description.h"
#include "match/board/level_board.h"
#include "match/game_controller.h"

namespace {

constexpr int kPhaseMs = 6000;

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

}  // namespace

int RunArenaBench(engine::Runtime& runtime, const QString& arena) {
    try {
        // The drawing: the window's own loop runs the arena for a while at each level and reads the frame
        // rate (a frame is counted when the game has stepped and drawn it).
        engine::Node view = engine::Instantiate("ArenaView");
        view.get()->setProperty("name", arena);
        engine::Instantiate("LevelBoard", view.Find("boardRoot")).Get<LevelBoard>()->Build(LoadBoard(arena));
        double low = 0, high = 0;
        view.get()->setProperty("highQuality", false);
        QTimer::singleShot(kPhaseMs, [&] {
            low = engine::FrameRate();
            view.get()->setProperty("highQuality", true);
        });
        QTimer::singleShot(2 * kPhaseMs, [&] {
            high = engine::FrameRate();
            QCoreApplication::quit();
        });
        runtime.Exec();
        std::printf("arena %s: %.1f frames a second at the low level, %.1f at the high level\n",
                    qPrintable(arena), low, high);
        view.Destroy();
        runtime.Step(0.05);

        // The game step of a whole bot match on a level scene, without drawing.
        engine::Node level = engine::Instantiate("TharLevel");
        runtime.Step(0.5);
        std::vector<double> ms;
        for (int i = 0; i < 60 * 90; ++i) {
            QElapsedTimer step;
            step.start();
            runtime.Step(1.0 / 60);
            ms.push_back(Milliseconds(step));
        }
        const Times t = Summarise(ms);
        const int turns = GameController::instance() ? GameController::instance()->turnCount : 0;
        std::printf(
            "game step on Thar's bot match, %zu frames (%d turns): mean %.3f ms, p99 %.3f ms, "
            "worst %.3f ms\n",
            ms.size(), turns, t.mean, t.p99, t.worst);
        level.Destroy();
    } catch (const engine::BindError& e) {
        return std::fprintf(stderr, "tolvane: %s\n", e.what()), 1;
    }
    return 0;
}
