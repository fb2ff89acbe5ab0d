/*
 * Gives the obstacle kinds their common tools: timed callbacks, labels, camera moves, sounds and
 * access to a cell's model. Delayed work passes through After, which ties it to the cell;
 * callbacks that touch a warrior also check that warrior's own watch. The model is a named child
 * node that Model creates and the other helpers look up again by name on each call. EndHeldMove
 * closes a turn that a hazard has held.
 */
#include "obstacles/obstacle_support.h"

#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "warriors/warrior_seat.h"
#include "warriors/warrior_sounds.h"

namespace obstacles {

namespace {
constexpr const char* kModelName = "obstacleModel";

QVector3D InfoPoint(const WarriorController& warrior) {
    return warrior.infoPosition ? warrior.infoPosition.position() : warrior.self().position();
}
}  // namespace

// With no match running this is false, so obstacles act normally.
bool Restoring() {
    const WarriorMatch* match = WarriorMatch::instance;
    return match && (match->isRewind || match->isReload);
}

void After(CellHandler& cell, float seconds, std::function<void()> fn) {
    engine::Delay(seconds, std::move(fn), {.owner = cell.watch(), .clock = engine::Timing::Game});
}

void PlaySound(const char* clip, float delay, CellHandler* owner) {
    // A delayed sound needs an owner cell; without one it plays at once, whatever the delay.
    if (delay <= 0 || !owner) {
        warrior_sounds::Play(warrior_sounds::Channel::Obstacle, clip);
        return;
    }
    // Only the pointer is captured, so the clip name must stay valid until the delay ends, as a
    // string constant does.
    After(*owner, delay, [clip] { warrior_sounds::Play(warrior_sounds::Channel::Obstacle, clip); });
}

void FloatText(CellHandler& cell, WarriorController& warrior, const QString& text, float delay,
               const char* clip) {
    engine::Watch alive = warrior.watch();
    After(cell, delay, [&warrior, alive, text, clip] {
        if (!alive.Alive()) return;
        warrior.player->DisplayInfo(text, InfoPoint(warrior), warrior.warriorId, {}, 0.75f);
        if (clip) warrior_sounds::Play(warrior_sounds::Channel::Extra1, clip);
    });
}

void ZoomOn(CellHandler& cell, WarriorController& warrior, float delay) {
    engine::Watch alive = warrior.watch();
    After(cell, delay, [&warrior, alive] {
        // Looked up when the delay fires, since the match may have gone by then.
        WarriorMatch* match = WarriorMatch::instance;
        if (!alive.Alive() || !match) return;
        match->CamZoomAt(warrior.self().position(), warrior._captureWarriorCamZoom,
                         warrior._captureWarriorCamZoomSpeed, true);
    });
}

void ResetZoom(CellHandler& cell, WarriorController& warrior, float delay) {
    // Copies the two numbers now, so the zoom is reset even if the warrior is gone by then.
    const float zoom = warrior._captureWarriorCamZoom, speed = warrior._captureWarriorCamZoomSpeed;
    After(cell, delay, [zoom, speed] {
        if (WarriorMatch* match = WarriorMatch::instance) match->ResetCamZoom(zoom, speed);
    });
}

engine::Node3D Model(CellHandler& cell, const char* templateName) {
    engine::Node found = cell.node().Find(kModelName);
    if (!found) {
        found = engine::Instantiate(templateName, cell.node());
        // The name is what later lookups search for; without it each call would create another
        // model.
        found.SetName(kModelName);
        engine::Node3D(cell.node()).Set("modelled", true);
    }
    return engine::Node3D(found);
}

void SetModel(CellHandler& cell, const char* property, const QVariant& value) {
    // Does nothing when the cell has no model yet.
    if (engine::Node found = cell.node().Find(kModelName)) engine::Node3D(found).Set(property, value);
}

QVariant ModelValue(CellHandler& cell, const char* property) {
    engine::Node found = cell.node().Find(kModelName);
    return found ? engine::Node3D(found).Get(property) : QVariant();
}

engine::Tween TweenModel(CellHandler& cell, const char* property, float to, float seconds) {
    engine::Node found = cell.node().Find(kModelName);
    engine::Node3D model(found);
    // Copied into a string because the accessors below run for the whole tween. Call Model first:
    // the node is not tested here.
    std::string name = property;
    engine::Property<float> value{cell.watch(), found.get(),
                                  [model, name] { return float(model.Get(name.c_str()).toDouble()); },
                                  [model, name](const float& v) { model.Set(name.c_str(), double(v)); }};
    return engine::To(value, to, seconds);
}

void EndHeldMove(CellHandler& cell, WarriorController& warrior) {
    if (warrior.isHitByArrow) {
        // The flag is used up here, so the warrior's next held move ends in the normal way.
        warrior.isHitByArrow = false;
        return;
    }
    // A charge ends its own move; the spring hop after one is a plain move that ends here.
    if (warrior.player->isBulldoze && !warrior.player->isBulldozeSpring) return;
    engine::Watch alive = warrior.watch();
    // The move ends the turn it was made in: when another end of the same move has handed the turn on
    // meanwhile, this one would end the next seat's turn before it rolls.
    const auto seatOnTurn = [] {
        return WarriorMatch::instance ? WarriorMatch::instance->currentPlayer() : nullptr;
    };
    // The seat is read once now and again after 2 s; if seat 0 was on turn and seat 1 is by then,
    // nothing happens.
    After(cell, 2, [&warrior, alive, seatOnTurn, onTurn = seatOnTurn()] {
        if (!alive.Alive() || seatOnTurn() != onTurn) return;
        // The cells are compared when the delay fires, so the warrior's position at that moment
        // counts.
        warrior.CheckTolvaneComplete(warrior.currentCell && warrior.player->endCell &&
                                     warrior.currentCell->cellId == warrior.player->endCell->cellId);
    });
}

}  // namespace obstacles
