// The screen bench: how soon the game draws, how long its longest frames last, what memory it holds and what
// its hidden window costs, all in the shown window as a player meets them.
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <deque>
#include <functional>

#include "app/bench.h"
#include "app/hub_stops.h"
#include "core/shared_enums.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "levels/level_scenes.h"
#include "match/user_data.h"
#include "shell/screen_names.h"
#include "shell/signin/login_manager.h"
#include "shell/user_interface.h"
#include "tutorials/entry/tutorial_match_start.h"

namespace {

// The matches after which the menus' memory is read: 1, 2, 5, 10, 20, 50, 100 and so on, and printed after
// every fifth besides; the growth counts from the fifth.
constexpr int kMenuMatches = 5;
bool IsMenuMatchesMark(int played) {
    for (int decade = 1; decade <= played; decade *= 10)
        if (played == decade || played == 2 * decade || played == 5 * decade) return true;
    return false;
}
constexpr int kPollMs = 100, kSceneMs = 2500, kMatchMs = 20000, kArenaMs = 1500, kHubMs = 1500,
              kTutorialMs = 6000, kHiddenSettleMs = 1000, kHiddenMs = 6000;

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// When the process started, in seconds since the boot (the clock of /proc/uptime).
double ProcessStart() {
    QFile stat("/proc/self/stat");
    if (!stat.open(QIODevice::ReadOnly)) return Seconds(CLOCK_BOOTTIME);
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; the start time is the 22nd field of the line.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields[19].toDouble() / double(sysconf(_SC_CLK_TCK)) : 0;
}

// The resident memory, in megabytes.
double ResidentMb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The longest time between two frames reaching the screen, since the last restart, and the processor time
// that the program's threads (the software renderer's among them) spent on that frame: what it cost,
// whatever else the machine runs; and how many frames took longer than the longest a player should meet.
class LongestFrame {
public:
    explicit LongestFrame(QQuickWindow* window)
        : counting(QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { Swapped(); })) {}
    ~LongestFrame() { QObject::disconnect(counting); }
    LongestFrame(const LongestFrame&) = delete;
    LongestFrame& operator=(const LongestFrame&) = delete;
    void Restart() {
        longest = longestCpu = 0;
        slow = 0;
        since.start();
        cpuSince = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    }
    double Ms() const { return longest; }
    double ProcessorMs() const { return longestCpu; }
    int Slow() const { return slow; }
    static constexpr double kSlowMs = 100;

private:
    void Swapped() {
        const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double ms = since.isValid() ? double(since.nsecsElapsed()) / 1e6 : 0;
        if (ms > longest) longest = ms, longestCpu = (cpu - cpuSince) * 1000;
        if (ms > kSlowMs) ++slow;
        since.start();
        cpuSince = cpu;
    }

    QMetaObject::Connection counting;
    QElapsedTimer since;
    double cpuSince = 0, longest = 0, longestCpu = 0;
    int slow = 0;
};

// Phases run one after another on the window's loop, each for its time.
class Phases {
public:
    using Begin = std::function<void()>;
    void Add(int ms, std::function<void()> start) {
        AddOpening(ms, [start = std::move(start)](const Begin& begin) { start(), begin(); });
    }
    // A phase that opens something: its time runs from its call of `begin`, once what it opened is in place.
    void AddOpening(int ms, std::function<void(Begin)> start) { queue.emplace_back(ms, std::move(start)); }
    void Next() {
        if (queue.empty()) return QCoreApplication::quit();
        auto [wait, start] = std::move(queue.front());
        queue.pop_front();
        start([this, ms = wait] { QTimer::singleShot(ms, [this] { Next(); }); });
    }

private:
    std::deque<std::pair<int, std::function<void(Begin)>>> queue;
};

// The longest frame of the openings of one kind, and which opening it was.
struct Worst {
    double ms = 0, cpu = 0;
    QString name;
    void Note(const QString& opening, const LongestFrame& frames) {
        if (frames.Ms() > ms) ms = frames.Ms(), cpu = frames.ProcessorMs(), name = opening;
    }
};

