/*
 * Rewrites one dialogue kind before raising its event; without a current match, or outside a
 * tutorial, every kind passes through unchanged.
 */
#include "core/event_manager.h"

#include "core/running_match.h"

void EventManager::UserdialougeTextAnimEventCaller(DialougeType dialouge, const QString& name, int steps) {
    const auto match = CurrentMatch();
    if (match && match->tutorial && dialouge == DialougeType::UserUseCardOrDice)
        dialouge = DialougeType::UserUseDice;
    UserdialougeTextAnimEvent.Raise(dialouge, name, steps);
}
