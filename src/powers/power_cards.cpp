/*
 * Passes the match flow's card requests on to the shared definitions, looked up by kind on each
 * call. Calls that need a seat write it into the definition first, because the definitions keep
 * their target between calls. Queries about a kind without a definition get a neutral answer:
 * false, zero or null.
 */
#include "powers/power_cards.h"

#include "match/player_controller.h"
#include "powers/card_stage.h"
#include "powers/power_base.h"
#include "powers/power_directory.h"
#include "powers/target_cards.h"

namespace {

// Null both when the kind has no definition and when its definition is of another class, so one
// test covers both cases.
template <class Card>
Card* Asset(PowerType type) {
    return dynamic_cast<Card*>(PowerAsset(type));
}

}  // namespace

bool PowerCards::HasAsset(PowerType type) const {
    return PowerAsset(type) != nullptr;
}

void PowerCards::InitPower(PowerType type) {
    if (PowerBase* power = PowerAsset(type)) power->Init();
}

void PowerCards::SetTargetPlayer(PlayerController* seat) {
    for (PowerBase* power : PowerDirectory::All()) power->targetPlayer = seat;
}

// The seat is unused because the definition targets the seat on turn by itself.
bool PowerCards::BotUsePower(PowerType type, PlayerController& /*seat*/) {
    PowerBase* power = PowerAsset(type);
    return power && power->BotUsePower();
}

// Finds triggers without drawing against their weights, and for the target already set. The lists
// are cleared before the usability test, so an unusable card reports none instead of those of an
// earlier evaluation.
void PowerCards::CheckPowerTriggers(PowerType type) {
    if (PowerBase* power = PowerAsset(type)) {
        power->botTriggList.clear();
        power->successTriggList.clear();
        if (power->CanUsePower()) power->CheckPowerTriggers();
    }
}

// Zero ranks a missing card below the real strengths, which run from 1 to 3.
int PowerCards::Strength(PowerType type) const {
    const PowerBase* power = PowerAsset(type);
    return power ? power->strength : 0;
}

WarriorController* PowerCards::GetChosenPawn(PowerType type, PlayerController& seat) {
    PowerBase* power = PowerAsset(type);
    if (!power) return nullptr;
    // Only the asked card is pointed at the seat here, whereas UsePower below retargets every
    // definition. Shield's choice also reads the lists left by its last scan, so that scan must
    // have been for the same seat.
    power->targetPlayer = &seat;
    return power->GetChosenPawn();
}

void PowerCards::UsePower(PowerType type, PlayerController& seat) {
    if (PowerBase* power = PowerAsset(type)) {
        power->SetTargetPlayer(&seat);
        power->UsePower();
    }
}

void PowerCards::UnfreezeWarrior(WarriorController& warrior) {
    if (auto* freeze = Asset<FreezePower>(PowerType::Freeze)) freeze->UnfreezeWarrior(&warrior);
}

void PowerCards::StopBackwards(PlayerController& seat) {
    if (auto* backwards = Asset<BackwardsPower>(PowerType::Backwards)) backwards->StopBackwards(&seat);
}

bool PowerCards::isActivate() const {
    const auto* bulldoze = Asset<BulldozePower>(PowerType::Bulldoze);
    return bulldoze && bulldoze->isActivate;
}

void PowerCards::SetActivate(bool on) {
    if (auto* bulldoze = Asset<BulldozePower>(PowerType::Bulldoze)) bulldoze->isActivate = on;
}

void PowerCards::PlayCardOnWarrior(PowerType type, WarriorController& warrior, bool isSelected,
                                   bool dirSelected) {
    // Only these three kinds take a warrior as their target by a tap; for others the call does
    // nothing.
    switch (type) {
        case PowerType::Bulldoze:
            Asset<BulldozePower>(type)->BulldozeWarriors(&warrior, isSelected, dirSelected);
            return;
        case PowerType::Freeze: Asset<FreezePower>(type)->FreezeWarrior(&warrior, isSelected); return;
        case PowerType::Crush: Asset<CrushPower>(type)->CrushWarrior(&warrior, isSelected); return;
        default: return;
    }
}

void PowerCards::PlayOnSeat(PowerType type, PlayerController& seat) {
    if (type == PowerType::Backwards) Asset<BackwardsPower>(type)->Startbackwards(&seat, true);
}

// The destructor calls this too, so the definitions drop their match pointers even if nobody ended
// the match explicitly.
void PowerCards::ForgetMatch() {
    PowerDirectory::ForgetMatch();
}