struct Figures {
    double firstFrame = 0, longestMatch = 0, menuMb = 0, matchMb = 0, hiddenCpu = 0;
    double arenasMb = 0;  // the most resident in a match of the arenas opened in turn from the menus
    double longestMatchCpu = 0;
    int slowInMatch = 0;
    // What a player opens: the menus, the hub's screens and popups, the tutorial, the arenas' matches; and
    // the scenes that only a developer loads alone, one replacing another.
    Worst opening, tour;
};

void Print(const Figures& f, const QString& arena) {
    std::printf(
        "longest frame on opening what a player opens: %.0f ms (%s, processor time %.0f ms); in a bot match "
        "on %s: %.0f ms (processor time %.0f ms, %d frames over %.0f ms); on loading a scene alone: %.0f ms "
        "(%s, processor time %.0f ms)\n"
        "first_frame %.2f s\nlongest_frame %.0f ms\nlongest_frame_tour %.0f ms\nmemory_menu %.0f MB\n"
        "memory_match %.0f MB\nmemory_arenas %.0f MB\nhidden_cpu %.2f %%\n",
        f.opening.ms, qPrintable(f.opening.name), f.opening.cpu, qPrintable(arena), f.longestMatch,
        f.longestMatchCpu, f.slowInMatch, LongestFrame::kSlowMs, f.tour.ms, qPrintable(f.tour.name),
        f.tour.cpu, f.firstFrame, std::max(f.opening.ms, f.longestMatch), f.tour.ms, f.menuMb, f.matchMb,
        f.arenasMb, f.hiddenCpu);
}

// Calls `then` once a scene of that name is loaded.
void WhenLoaded(const QString& name, const std::function<void()>& then) {
    const auto loaded = engine::LoadedScenes();
    if (std::ranges::any_of(loaded, [&](const engine::Scene& scene) { return scene.name() == name; }))
        return then();
    QTimer::singleShot(kPollMs, [name, then] { WhenLoaded(name, then); });
}

// Whether the scene is an arena's level.
bool IsLevel(const engine::Scene& scene) {
    return ArenaOfScene(scene.name()) != Battlefield::NA;
}

// A bot match on the arena opened from the menus as the versus screen opens a player's: the level scene is
// loaded beside the main scene, and once it is active the menus' background (and its video) goes and the hub
// shows its game screen.
void OpenMatchFromMenus(Battlefield arena, const std::function<void()>& ready) {
    // The match's start, against which its turn clock judges an absence, as the warrior choice sets it.
    UserInterface* hub = UserInterface::instance();
    if (auto* login = LoginManager::instance()) {
        login->GetTimeFromServerMultiplayer(hub->runTimeData()->userId);
        login->CheckFetchSucess();
        hub->ShowTurnStart(login->dateTime);
    }
    StartBotMatch(arena, [ready](LevelMatch*) {
        UserInterface::instance()->SetCommonBG(false);
        UserInterface::instance()->SwitchScreen(ScreenNames::GameScreen);
        ready();
    });
}

// Back from a match to the map as the versus screen goes back: the level scene is unloaded beside the main
// scene, whose hub shows the menus' background again and the map.
void BackToMenus() {
    for (const engine::Scene& scene : engine::LoadedScenes())
        if (IsLevel(scene) || scene.name() == kTutorialScene) engine::UnloadScene(scene);
    UserInterface::instance()->SetCommonBG(true);
    UserInterface::instance()->SwitchScreen(ScreenNames::LevelSelectionScreen);
}

// The screen bench's phases, in the order a player meets what they open, then the developer's scenes and the
// hidden window.
class ScreenBench {
public:
    ScreenBench(engine::Runtime& runtime, Battlefield field)
        : runtime(runtime),
          field(field),
          frames(runtime.window()),
          started(ProcessStart()),
          firstFrameSeen(
              QObject::connect(runtime.window(), &QQuickWindow::frameSwapped, runtime.window(), [this] {
                  if (figures.firstFrame == 0) figures.firstFrame = Seconds(CLOCK_BOOTTIME) - started;
              })) {}
    ~ScreenBench() { QObject::disconnect(firstFrameSeen); }
    ScreenBench(const ScreenBench&) = delete;
    ScreenBench& operator=(const ScreenBench&) = delete;

