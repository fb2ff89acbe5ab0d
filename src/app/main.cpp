#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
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
#include "platform/data_folder.h"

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

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.error.isEmpty()) return Fail(line.error + " (try --help)");
    if (line.help) return std::fputs(qPrintable(line.helpText), stdout), 0;
    if (line.version) return std::printf("Tolvane %s\n", qPrintable(AppVersion())), 0;
    if (!HasDisplay()) return Fail("no display found (DISPLAY is not set)");

    // Video plays through FFmpeg; the default backend fails on this platform.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Its probing of hardware decoders is no news to the player.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("Tolvane");
    QGuiApplication::setApplicationVersion(AppVersion());

    // The gallery, the films and the bench never touch the player's data.
    QTemporaryDir scratch;
    const bool tool = !line.galleryDir.isEmpty() || !line.filmDir.isEmpty() || line.benchFrames > 0;
    const QString dataDir = !line.dataDir.isEmpty() ? line.dataDir
                            : tool                  ? scratch.path()
                                                    : platform::DataFolder::DefaultPath();
    platform::DataFolder data(dataDir);
    if (!data.ok()) return Fail(data.error());

    engine::Runtime runtime({.headless = line.benchFrames > 0, .size = line.size});
    // The tools draw and time frames faster than real time; their sound plays on in silence.
    if (tool) engine::OpenAudioOutput(engine::AudioOutput::Silent);
    const QString share = tool ? QDir(scratch.path()).filePath("shared") : DefaultShareFolder();
    const GameStart start = StartGame(line, data.path(), share);
    if (!start.error.isEmpty()) return Fail(start.error);
    RegisterScenes();
    if (!line.galleryDir.isEmpty()) return RunGallery(runtime, line.galleryDir);
    if (!line.filmDir.isEmpty()) return RunFilms(runtime, line.filmDir);
    if (line.benchFrames > 0) return RunBench(runtime, line.benchFrames);
    try {
        engine::LoadScene(0);
    } catch (const engine::BindError& e) {
        return Fail(e.what());
    }
    return runtime.Exec();
}
