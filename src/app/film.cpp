#include "app/film.h"

#include <QDir>
#include <QImage>
#include <QVector3D>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/templates.h"
#include "match/board/board_description.h"
#include "match/board/level_board.h"

namespace {

struct Film {
    const char* name;
    const char* arena;
    bool night;
    double seconds;
    int fps;
    double swingDegrees;  // the camera's swing to each side of the arena's own view
    double height;        // the camera's height over its distance from the board
};

// The menus' background: Devurod's terrace above the clouds at dusk-blue night, torches lit. The tutorial's
// cut-scene: a slow look over the dunes of Thar by day, where the sage's first battle is fought.
constexpr Film kFilms[] = {
    {"menus", "Devurod", true, 12.0, 24, 22.0, 0.55},
    {"tutorial_cutscene", "Thar", false, 9.0, 24, 28.0, 0.6},
};

// Puts the camera on its swing at the film's time: out and back once a clip, eased at both ends.
void PlaceCamera(QObject* camera, const Film& film, double t) {
    const double distance = camera->property("distance").toDouble();
    const double phase = std::sin(2 * std::numbers::pi * t / film.seconds);
    const double angle = film.swingDegrees * phase * std::numbers::pi / 180;
    const double radius = distance * 0.82;
    camera->setProperty("position", QVector3D(float(radius * std::sin(angle)), float(distance * film.height),
                                              float(radius * std::cos(angle))));
    camera->setProperty("eulerRotation",
                        QVector3D(-float(std::atan2(film.height, 0.82) * 180 / std::numbers::pi),
                                  float(angle * 180 / std::numbers::pi), 0));
}

bool Shoot(engine::Runtime& runtime, const Film& film, const QString& dir) {
    engine::Node view = engine::Instantiate("ArenaView");
    view.get()->setProperty("name", film.arena);
    view.get()->setProperty("night", film.night);
    engine::Instantiate("LevelBoard", view.Find("boardRoot")).Get<LevelBoard>()->Build(LoadBoard(film.arena));
    QObject* camera = view.get()->property("camera").value<QObject*>();
    runtime.Step(1.5);  // entrances settle before the first frame
    const int frames = int(film.seconds * film.fps);
    bool ok = camera != nullptr;
    for (int i = 0; ok && i < frames; ++i) {
        PlaceCamera(camera, film, double(i) / film.fps);
        runtime.Step(1.0 / film.fps, 1.0 / film.fps);
        const QString file = QString("%1/frame-%2.png").arg(dir).arg(i, 4, 10, QChar('0'));
        ok = runtime.Grab().save(file);
        if (!ok) std::fprintf(stderr, "tolvane: cannot draw or save %s\n", qPrintable(file));
    }
    view.Destroy();
    runtime.Step(0.05);
    return ok;
}

}  // namespace

int RunFilms(engine::Runtime& runtime, const QString& dir) {
    runtime.Show();
    bool ok = true;
    for (const Film& film : kFilms) {
        const QString filmDir = QDir(dir).filePath(film.name);
        if (!QDir().mkpath(filmDir))
            return std::fprintf(stderr, "tolvane: cannot make %s\n", qPrintable(filmDir)), 1;
        ok &= Shoot(runtime, film, filmDir);
        std::printf("%s\n", qPrintable(filmDir));
    }
    return ok ? 0 : 1;
}
