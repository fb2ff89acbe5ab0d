#pragma once
#include <QString>
#include <functional>

// The bench: the first scene run headless for a number of frames, each frame's time measured and summed up.
namespace engine {
class Runtime;
}
class LevelMatch;
class QQuickItem;
class QQuickWindow;
enum class Battlefield;

// Prints the frame times (mean, median, 95th percentile, worst) in milliseconds; returns the exit code.
int RunBench(engine::Runtime& runtime, int frames);

// Draws the arena round its board in the shown window at the low and the high graphics level and prints the
// frames a second that reach the screen at each, by the wall clock; then plays a bot match on Thar's
// level and prints its game steps (all but drawing): mean, 99th percentile and worst, in milliseconds.
int RunArenaBench(engine::Runtime& runtime, const QString& arena);

// Starts the game in the shown window and prints, as `name value unit` lines: the seconds from the process's
// start to its first drawn frame; the longest frame in milliseconds over what a player opens (the menus, a
// bot match on the given arena and every arena's match opened from the menus, each level loaded beside the
// main scene as the versus screen loads a player's, the hub's screens and popups, the tutorial's start
// screen and its match) and, apart, over every other scene loaded alone, one replacing another, as only a
// developer loads them; the resident memory on the menus, in that match and at most in a match of the arenas
// opened in turn from the menus; and the share of a core that the window takes while hidden.
int RunScreenBench(engine::Runtime& runtime, const QString& arena = "Dandak");

// Starts the game afresh in the shown window, plays `count` matches from its menus as a player goes and
// prints the resident memory on the map after 1, 2 and every fifth of them and after the last; then the
// most after 1, 2 and 5 (`memory_menu_after_matches`) and, for more than 5, how much the map after the last
// holds over the map after the fifth (`memory_menu_growth`, in percent). Returns 1 when the screens led
// nowhere before the last match.
int RunMenuMatchesBench(engine::Runtime& runtime, int count);

// Loads the arena's level scene as the versus screen does, incubated over frames beside what is loaded, with
// the rules seeded with 1; once it is active and its match has set up, hands every seat to a bot and calls
// `ready` with the match, or with null (and a line on the error stream) when the scene holds none.
void StartBotMatch(Battlefield arena, std::function<void(LevelMatch*)> ready);

// Plays `count` matches from the menus in the shown window as a player goes, each won at once by the
// developer key, calling `onMap` with the number played each time the map is back and settled after one,
// and `done` after the last (or when the screens lead nowhere, with a line on the error stream).
void PlayMatchesFromMenus(engine::Runtime& runtime, int count, std::function<void(int)> onMap,
                          std::function<void()> done);

// How many items lie under `root`, itself included, and how many of them are visible.
struct ItemCount {
    int all = 0, visible = 0;
};
ItemCount CountItems(const QQuickItem* root);

// The window as it is drawn now, saved as NAME.png into the folder that TOLVANE_SHOTS names (if it is set).
void SaveShotIfAsked(QQuickWindow* window, const QString& name);
