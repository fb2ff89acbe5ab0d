#pragma once
// A small board for the face choice: seat 0 ("A") rolls along a straight route of 20 cells, from its base
// (index 0) past seat 1's castle (index 10) to its own end (index 19). Seat 1 ("B") is its rival.
#include <deque>
#include <memory>
#include <string>

#include "dice/dice_manipulator.h"

struct DiceFixture {
    static constexpr int kCastle = 10;
    static constexpr int kEnd = 19;

    std::deque<DiceCell> cells;  // stable addresses
    DiceRoute route;
    DiceMatch match;
    std::deque<DiceCounters> counters;
    std::deque<bool> spikes;
    engine::Random random{7};
    std::unique_ptr<DiceManipulator> dice;

    DiceFixture() {
        for (int i = 0; i <= kEnd; ++i) {
            DiceCell cell{fmt::format("A_{}", i)};
            if (i == 0) cell.type = CellType::BASE;
            if (i == kCastle) cell = {"B_3", CellType::TOLVANE, SpecialCellType::SAFECELL};
            if (i == kEnd) cell.type = CellType::END;
            cells.push_back(cell);
        }
        for (auto& c : cells) route.push_back(&c);
        match.seats.resize(2);
        for (int s = 0; s < 2; ++s) {
            auto& seat = match.seats[size_t(s)];
            seat.userId = s == 0 ? "A" : "B";
            seat.endCellId = s == 0 ? "A_19" : "B_19";
            seat.tolvaneCellId = s == 0 ? "A_3" : "B_3";
            seat.counters = &counters.emplace_back();
        }
        match.currentDiffculty = 2;  // phase 1, not favourable
        match.tallies = &tallies;
        dice = std::make_unique<DiceManipulator>(match, random);
    }

    DiceSeat& seat(int s = 0) { return match.seats[size_t(s)]; }
    DiceCell& cell(int index) { return cells[size_t(index)]; }

    // A warrior of seat 0 at this index of the route; in the base at 0, raiding past the castle.
    DiceWarrior& Warrior(int index, WarriorState state = WarriorState::Active) {
        if (index == 0) state = WarriorState::None;
        DiceWarrior w{state, index, &cell(index), route, {route}, 1};
        w.isSpiked = &spikes.emplace_back(false);
        return seat(0).warriors.emplace_back(w);
    }
    // A rival warrior standing on a cell of the route.
    void Enemy(int index) { cell(index).warriorSeats.push_back(1); }
    void Phase(int difficulty) { match.currentDiffculty = difficulty; }
    void AIBot(int s = 0) { seat(s).isBot = seat(s).isBotForAI = true; }

    std::vector<int> Weights() const { return dice->weightedRNG.currentWeights; }
    DiceCounters& Counters(int s = 0) { return counters[size_t(s)]; }

    DiceTallies tallies;
};

// A case's name as a test name: letters and digits, the rest underscores.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};
