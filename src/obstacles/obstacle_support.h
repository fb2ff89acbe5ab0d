#pragma once
// What the obstacle kinds share: the warrior on the cell, the restore test, floating texts, the camera's
// close-up, the obstacles' sounds and the values of a cell's obstacle model. Every delay and tween is owned
// by the cell, so nothing of an obstacle outlives its board.
#include <QString>
#include <QVariant>
#include <functional>

#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "match/board/cell_obstacles.h"
#include "match/board/cell_occupant.h"
#include "warriors/warrior_controller.h"

namespace obstacles {

inline constexpr const char* kBoulderFall = "sound/obstacles/boulder_fall";
inline constexpr const char* kBoulderShatter = "sound/obstacles/boulder_shatter";
inline constexpr const char* kJailLock = "sound/obstacles/jail_lock";
inline constexpr const char* kSpikes = "sound/obstacles/spikes";
inline constexpr const char* kSpring = "sound/obstacles/spring";
inline constexpr const char* kBadText = "sound/match/text_bad";
inline constexpr const char* kGoodText = "sound/match/text_good";
inline constexpr const char* kPickup = "sound/match/pickup";

inline WarriorController& Warrior(CellOccupant& occupant) {
    return *occupant.warrior();
}

// A rewind or a resume is placing the warriors: nothing on the board may act, only show.
bool Restoring();

// The warrior's floating label after `delay` seconds, with an optional sound.
void FloatText(CellHandler& cell, WarriorController& warrior, const QString& text, float delay,
               const char* clip);
// The camera's capture close-up on the warrior after `delay`, and its end after `resetAfter`.
void ZoomOn(CellHandler& cell, WarriorController& warrior, float delay);
void ResetZoom(CellHandler& cell, WarriorController& warrior, float delay);
void PlaySound(const char* clip, float delay = 0, CellHandler* owner = nullptr);
// Runs `fn` after `seconds` of game time, unless the cell is gone.
void After(CellHandler& cell, float seconds, std::function<void()> fn);

// The obstacle model of the cell: a child template made at the first call, driven by its properties.
engine::Node3D Model(CellHandler& cell, const char* templateName);
void SetModel(CellHandler& cell, const char* property, const QVariant& value);
QVariant ModelValue(CellHandler& cell, const char* property);
engine::Tween TweenModel(CellHandler& cell, const char* property, float to, float seconds);

// The end of a move held on this cell (a jail, or an immune warrior on a hazard): a card that pushed the
// warrior ends the move itself; otherwise, unless a Bulldoze charge runs, it ends 2 s later.
void EndHeldMove(CellHandler& cell, WarriorController& warrior);

}  // namespace obstacles
