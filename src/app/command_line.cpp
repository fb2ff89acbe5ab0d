/*
 * Turns the argument list into a CommandLine and acts on none of it. The options are declared, the
 * help text is built, the arguments are parsed and the values are then checked in turn. The first
 * problem fills `error` and returns at once, so the fields that would be set later keep their
 * defaults and a caller has to look at `error` first. The help text is set before parsing, so it
 * is there even when the arguments are bad.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

std::optional<QSize> ParseSize(const QString& text) {
    // At most five digits a side keeps toInt within range, and the anchors refuse text around the
    // size. "540x1170" gives 540 by 1170; "99x500" fits the pattern but falls to the minimum of
    // 100 below.
    static const QRegularExpression pattern("^(\\d{2,5})x(\\d{2,5})$");
    const auto m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    if (size.width() < 100 || size.height() < 100) return std::nullopt;
    return size;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Tolvane: warriors race along a cross-shaped track to raid a castle.");
    const QCommandLineOption dataDir("data-dir", "The folder of the player's data.", "DIR");
    const QCommandLineOption cloud("cloud", "The file of the embedded cloud database.", "FILE");
    const QCommandLineOption seed("seed", "Seeds the chance that decides the rules.", "N");
    const QCommandLineOption size("size", "The window's size in pixels.", "WxH");
    const QCommandLineOption offline("offline", "Plays as if no network were reachable.");
    const QCommandLineOption dev("dev", "Sets a developer setting; repeatable.", "NAME[=VALUE]");
    const QCommandLineOption gallery("gallery", "Draws the scenes to PNG files in DIR and quits.", "DIR");
    const QCommandLineOption film("film", "Draws the frames of the game's videos into DIR and quits.", "DIR");
    const QCommandLineOption bench("bench", "Times FRAMES frames of the first scene and quits.", "FRAMES");
    const QCommandLineOption benchArena("bench-arena",
                                        "Times the drawing of ARENA at both graphics levels and the steps "
                                        "of a bot match, then quits.",
                                        "ARENA");
    const QCommandLineOption benchScreens("bench-screens",
                                          "Times the first frame, the longest frame of every scene and "
                                          "of a match, the memory they take and the processor time of "
                                          "the hidden window, then quits.");
    const QCommandLineOption benchMenuMatches("bench-menu-matches",
                                              "Plays N matches from the menus of a fresh start and prints "
                                              "the memory on the map after them, then quits.",
                                              "N");
    const QCommandLineOption simulate(
        "simulate", "Plays N matches between bots headless, logging them into the data folder, and quits.",
        "N");
    const QCommandLineOption arena("arena", "The arena of the simulated matches (default Ziruri).", "NAME");
    const QCommandLineOption level("level", "The level of the simulated matches (default the first).",
                                   "NAME");
    const QCommandLineOption tool(
        "tool", "Runs an authoring tool on the data files in --data-dir DIR and quits.", "NAME");
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    const QCommandLineOption version("version", "Shows the version.");
    // An option left out of this list would be refused by the parser as unknown, even though it is
    // declared above.
    parser.addOptions({dataDir, cloud, seed, size, offline, dev, gallery, film, bench, benchArena,
                       benchScreens, benchMenuMatches, simulate, arena, level, tool, help, version});

    CommandLine line;
    // The parser names the program from the application, which does not exist yet: name it here.
    const QString text = parser.helpText();
    // Keeps the parser's text from its first line break on, so that only its usage line is
    // replaced.
    line.helpText = "Usage: tolvane [options]" + text.mid(text.indexOf('\n'));
    // parse() reports a failure back, where process() would print it and end the program itself.
    if (!parser.parse(arguments)) {
        line.error = parser.errorText();
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.error = "Unexpected argument: " + parser.positionalArguments().first();
        return line;
    }
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    // value() is empty for an option that was not given, which is how the text fields say "not
    // set"; if an option is repeated, its last value counts.
    line.dataDir = parser.value(dataDir);
    line.cloudFile = parser.value(cloud);
    line.offline = parser.isSet(offline);
    line.galleryDir = parser.value(gallery);
    line.filmDir = parser.value(film);
    line.benchArena = parser.value(benchArena);
    line.benchScreens = parser.isSet(benchScreens);
    // The seed stays without a value unless the option is given, so that 0 remains a seed like any
    // other.
    if (parser.isSet(seed)) {
        bool ok = false;
        const quint64 n = parser.value(seed).toULongLong(&ok);
        // The comma sets the error first and then returns the whole line; the checks below use the
        // same form.
        if (!ok) return line.error = "--seed takes a whole number, not " + parser.value(seed), line;
        line.seed = n;
    }
    if (parser.isSet(size)) {
        const auto parsed = ParseSize(parser.value(size));
        if (!parsed) return line.error = "--size takes WIDTHxHEIGHT in pixels, as 540x1170", line;
        line.size = *parsed;
    }
    if (parser.isSet(bench)) {
        // toInt gives 0 for text that is no number or does not fit, so the one test below refuses
        // "abc" as well as "0" and "-5". The isSet test keeps the default 0, meaning no bench,
        // from counting as an error.
        line.benchFrames = parser.value(bench).toInt();
        if (line.benchFrames <= 0) return line.error = "--bench takes a number of frames above 0", line;
    }
    if (parser.isSet(benchMenuMatches)) {
        line.benchMenuMatches = parser.value(benchMenuMatches).toInt();
        if (line.benchMenuMatches <= 0)
            return line.error = "--bench-menu-matches takes a number of matches above 0", line;
    }
    if (parser.isSet(simulate)) {
        line.simulateMatches = parser.value(simulate).toInt();
        if (line.simulateMatches <= 0)
            return line.error = "--simulate takes a number of matches above 0", line;
        // Relies on dataDir having been read above.
        if (line.dataDir.isEmpty())
            return line.error = "--simulate needs --data-dir DIR for its log files", line;
    }
    // Without a simulation these two would have no effect, so they are refused rather than
    // silently ignored.
    if ((parser.isSet(arena) || parser.isSet(level)) && !parser.isSet(simulate))
        return line.error = "--arena and --level go with --simulate", line;
    line.tool = parser.value(tool);
    if (parser.isSet(tool) && line.dataDir.isEmpty())
        return line.error = "--tool needs --data-dir DIR, the data files it changes", line;
    line.arena = parser.value(arena);
    line.level = parser.value(level);
    for (const QString& setting : parser.values(dev)) {
        // Only an empty name is refused here: "=5" fails, while "NAME" and "NAME=5" pass whole, in
        // the order given. StartGame later hands them to DevSettings, which can still refuse them.
        if (setting.section('=', 0, 0).isEmpty()) return line.error = "--dev takes NAME or NAME=VALUE", line;
        line.devSettings << setting;
    }
    return line;
}
