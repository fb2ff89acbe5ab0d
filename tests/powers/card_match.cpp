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

CardMatch::CardMatch(unsigned seed, bool humanPlays) : human(humanPlays) {
    platform::Services::MakeCurrent(&services);
    RegisterScenes();
    engine::rules().Seed(seed);
    CardStage::Install(&recorder);
    CardHud::Install(&recorder);
    scene = engine::LoadScene("Thar");
    engine::Node match = scene.root().Find("match");
    level = match.Get<LevelMatch>();
    cards = match.Get<PowerupHandler>();
    matchDice = match.Get<MatchDice>();
    headless.StepUntil([this] { return !driver().ActiveSeats().empty(); }, 5);
    headless.Step(1.0 / 30);  // the level dresses the seats and hands the player's to a bot
    if (human) seat(0).WarriorSeat::isBot = false;
}

CardMatch::~CardMatch() {
    CardStage::Install(nullptr);
    CardHud::Install(nullptr);
    platform::Services::MakeCurrent(nullptr);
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
    return human && driver().GetCurrentPlayer() == &me && me.PowerUpSelectionActive &&
           PicksOwnWarrior(me.playerCurrentPowerClicked) && FirstMovable(me);
}

void CardMatch::TimeOut() {
    PlayerController& current = *driver().GetCurrentPlayer();
    current.ResetPlayer();
    driver().DirectionReset();
    current.moveCompleteCalls = 0;
    dice().SkipTurn();
    recorder.warriorTargets.clear();
    recorder.seatTargets.clear();
    recorder.facePanel = false;
    ++timeOuts;
}

void CardMatch::Act(PowerType playCard, bool timeOut) {
    if (!human || over() || !driver().GetCurrentPlayer()) return;
    PlayerController& me = seat(0);
    if (ChoiceOpen()) {
        if (timeOut) return TimeOut();
        if (!recorder.warriorTargets.empty()) {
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
        if (WarriorController* w = FirstMovable(me)) return w->OnPointerDown();
    }
    if (driver().GetCurrentPlayer() != &me) return;
    if (recorder.offeredTo == &me && recorder.offers != answeredOffer) {
        answeredOffer = recorder.offers;
        if (playCard != PowerType::NA &&
            std::ranges::find(recorder.playable, playCard) != recorder.playable.end()) {
            ++played;
            return handler().PowerupClicked(playCard, false);
        }
    }
    if (WarriorController* w = FirstMovable(me)) return w->OnPointerDown();
    if (dice().interactable && answeredOffer == recorder.offers) dice().Tap();
}

}  // namespace test
