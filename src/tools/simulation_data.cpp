/*
 * Builds two parallel lists, the warrior under test and its rival, which a run reads at the same
 * index.
 */
#include "tools/simulation_data.h"

namespace {

// The first record in directory order wins when several share a type.
SimulationData::Warrior FirstOf(const CommonSpriteDirectiory& directory, WarriorType type) {
    for (const SimulationData::Warrior& record : directory.warriorData)
        if (record.warriorType == type) return record;
    return {};
}

}  // namespace

SimulationData::SimulationData(const CommonSpriteDirectiory& directory)
    : greenWarrior(FirstOf(directory, WarriorType::Green)),
      redWarrior(FirstOf(directory, WarriorType::Red)),
      yellowWarrior(FirstOf(directory, WarriorType::Yellow)),
      blueWarrior(FirstOf(directory, WarriorType::Bue)) {}

// Call it once per object before reading the lists, since it appends. Index 2 pairs Red with
// Yellow, and index 6 pairs Bue with Green.
void SimulationData::Start() {
    for (WarriorType type : {WarriorType::Green, WarriorType::Green, WarriorType::Red, WarriorType::Red,
                             WarriorType::Yellow, WarriorType::Yellow, WarriorType::Bue, WarriorType::Bue})
        HumanWarriors.push_back(type);
    for (const Warrior* rival : {&redWarrior, &redWarrior, &yellowWarrior, &yellowWarrior, &blueWarrior,
                                 &blueWarrior, &greenWarrior, &greenWarrior})
        opponentWarriors.push_back(*rival);
}