    // Runs every phase on the window's loop; the figures are complete when it returns.
    const Figures& Run() {
        // The start as a player meets it, the menus' memory read on the main scene.
        engine::LoadScene(0);
        AddMenusAndMatch();
        AddArenas();
        AddHubStops();
        AddTutorial();
        AddTour();
        AddHidden();
        QTimer::singleShot(kSceneMs, [this] { phases.Next(); });
        runtime.Exec();
        return figures;
    }

private:
    // Prints the longest frame since the last restart as the opening's line, and counts it into its kind.
    void Note(const QString& name, Worst& worst) {
        std::printf(
            "%s: longest frame %.0f ms (processor time %.0f ms, %d frames over %.0f ms), resident %.0f MB\n",
            qPrintable(name), frames.Ms(), frames.ProcessorMs(), frames.Slow(), LongestFrame::kSlowMs,
            ResidentMb());
        worst.Note(name, frames);
        SaveShotIfAsked(runtime.window(), name);
    }

    // An arena's match opened from the menus counts as an opening that a player meets.
    void NoteArena(size_t i) {
        Note(QString::fromUtf8(kBattlefieldNames[i].data()) + " from the menus", figures.opening);
        figures.arenasMb = std::max(figures.arenasMb, ResidentMb());
    }

    // The splash opens the main scene itself, as it does for a player: a second load beside its own would
    // leave no scene loaded. Then a bot match on the bench's arena, opened from the menus.
    void AddMenusAndMatch() {
        phases.AddOpening(kSceneMs, [this](const Phases::Begin& begin) {
            frames.Restart();
            WhenLoaded("Main", begin);
        });
        phases.AddOpening(0, [this](const Phases::Begin& begin) {
            Note("Main", figures.opening);
            figures.menuMb = ResidentMb();
            begin();
        });
        phases.AddOpening(kMatchMs, [this](const Phases::Begin& begin) {
            frames.Restart();
            OpenMatchFromMenus(field, begin);
        });
    }

    // Every arena's match in turn, each opened from the menus as a player goes from one to the next: what one
    // arena leaves behind must not add up.
    void AddArenas() {
        for (size_t i = 0; i < size_t(kLevelSceneCount); ++i) {
            phases.Add(kArenaMs, [this, i] {
                if (i == 0) {
                    figures.longestMatch = frames.Ms();
                    figures.longestMatchCpu = frames.ProcessorMs();
                    figures.slowInMatch = frames.Slow();
                    figures.matchMb = ResidentMb();
                } else {
                    NoteArena(i - 1);
                }
                BackToMenus();
            });
            phases.AddOpening(kArenaMs, [this, i](const Phases::Begin& begin) {
                frames.Restart();
                OpenMatchFromMenus(Battlefield(i), begin);
            });
        }
        phases.Add(kHubMs, [this] {
            NoteArena(size_t(kLevelSceneCount) - 1);
            BackToMenus();
        });
    }

    // Each screen and popup of the hub, opened from where a player opens it.
    void AddHubStops() {
        for (const HubStop& stop : HubStops()) {
            phases.Add(kHubMs, [stop] { SwitchToHubScreen(stop.from); });
            phases.Add(kHubMs, [this, stop] {
                frames.Restart();
                OpenHubStop(stop);
            });
            phases.Add(0, [this, stop] { Note(HubStopName(stop), figures.opening); });
        }
    }

    // The tutorial as the first run opens it: its start screen, and its match from there.
    void AddTutorial() {
        phases.Add(kSceneMs, [this] {
            frames.Restart();
            SwitchToHubScreen(ScreenNames::FtueScreen);
        });
        phases.AddOpening(kTutorialMs, [this](const Phases::Begin& begin) {
            Note(ScreenNameText(ScreenNames::FtueScreen), figures.opening);
            frames.Restart();
            StartTutorialMatch();
            WhenLoaded(kTutorialScene, begin);
        });
        phases.Add(0, [this] { Note("the tutorial from its start screen", figures.opening); });
    }

