/*
 * Brings the game up in a fixed order: developer settings, the rules' seed, the services, then
 * sounds, canvas scale and the core managers. A refused setting or a services error returns early
 * with `error` set and no services in the result. The Runtime and its window must already exist.
 */
#include "app/game_start.h"

#include <QDir>
#include <QStandardPaths>

#include "core/dev_settings.h"
#include "engine/data/random.h"
#include "engine/runtime/kit_sound.h"
#include "engine/runtime/kit_theme.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/templates.h"

QString DefaultShareFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Without a pictures folder the result stays empty, as joining the name to an empty path would
    // give a folder relative to the working directory.
    return pictures.isEmpty() ? QString() : QDir(pictures).filePath("Tolvane");
}

GameStart StartGame(const CommandLine& line, const QString& dataFolder, const QString& shareFolder) {
    GameStart start;
    if (const auto refused = DevSettings::SetOverrides(line.devSettings)) {
        start.error = "--dev " + *refused;
        return start;
    }
    if (line.seed) engine::rules().Seed(*line.seed);
    auto services = std::make_unique<platform::Services>(platform::ServicesOptions{
        .dataFolder = dataFolder,
        .cloudFile = line.cloudFile,
        .shareFolder = shareFolder,
        .offline = line.offline,
    });
    if (!services->error().isEmpty()) {
        start.error = services->error();
        return start;
    }
    // The move below passes on ownership but leaves the object where it is, so this pointer still
    // holds.
    platform::Services::MakeCurrent(services.get());
    start.services = std::move(services);
    engine::RouteKitSounds();
    engine::FollowCanvasScale(engine::Runtime::instance()->window());
    // The managers keep their own node across scene loads; a scene that brings its own copies loses them.
    engine::Instantiate("CoreManagers");
    return start;
}
