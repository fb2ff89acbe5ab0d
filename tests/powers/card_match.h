#pragma once
// Thar's level scene with the card handler, played as a player would: the player taps its die, its warriors
// and the ways at a fork on the board through real pointer events; the HUD and the target choices are
// recorded, and the player answers them through the entry points the HUD's taps reach (a played card at the
// end of its dissolve, a tapped target arrow, a tapped seat, a picked card). A timed-out turn is what the
// panel's timer does when it runs out.
#include <functional>
#include <vector>

#include "dice/match_dice.h"
#include "engine/runtime/scene.h"
#include "levels/level_match.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "platform/services.h"
#include "powers/card_stage.h"
#include "powers/handler/card_hud.h"
#include "powers/handler/powerup_handler.h"
#include "support/game.h"

namespace test {

// What the cards asked of the HUD, and of the target choices, since the last answer.
struct CardRecorder : CardStage, CardHud {
    void ShowWarriorTargets(const std::vector<WarriorController*>& warriors) override {
        warriorTargets = warriors;
    }
    void ShowSeatTargets(const std::vector<PlayerController*>& seats, PowerType) override {
        seatTargets = seats;
    }
    void DestroySelectionArrows() override { warriorTargets.clear(), seatTargets.clear(); }
    void ShowFacePanel(PlayerController&) override { facePanel = true; }
    void HideFacePanel() override { facePanel = false; }

    void EnableDisablePowers(PlayerController& seat, const std::vector<PowerType>& list, bool,
                             bool) override {
        offeredTo = &seat;
        playable = list;
        ++offers;
    }
    void BotPowerupUsed(PlayerController& bot, PowerType card) override {
        ++botPlays;
        if (onBotPlay) onBotPlay(bot, card);
        CardHud::BotPowerupUsed(bot, card);
    }
    void ShowOpponentTargets(const std::vector<PlayerController*>& seats, PowerType) override {
        opponents = seats;
    }
    void HideOpponentTargets() override { opponents.clear(); }
    void LayOutCards(PlayerController& shown, const std::vector<PowerType>& kinds, PowerType) override {
        laidOutFrom = &shown;
        layout = kinds;
    }
    void DestroyCards() override { layout.clear(); }
    void FlyCard(const CardFlight& flight) override { flights.push_back(flight); }
    void CardReceived(PlayerController& receiver, PlayerController&) override {
        received.push_back(&receiver);
    }

    std::vector<WarriorController*> warriorTargets;
    std::vector<PlayerController*> seatTargets, opponents, received;
    bool facePanel = false;
    PlayerController* offeredTo = nullptr;
    std::vector<PowerType> playable;
    int offers = 0, botPlays = 0;
    std::function<void(PlayerController&, PowerType)> onBotPlay;
    PlayerController* laidOutFrom = nullptr;
    std::vector<PowerType> layout;
    std::vector<CardFlight> flights;
};

class CardMatch {
public:
    // The Thar match with the card handler: the player's seat against a bot.
    explicit CardMatch(unsigned seed);
    ~CardMatch();

    GameController& driver() const { return *level->driver(); }
    PowerupHandler& handler() const { return *cards; }
    MatchDice& dice() const { return *level->dice(); }
    PlayerController& you() const { return seat(0); }
    PlayerController& seat(int index) const { return *driver().ActiveSeats()[size_t(index)]; }
    PlayerController& other(const PlayerController& seat) const;
    Game& game() { return headless; }
    CardRecorder& hud() { return recorder; }
    bool over() const { return level->over; }
    // The scene has set its match up.
    bool ready() const { return level && cards && level->driver() && !driver().ActiveSeats().empty(); }

    // One frame of the player's side: answers whatever is open for the player, by what its taps reach.
    // `playCard` is played when the hand offers it; `timeOut` lets an open card choice run out instead.
    void Act(PowerType playCard, bool timeOut);
    // The turn timer of the current seat runs out.
    void TimeOut();
    // Whether a choice that a card opened waits for the player.
    bool ChoiceOpen() const;

    int timeOuts = 0;
    int played = 0;  // cards the player's side played

private:
    Game headless;
    platform::Services services{{.dataFolder = headless.dataFolder().path()}};
    engine::Scene scene;
    LevelMatch* level = nullptr;
    PowerupHandler* cards = nullptr;
    CardRecorder recorder;
    int answeredOffer = -1;
    double tapClock = 0;  // taps on the board come no faster than a player's
    bool TapBoard(PlayerController& me);
};

}  // namespace test