    // Every other scene loaded alone, one replacing the last, as only a developer opens them.
    void AddTour() {
        const auto& scenes = engine::SceneList();
        for (size_t i = 1; i < scenes.size(); ++i) {
            const QString name = scenes[i].name;
            phases.AddOpening(kSceneMs, [this, name](const Phases::Begin& begin) {
                frames.Restart();
                engine::LoadSceneAsync(name).OnDone([begin](const engine::Scene&) { begin(); });
            });
            phases.Add(0, [this, name] { Note(name + " alone", figures.tour); });
        }
    }

    // The share of a core that the hidden window takes, once it has settled.
    void AddHidden() {
        phases.Add(kHiddenSettleMs, [this] { runtime.window()->hide(); });
        phases.Add(kHiddenMs, [this] {
            cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            wallStart = Seconds(CLOCK_MONOTONIC);
        });
        phases.Add(0, [this] {
            figures.hiddenCpu =
                100 * (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / (Seconds(CLOCK_MONOTONIC) - wallStart);
        });
    }

    engine::Runtime& runtime;
    Battlefield field;
    LongestFrame frames;
    Figures figures;
    Phases phases;
    double started, cpuStart = 0, wallStart = 0;
    QMetaObject::Connection firstFrameSeen;
};

}  // namespace

int RunScreenBench(engine::Runtime& runtime, const QString& arena) {
    Battlefield field = Battlefield::Dandak;
    for (size_t i = 0; i < kBattlefieldNames.size(); ++i)
        if (kBattlefieldNames[i] == arena.toStdString()) field = Battlefield(i);
    Figures figures;
    try {
        ScreenBench bench(runtime, field);
        figures = bench.Run();
        // The menus go while the services they use are there.
        for (const engine::Scene& scene : engine::LoadedScenes()) engine::UnloadScene(scene);
        runtime.Step(0.1);
        UserData::ResetData();
    } catch (const engine::BindError& e) {
        return std::fprintf(stderr, "tolvane: %s\n", e.what()), 1;
    }
    Print(figures, arena);
    return 0;
}

int RunMenuMatchesBench(engine::Runtime& runtime, int count) {
    double mostMb = 0, afterShortMb = 0, afterAllMb = 0;
    int playedAll = 0;
    try {
        // A fresh start, as a player meets it: the first-run match, then matches from the map.
        engine::LoadScene(0);
        PlayMatchesFromMenus(
            runtime, count,
            [&](int played) {
                const double mb = ResidentMb();
                if (IsMenuMatchesMark(played) || played % kMenuMatches == 0 || played == count) {
                    // Items that pile up with the matches would be the game's own to mend.
                    const ItemCount items = CountItems(runtime.window()->contentItem());
                    std::printf(
                        "the map after %d matches from the menus: resident %.0f MB, %d items (%d visible)\n",
                        played, mb, items.all, items.visible);
                    // A long run shows its way through, even into a file.
                    std::fflush(stdout);
                }
                if (played <= kMenuMatches && IsMenuMatchesMark(played)) mostMb = std::max(mostMb, mb);
                if (played == kMenuMatches) afterShortMb = mb;
                afterAllMb = mb, playedAll = played;
            },
            [] { QCoreApplication::quit(); });
        runtime.Exec();
        for (const engine::Scene& scene : engine::LoadedScenes()) engine::UnloadScene(scene);
        runtime.Step(0.1);
        UserData::ResetData();
    } catch (const engine::BindError& e) {
        return std::fprintf(stderr, "tolvane: %s\n", e.what()), 1;
    }
    std::printf("memory_menu_after_matches %.0f MB\n", mostMb);
    // A run that stopped short gives no growth: its last map is not the one asked for.
    if (count > kMenuMatches && afterShortMb > 0 && playedAll == count)
        std::printf("memory_menu_growth %.1f %%\n", 100 * (afterAllMb - afterShortMb) / afterShortMb);
    return playedAll == count ? 0 : 1;
}
