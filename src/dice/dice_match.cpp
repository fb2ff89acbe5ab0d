/*
 * Queries a snapshot of the match without changing it: seats come back as indices into the seats
 * vector, warriors and routes as pointers into the object that was passed in. Results keep the
 * order of their source. The pointers stay good only while that snapshot lives and its vectors are
 * not resized, so a caller uses them within the roll.
 */
#include "dice/dice_match.h"

namespace {
template <class Keep>
std::vector<const DiceWarrior*> Filter(const DiceSeat& seat, Keep keep) {
    std::vector<const DiceWarrior*> kept;
    for (const auto& w : seat.warriors)
        if (keep(w)) kept.push_back(&w);
    return kept;
}
}  // namespace

std::vector<int> DiceMatch::ActiveSeats() const {
    std::vector<int> active;
    for (size_t i = 0; i < seats.size(); ++i)
        if (seats[i].isActiveInGame) active.push_back(int(i));
    return active;
}

std::vector<int> DiceMatch::OtherSeats(int seat) const {
    std::vector<int> others;
    // Seats are told apart by userId, not by index, so a second seat with the same id would be
    // left out too. With seats 0, 1 and 2 active, seat 1 gives {0, 2}.
    for (int i : ActiveSeats())
        if (seats[size_t(i)].userId != seats[size_t(seat)].userId) others.push_back(i);
    return others;
}

std::vector<const DiceWarrior*> WarriorsInGame(const DiceSeat& seat) {
    return Filter(seat, [](const DiceWarrior& w) { return w.state != WarriorState::TolvaneDone; });
}

std::vector<const DiceWarrior*> ActiveWarriors(const DiceSeat& seat) {
    return Filter(seat, [](const DiceWarrior& w) {
        return w.state == WarriorState::Active || w.state == WarriorState::Tolvane;
    });
}

std::vector<const DiceWarrior*> LockWarriors(const DiceSeat& seat) {
    return Filter(seat, [](const DiceWarrior& w) { return w.state == WarriorState::None; });
}

std::vector<const DiceWarrior*> MovableWarriors(const std::vector<const DiceWarrior*>& warriors) {
    std::vector<const DiceWarrior*> movable;
    for (const auto* w : warriors)
        if (!w->heldBack) movable.push_back(w);
    return movable;
}

int IndexOfCell(const DiceRoute& route, const std::string& cellId) {
    for (size_t i = 0; i < route.size(); ++i)
        if (route[i]->cellId == cellId) return int(i);
    return -1;
}

std::vector<const DiceRoute*> RoutesThroughCurrentCell(const DiceWarrior& warrior) {
    std::vector<const DiceRoute*> routes;
    if (!warrior.currentCell) return routes;
    for (const auto& route : warrior.paths) {
        // The cell must stand at this very index: a route that passes it earlier or later does not
        // count, and an index outside the route skips it.
        const int i = warrior.warCurrentIndex;
        if (i >= 0 && i < int(route.size()) && route[size_t(i)]->cellId == warrior.currentCell->cellId)
            routes.push_back(&route);
    }
    return routes;
}
