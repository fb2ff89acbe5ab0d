#include <QGuiApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/scenes.h"
#include "app/version.h"
#include "core/dev_settings.h"
#include "engine/core/clock.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "platform/data_folder.h"
#include "platform/services.h"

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
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("Tolvane");
    QGuiApplication::setApplicationVersion(AppVersion());

    platform::DataFolder data(line.dataDir.isEmpty() ? platform::DataFolder::DefaultPath() : line.dataDir);
    if (!data.ok()) return Fail(data.error());

    platform::Services services(
        {.dataFolder = data.path(), .cloudFile = line.cloudFile, .offline = line.offline});
    if (!services.error().isEmpty()) return Fail(services.error());
    platform::Services::MakeCurrent(&services);
    std::vector<std::pair<std::string, std::optional<std::string>>> overrides;
    for (const QString& setting : line.devSettings) {
        const qsizetype eq = setting.indexOf('=');
        overrides.emplace_back(setting.left(eq).toStdString(),
                               eq < 0 ? std::nullopt : std::optional(setting.mid(eq + 1).toStdString()));
    }
    if (auto error = DevSettings::SetOverrides(std::move(overrides))) return Fail(*error);

    engine::Runtime runtime({.size = line.size});
    RegisterScenes();
    try {
        engine::LoadScene(0);
    } catch (const engine::BindError& e) {
        return Fail(e.what());
    }
    return runtime.Exec();
}
