/*
 * Plays a match on the loaded Thar scene, with seat 0 driven by simulated taps and card answers.
 * Construction installs the services and the recorder before loading the scene, then steps until
 * the match is ready. Act is called repeatedly: it settles an open choice first, then plays the
 * wanted card if the latest offer has it, and otherwise taps the board. The recorder's lists tell
 * it what is being asked.
 */
#include "card_match.h"

#include <algorithm>

#include "app/scenes.h"
#include "engine/data/random.h"
#include "match/user_data.h"
#include "powers/power_base.h"
#include "powers/target_cards.h"
#include "warriors/warrior_controller.h"

namespace test {

namespace {

// For these cards the choice shows as movable warriors of the seat itself, not in a recorder list,
// so ChoiceOpen and Act treat them apart.
bool PicksOwnWarrior(PowerType card) {
    return card == PowerType::Release || card == PowerType::Revive || card == PowerType::Shield ||
           card == PowerType::Immune;
}

WarriorController* FirstMovable(const PlayerController& seat) {
    for (WarriorController* w : seat.GetWarriors())
        if (w->canMove) return w;
    return nullptr;
}

}  // namespace

CardMatch::CardMatch(unsigned seed) {
    platform::Services::MakeCurrent(&services);
    RegisterScenes();
    engine::rules().Seed(seed);
    CardStage::Install(&recorder);
    CardHud::Install(&recorder);
    scene = engine::LoadScene("Thar");
    engine::Node match = scene.root().Find("match");
    level = match.Get<LevelMatch>();
    headless.StepUntil(
        [this] {
            // The handler may not be there at first, so the lookup is repeated on each step until
            // it succeeds.
            if (!cards) cards = scene.root().Find("match").Get<PowerupHandler>();
            return ready();
        },
        5);
}

CardMatch::~CardMatch() {
    CardStage::Install(nullptr);
    CardHud::Install(nullptr);
    platform::Services::MakeCurrent(nullptr);
    // The level details are static and would otherwise carry over into the next match.
    UserData::leveldetails.reset();
}

PlayerController& CardMatch::other(const PlayerController& s) const {
    return *driver().GetOtherPlayers(s.userId).front();
}

bool CardMatch::ChoiceOpen() const {
    if (!recorder.warriorTargets.empty() || !recorder.seatTargets.empty() || recorder.facePanel ||
        !recorder.opponents.empty() || !recorder.layout.empty())
        return true;
    const PlayerController& me = seat(0);
    return driver().GetCurrentPlayer() == &me && me.PowerUpSelectionActive &&
           PicksOwnWarrior(me.playerCurrentPowerClicked) && FirstMovable(me);
}

void CardMatch::TimeOut() {
    PlayerController& current = *driver().GetCurrentPlayer();
    current.ResetPlayer();
    driver().DirectionReset();
    current.moveCompleteCalls = 0;
    dice().SkipTurn();
    // Act clears these lists itself when it answers, so a time out has to clear them too or the
    // choice would still look open.
    recorder.warriorTargets.clear();
    recorder.seatTargets.clear();
    recorder.facePanel = false;
    ++timeOuts;
}

void CardMatch::Act(PowerType playCard, bool timeOut) {
    if (over() || !driver().GetCurrentPlayer()) return;
    PlayerController& me = seat(0);
    if (ChoiceOpen()) {
        if (timeOut) return TimeOut();
        if (!recorder.warriorTargets.empty()) {
            // The target is read before the list is cleared, and the list is cleared before the
            // click so that targets offered by the click are kept.
            WarriorController* target = recorder.warriorTargets.front();
            recorder.warriorTargets.clear();
            return target->OnWarriorClicked();
        }
        if (!recorder.seatTargets.empty()) {
            PlayerController* target = recorder.seatTargets.front();
            recorder.seatTargets.clear();
            return handler().SeatChosen(*target);
        }
        if (recorder.facePanel) {
            recorder.facePanel = false;
            return dynamic_cast<CheatdicePower*>(PowerAsset(PowerType::Cheatdice))->FaceChosen(5);
        }
        if (!recorder.opponents.empty()) return handler().SeatChosen(*recorder.opponents.front());
        if (!recorder.layout.empty()) return handler().CardPicked(recorder.layout.front(), 0);
        TapBoard(me);
        return;
    }
    if (driver().GetCurrentPlayer() != &me) return;
    if (recorder.offeredTo == &me && recorder.offers != answeredOffer) {
        // Marks the offer as answered even if the card is not in it, so each offer gets one try
        // and the next call goes on to the board.
        answeredOffer = recorder.offers;
        if (playCard != PowerType::NA &&
            std::ranges::find(recorder.playable, playCard) != recorder.playable.end()) {
            ++played;
            return handler().PowerupClicked(playCard, false);
        }
    }
    // An offer made to another seat leaves the counts unequal, which holds back the taps until
    // seat 0 has had its own.
    if (answeredOffer == recorder.offers) TapBoard(me);
}

// A way offered at a fork, else a warrior that may move, else the die waiting for the roll.
bool CardMatch::TapBoard(PlayerController& me) {
    // Each call counts as one frame of 1/60 s, so after a tap about fifteen calls pass before the
    // next.
    if ((tapClock -= 1.0 / 60) > 0) return false;
    auto tap = [this](QVector2D at) {
        headless.TapAt(at);
        tapClock = 0.25;
        return true;
    };
    for (PlayerController* seat : driver().ActiveSeats())
        if (std::optional<QVector2D> way = level->DirectionPoint(*seat)) return tap(*way);
    if (WarriorController* w = FirstMovable(me)) return tap(level->CanvasPointOf(*w));
    if (dice().interactable) return tap(level->DieCanvasPoint());
    return false;
}

}  // namespace test
