#pragma once
// What the command line stands in for on a phone: where the data lives, the cloud file, the seed, the
// window size, being offline and developer settings.
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

struct CommandLine {
    QString dataDir;  // empty: the user's standard application data folder
    QString cloudFile;
    std::optional<quint64> seed;
    QSize size;  // empty: fit the desktop
    bool offline = false;
    QStringList devSettings;    // NAME or NAME=VALUE, in the order given
    QString galleryDir;         // set: draw every scene to PNG files there and quit
    QString filmDir;            // set: draw the frames of the game's videos there and quit
    int benchFrames = 0;        // above 0: time that many frames of the first scene and quit
    int benchMenuMatches = 0;   // above 0: the memory on the map after that many matches from the menus
    bool benchScreens = false;  // time the first frame, every scene's longest frame, memory and hiding
    QString benchArena;         // set: time an arena's drawing at both graphics levels and a level's steps
    int simulateMatches = 0;    // above 0: play that many matches between bots headless and quit
    QString arena, level;       // the simulated matches' arena and level (empty: the defaults)
    QString tool;               // set: run that authoring tool on the data folder and quit
    bool help = false, version = false;
    QString helpText;
    QString error;  // one line when the arguments are bad
};

// Parses the program's arguments (the first is the program itself).
CommandLine ParseCommandLine(const QStringList& arguments);
