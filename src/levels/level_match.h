#pragma once
// A level scene's match: on waking it lays out the scene's arena board, gives each seat of the board a
// player, and adds the match driver, the round counter and the real dice beside them. The seats go to
// bots (the arena's opponents, and the player's seat too while `botsOnly` is set).
#include <QString>
#include <memory>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"

class GameController;
class PlayerController;
struct PlayerData;

class LevelMatch : public engine::Behaviour {
public:
    LevelMatch();
    ~LevelMatch() override;

    GameController* driver() const { return match; }
    // The driver has left the level for the results.
    bool over = false;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Tuned<QString> arena{this, "arena", QString("Thar")};
    engine::Tuned<bool> botsOnly{this, "botsOnly", true};

    std::vector<std::unique_ptr<PlayerData>> data;
    GameController* match = nullptr;
    void DressWarriors(const PlayerController& seat);

    bool setUp = false;
};

class LevelBoard;
// Puts a seat on each of a built board's places, with the place's cells; the seats keep the board's order.
std::vector<PlayerController*> SeatPlayers(const LevelBoard& board);
