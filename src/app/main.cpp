#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "app/bench.h"
#include "app/command_line.h"
#include "app/film.h"
#include "app/gallery.h"
#include "app/game_start.h"
#include "app/scenes.h"
#include "app/version.h"
#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "platform/data_folder.h"
#include "tools/authoring/authoring_command.h"
#include "tools/simulation.h"

namespace {

int Fail(const QString& line) {
    std::fprintf(stderr, "tolvane: %s\n", qPrintable(line));
    return 1;
}

// Without a display Qt would abort with a page of advice; one line says it better.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int RunSimulationFromLine(engine::Runtime& runtime, const CommandLine& line) {
    SimulationOptions options{
        .matches = line.simulateMatches, .seed = line.seed.value_or(1), .logFolder = line.dataDir};
    if (!line.arena.isEmpty()) options.arena = line.arena;
    options.level = line.level;
    const int code = RunSimulation(runtime, options);
    if (code == 0) {
        const SimulationCost cost = LastSimulationCost();
        std::printf("simulated %.0f s of play in %.2f s: simulation_speed %.0f\n", cost.gameSeconds,
                    cost.wallSeconds, cost.gameSeconds / std::max(cost.wallSeconds, 1e-3));
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.error.isEmpty()) return Fail(line.error + " (try --help)");
    if (line.help) return std::fputs(qPrintable(line.helpText), stdout), 0;
    if (line.version) return std::printf("Tolvane %s\n", qPrintable(AppVersion())), 0;
    // The authoring tools change only the data files they are given.
    if (!line.tool.isEmpty()) return RunAuthoringTool(line.tool, line.dataDir, line.seed.value_or(1));
    // A simulation needs neither a display nor a sound card.
    if (line.simulateMatches > 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!HasDisplay()) return Fail("no display found (DISPLAY is not set)");

    // Video plays through FFmpeg; the default backend fails on this platform.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Its probing of hardware decoders is no news to the player.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");
    QGuiApplication app(argc, argv);
    const engine::QmlEngineLifetime qmlEngine;
    QGuiApplication::setApplicationName("Tolvane");
    QGuiApplication::setApplicationVersion(AppVersion());

    // The gallery, the films, the bench and the simulation never touch the player's data: a simulation
    // plays on a throw-away player and writes only its log files into the data folder.
    QTemporaryDir scratch;
    const bool simulation = line.simulateMatches > 0;
    const bool tool = !line.galleryDir.isEmpty() || !line.filmDir.isEmpty() || line.benchFrames > 0 ||
                      !line.benchArena.isEmpty() || line.benchScreens || line.benchMenuMatches > 0 ||
                      simulation;
    const QString dataDir = !line.dataDir.isEmpty() && !simulation ? line.dataDir
                            : tool                                 ? scratch.path()
                                                                   : platform::DataFolder::DefaultPath();
    platform::DataFolder data(dataDir);
    if (!data.ok()) return Fail(data.error());
    if (simulation && !QDir().mkpath(line.dataDir)) return Fail("cannot make the folder " + line.dataDir);

    engine::Runtime runtime({.headless = line.benchFrames > 0 || simulation, .size = line.size});
    // The tools draw and time frames faster than real time; their sound plays on in silence.
    if (tool) engine::OpenAudioOutput(engine::AudioOutput::Silent);
    const QString share = tool ? QDir(scratch.path()).filePath("shared") : DefaultShareFolder();
    const GameStart start = StartGame(line, data.path(), share);
    if (!start.error.isEmpty()) return Fail(start.error);
    // Whatever way the game ends, its scenes end first, while the services they save through still exist.
    struct ScenesEndFirst {
        engine::Runtime& runtime;
        ~ScenesEndFirst() { runtime.DestroyAll(); }
    } scenesEndFirst{runtime};
    RegisterScenes();
    if (!line.galleryDir.isEmpty()) return RunGallery(runtime, line.galleryDir);
    if (!line.filmDir.isEmpty()) return RunFilms(runtime, line.filmDir);
    if (line.benchFrames > 0) return RunBench(runtime, line.benchFrames);
    if (!line.benchArena.isEmpty()) return RunArenaBench(runtime, line.benchArena);
    if (line.benchScreens) return RunScreenBench(runtime);
    if (line.benchMenuMatches > 0) return RunMenuMatchesBench(runtime, line.benchMenuMatches);
    if (simulation) return RunSimulationFromLine(runtime, line);
    try {
        engine::LoadScene(0);
    } catch (const engine::BindError& e) {
        return Fail(e.what());
    }
    return runtime.Exec();
}
