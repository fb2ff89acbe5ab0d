#pragma once
// Thar's level (or another arena's) with its HUD, as the program loads it, the player's seat played by taps:
// the player holds the cards a test deals, and the test steps the clock to the player's turn.
#include <gtest/gtest.h>

#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/scene.h"
#include "platform/services.h"
#include "support/game.h"
#include "support/pictures.h"

class GameController;
class GameHUD;
class LevelMatch;
class MatchDice;
class PlayerController;
class PlayerUI;
class PowerSlot;

class MatchHud : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the level with the player's starting hand; the match is then set up and its HUD bound.
    void Load(const std::vector<PowerType>& hand, const char* arena = "Thar");
    // Steps through the opening, until the HUD is in and the first turn has started.
    bool StepToFirstTurn();
    // Steps until the player's dice button is live.
    bool StepToPlayersRoll(double maxSeconds = 120);
    PlayerController& You() const;
    PlayerUI& Panel() const;
    PowerSlot& Card(int index) const;
    QVector2D CanvasCentre(const char* objectName) const;
    void SaveShot(const QString& name);

    bool drawable = test::PrepareDrawing();
    test::Game game{QSize(540, 1170)};
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
    engine::Scene scene;
    LevelMatch* level = nullptr;
    GameController* driver = nullptr;
    GameHUD* hud = nullptr;
    MatchDice* dice = nullptr;
};
