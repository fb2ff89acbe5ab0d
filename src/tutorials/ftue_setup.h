#pragma once
// The new player's first full match, which is not chosen on the map: Thar by day on its circuit, against one
// bot, with a starter warrior, on the first row of the first-match level table. It names the player "You"
// and records the turn start, so that an interrupted first match is judged by the usual clock. A behaviour of
// the hub's scene; the shell reaches it through `MatchLink::setupOnboardingMatch`.
#include <QString>

#include "core/level_details.h"
#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"

class FtueSetup : public engine::Behaviour {
public:
    // The scene of Thar's level, by build index.
    static constexpr int kTharScene = 7;

    // Fills the match set-up and the player model for the first match.
    void SetupGame();
    // The level of the table's first data row.
    void ReadAndWriteLevelDetails();
    const LevelDetails& levelDetails() const { return level; }

    WarriorType warrior() const { return WarriorType(warriorIndex.get()); }
    LevelMode levelmode() const { return LevelMode(modeIndex.get()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Blue, a starter: the bot of the first match is Red.
    engine::Tuned<int> warriorIndex{this, "warrior", int(WarriorType::Bue)};
    engine::Tuned<int> modeIndex{this, "levelmode", int(LevelMode::TwoPlayer)};
    engine::Tuned<QString> csv{this, "csv", QString("levels/first_match.csv")};
    LevelDetails level;
};

// Records the start of a match by the server's clock in the hub and the player model, so that an interrupted
// match is judged from it; nothing while offline.
void RecordTurnStart();
