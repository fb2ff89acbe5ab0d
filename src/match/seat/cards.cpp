// The seat's side of the power cards: which held cards may be played now, what playing one does at the
// seat, and the castle lock of a Fence.
#include <algorithm>

#include "core/audio_controller.h"
#include "engine/core/content.h"
#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "warriors/warrior_controller.h"

namespace {

// Seconds. The drop and the hold together delay the end of a Fence's move by 2 s; the fade is used
// when the lock is lifted and delays no move.
constexpr float kLockDrop = 0.5f, kLockHold = 1.5f, kLockFade = 4;
constexpr const char* kLockSound = "sound/obstacles/jail_lock";

bool Runs(const WarriorController& w, PowerType power) {
    return std::ranges::find(w.runningPowers, power) != w.runningPowers.end();
}

// A warrior without a current cell does not count as standing on a fort cell.
bool OnFortCell(const WarriorController& w) {
    return w.currentCell &&
           (w.currentCell->type == CellType::BASE || w.currentCell->type == CellType::TOLVANE);
}

bool InPlay(const WarriorController& w) {
    return w.state == WarriorState::Active || w.state == WarriorState::Tolvane;
}

// The test receives the seat as well as the warrior, because some cards depend on the state of the
// seat, such as isBackwards. The search stops at the first match.
template <class Test>
bool AnyWarriorOf(const std::vector<PlayerController*>& seats, Test test) {
    for (PlayerController* seat : seats)
        for (WarriorController* w : seat->warriorControllers)
            if (test(*seat, *w)) return true;
    return false;
}

}  // namespace

// The result is a filtered copy of the hand, in hand order and with duplicates kept; the hand
// itself is not changed. The call can still alter the warriors through CleanPowers, so it is not a
// pure query.
std::vector<PowerType> PlayerController::ActivePowerups(bool isMyOneCycleComplete) {
    GameController& match = *GameController::instance();
    // The cleaning comes before the tests, so that movers and running powers are judged by the
    // state it leaves behind.
    if (isMyOneCycleComplete)
        for (WarriorController* w : warriorControllers) w->CleanPowers();
    const std::vector<PlayerController*> others = match.GetOtherPlayers(userId);
    // Worked out once for the whole hand, since many of the kinds below share this condition.
    const bool hasMover = !GetMovableWarriors(false, false, GetWarriorsInGame()).empty();
    const bool fenceAnywhere = std::ranges::any_of(
        match.ActiveSeats(), [](PlayerController* s) { return s->IsPowerRunning(PowerType::Fence); });
    const bool sharedCastle = match.layout == LayoutType::Sprint || match.layout == LayoutType::Dash;
    auto playable = [&](PowerType kind) {
        switch (kind) {
            case PowerType::Arrows:
                return AnyWarriorOf(others, [](auto&, const WarriorController& w) { return InPlay(w); });
            // The cards aimed at an enemy are offered only while the card would find one to hit: a warrior
            // walking home after a capture is no longer in play, and one held by a Fence cannot be frozen.
            case PowerType::Backwards:
                return AnyWarriorOf(others, [](const PlayerController& s, const WarriorController& w) {
                    return !s.isBackwards && InPlay(w) && !OnFortCell(w);
                });
            case PowerType::Curse:
            case PowerType::DiceMaster: return true;
            case PowerType::Doubler:
            case PowerType::Tripler:
            case PowerType::Even:
            case PowerType::High:
            case PowerType::Low:
            case PowerType::Odd:
            case PowerType::PlusThree:
            case PowerType::PlusSix:
            case PowerType::Bulldoze:
            case PowerType::Cheatdice: return hasMover;
            // In Sprint and Dash a Fence running at one active seat blocks the card for this seat
            // too; in the other layouts only the seat's own Fence does.
            case PowerType::Fence: return sharedCastle ? !fenceAnywhere : !IsPowerRunning(PowerType::Fence);
            case PowerType::Revive:
                // A captured warrior without a cellIndex passes: the cell's type is read only when
                // there is a cell to read it from.
                return std::ranges::any_of(warriorControllers, [](const WarriorController* w) {
                    return w->captureData.isCapture && !w->isFrozen &&
                           !(w->captureData.cellIndex &&
                             w->captureData.cellIndex->specialCellType == SpecialCellType::CAUGHT);
                });
            case PowerType::Immune: {
                // An active warrior must be able to move and not be Immune already, the same
                // filter that PlayImmune uses for its candidates.
                auto movers = GetMovableWarriors(false, false, GetActiveWarriors());
                return std::ranges::any_of(
                    movers, [](const WarriorController* w) { return !Runs(*w, PowerType::Immune); });
            }
            case PowerType::Release: return !GetLockWarriors().empty();
            case PowerType::Shield:
                return std::ranges::any_of(warriorControllers, [](const WarriorController* w) {
                    return InPlay(*w) && !Runs(*w, PowerType::Shield) && !w->isFrozen;
                });
            case PowerType::Steal:
                return std::ranges::any_of(others,
                                           [](PlayerController* s) { return !s->availablePowers.empty(); });
            case PowerType::Swap:
                // The Swap card being tested is itself still in the hand, so more than one card
                // means that there is another one besides it. A hand of just Swap has size 1 and
                // fails.
                return availablePowers.size() > 1 && std::ranges::any_of(others, [](PlayerController* s) {
                           return !s->availablePowers.empty();
                       });
            case PowerType::Thrice:
            // A running Twice or Thrice blocks both cards, so the extra moves cannot be stacked.
            case PowerType::Twice: return !twiceActive && !thriceActive && hasMover;
            case PowerType::Freeze:
                return AnyWarriorOf(others, [](const PlayerController& s, const WarriorController& w) {
                    return w.state != WarriorState::TolvaneDone && !w.isFrozen && !w.isImprisoned &&
                           !s.IsHeldByFence(w);
                });
            case PowerType::Crush:
                return AnyWarriorOf(others, [](auto&, const WarriorController& w) {
                    return InPlay(w) && !OnFortCell(w) && !Runs(w, PowerType::Shield);
                });
            case PowerType::NA:
            case PowerType::Random: return false;
        }
        // Reached only by a value that none of the cases names; such a card is not offered.
        return false;
    };
    std::vector<PowerType> kinds;
    for (PowerType kind : availablePowers)
        if (playable(kind)) kinds.push_back(kind);
    return kinds;
}

// The card is counted and taken out of the hand before its effect is applied. Some effects
// complete the move within the call, as Curse does, and what follows from that must already find
// the card gone.
void PlayerController::PlayerPowerUsed(PowerType type, bool byBot) {
    GameController& match = *GameController::instance();
    // The tally goes to the current player, which need not be this seat, and is skipped while an
    // ftueManager exists.
    if (!match.ftueManager)
        if (PlayerController* seat = match.GetCurrentPlayer()) ++seat->powerData[type];
    if (match.onCardCounted) match.onCardCounted();
    playerCurrentPowerClicked = type;
    // Both sizes are taken before the erase, because the index found below belongs to the hand as
    // it was.
    const size_t hand = availablePowers.size(), acquired = acquiredPowers.size();
    if (auto at = std::ranges::find(availablePowers, type); at != availablePowers.end()) {
        const size_t index = size_t(at - availablePowers.begin());
        availablePowers.erase(at);
        // The acquired cards form the tail of the hand. With 5 cards of which 2 are acquired,
        // indices 3 and 4 are the tail: playing index 3 also removes an entry from acquiredPowers,
        // playing index 1 does not. Of duplicates the earliest goes first. The subtraction is
        // unsigned, so acquiredPowers must not be longer than the hand.
        if (index >= hand - acquired)
            if (auto tail = std::ranges::find(acquiredPowers, type); tail != acquiredPowers.end())
                acquiredPowers.erase(tail);
    }
    ApplyCardAtSeat(type, byBot);
}

// The argument names the seat's member to raise, so one method serves many dice cards; null means
// that the caller has set its own flags.
void PlayerController::ArmNextRoll(bool PlayerController::*flag) {
    isPowerupTurnMove = canReDice = true;
    // This runs before the flag goes up, so the call does not yet see the flag passed in.
    OnDiceRolled(0, true);
    if (flag) this->*flag = true;
}

void PlayerController::ApplyCardAtSeat(PowerType type, bool byBot) {
    GameController& match = *GameController::instance();
    switch (type) {
        case PowerType::Arrows: isPowerupTurnMove = canReDice = true; return;
        case PowerType::Curse:
            for (PlayerController* other : match.GetOtherPlayers(userId)) {
                other->cursePowerEnable = true;
                // The start is noted in the affected seat's own count, not in that of the seat
                // that plays the card. For a seat at 4, CurseEnded becomes true when its count
                // reaches 7.
                other->curseStartTurn = other->numberOfTurnsPlayed;
            }
            isPowerupTurnMove = canReDice = true;
            OnWarriorMoveComplete(false);
            return;
        case PowerType::DiceMaster: isPowerupTurnMove = true; return;
        case PowerType::Doubler: ArmNextRoll(&PlayerController::diceDoublersPowerEnable); return;
        case PowerType::Tripler: ArmNextRoll(&PlayerController::diceTriplerPowerEnable); return;
        case PowerType::Even:
            // Parity 0 stands for even and 1 for odd; the range value below is 1 for high and 0
            // for low. These are set before ArmNextRoll, so they are in place when it calls
            // OnDiceRolled.
            diceParityOverrideValue = 0;
            specialDicePowerEnable = true;
            ArmNextRoll(&PlayerController::evenPowerEnable);
            return;
        case PowerType::Odd:
            diceParityOverrideValue = 1;
            specialDicePowerEnable = true;
            ArmNextRoll(&PlayerController::oddPowerEnable);
            return;
        case PowerType::High:
            diceRangeOverrideValue = 1;
            specialDicePowerEnable = true;
            ArmNextRoll(&PlayerController::highPowerEnable);
            return;
        case PowerType::Low:
            diceRangeOverrideValue = 0;
            specialDicePowerEnable = true;
            ArmNextRoll(&PlayerController::lowPowerEnable);
            return;
        case PowerType::PlusThree: ArmNextRoll(&PlayerController::dicePlusThreeEnable); return;
        case PowerType::PlusSix: ArmNextRoll(&PlayerController::dicePlusSixEnable); return;
        case PowerType::Twice:
            twiceCardUsed = true;
            ArmNextRoll(&PlayerController::twoMovesPowerEnable);
            return;
        case PowerType::Thrice:
            thriceCardUsed = threeMovesPowerEnable = true;
            ArmNextRoll(nullptr);
            return;
        case PowerType::Fence:
            if (AudioController* audio = AudioController::instance())
                audio->PlayUISFX(engine::LoadClip(kLockSound), false);
            for (WarriorController* w : warriorControllers) w->AddPower(PowerType::Fence);
            isPowerupTurnMove = canReDice = true;
            FenceTurn = numberOfTurnsPlayed;
            // The move is not completed here: the lock's animation does that once its drop and
            // hold are over.
            EnableDisableCastleLock(true);
            return;
        case PowerType::Revive: PlayRevive(byBot); return;
        case PowerType::Immune: PlayImmune(byBot); return;
        case PowerType::Release: PlayRelease(byBot); return;
        case PowerType::Shield: PlayShield(byBot); return;
        default: return;  // the card handler and the card kinds apply the rest
    }
}

void PlayerController::PlayRevive(bool byBot) {
    isPowerupTurnMove = canReDice = true;
    std::vector<WarriorController*> candidates;
    for (WarriorController* w : warriorControllers)
        if (w->captureData.isCapture && !w->isFrozen) candidates.push_back(w);
    // Only the tutorial's lesson offers the card with no warrior to bring back: the turn goes on.
    if (candidates.empty()) return OnWarriorMoveComplete(false);
    // A human with one candidate has nothing to pick, so it is revived without opening a
    // selection. A bot goes on below, where the selection flag is raised first.
    if (candidates.size() == 1 && !byBot) {
        candidates.front()->ReviveWarrior();
        return;
    }
    PowerUpSelectionActive = true;
    if (byBot) {
        // The card handler may name no warrior; the first candidate then takes the card, so a
        // bot's Revive does not stall.
        WarriorController* chosen =
            GameController::instance()->cards().GetChosenPawn(PowerType::Revive, *this);
        (chosen ? chosen : candidates.front())->ReviveWarrior();
        return;
    }
    for (WarriorController* w : candidates) w->EnableWarrior(true);
}

void PlayerController::PlayImmune(bool byBot) {
    std::vector<WarriorController*> candidates;
    for (WarriorController* w : GetMovableWarriors(false, false, GetActiveWarriors()))
        if (!Runs(*w, PowerType::Immune)) candidates.push_back(w);
    isPowerupTurnMove = canReDice = true;
    ImmuneTurn = numberOfTurnsPlayed;
    // A single candidate is taken at once for bot and human alike. The flags go up before the
    // pick, because PickForCard calls the warrior's handler directly.
    if (candidates.size() == 1) {
        OnPointerDownAutoMove = PowerUpSelectionActive = true;
        PickForCard(candidates.front());
        return;
    }
    PowerUpSelectionActive = true;
    if (!byBot) {
        for (WarriorController* w : candidates) w->EnableWarrior(true);
        return;
    }
    if (WarriorController* threatened = ThreatenedCandidate(candidates)) {
        OnPointerDownAutoMove = true;
        PickForCard(threatened);
    }
}

void PlayerController::PlayRelease(bool byBot) {
    std::vector<WarriorController*> candidates = GetLockWarriors();
    if (!candidates.empty() && (candidates.size() > 1 || byBot)) PowerUpSelectionActive = true;
    if (candidates.size() == 1 && !byBot) {
        releaseActive = true;
        // Releasing is a move of one step. releaseActive is raised before it in both branches that
        // move a warrior, so that the step starts as a release.
        candidates.front()->MoveWarrior(1, false, false);
    } else if (byBot && !candidates.empty()) {
        releaseActive = true;
        WarriorController* chosen =
            GameController::instance()->cards().GetChosenPawn(PowerType::Release, *this);
        (chosen ? chosen : candidates.front())->MoveWarrior(1, false, false);
    } else {
        releaseActive = true;
        // With several locked warriors a human picks, and only those for which a step of 1 is
        // valid are enabled. An empty list also ends up here and enables nothing.
        for (WarriorController* w : candidates)
            if (w->IsValidMove(1, PowerType::Release)) w->EnableWarrior(true);
    }
    isPowerupTurnMove = canReDice = true;
}

void PlayerController::PlayShield(bool byBot) {
    std::vector<WarriorController*> candidates;
    // Warriors already shielded or frozen are left out, so that the card is not spent on them.
    for (WarriorController* w : GetActiveWarriors())
        if (!Runs(*w, PowerType::Shield) && !w->isFrozen) candidates.push_back(w);
    isPowerupTurnMove = PowerUpSelectionActive = canReDice = true;
    if (candidates.size() == 1 && !byBot) {
        OnPointerDownAutoMove = true;
        PickForCard(candidates.front());
    } else if (byBot && !candidates.empty()) {
        OnPointerDownAutoMove = true;
        WarriorController* chosen =
            GameController::instance()->cards().GetChosenPawn(PowerType::Shield, *this);
        PickForCard(chosen ? chosen : candidates.front());
    } else {
        for (WarriorController* w : candidates) w->EnableWarrior(true);
    }
    ShieldTurn = numberOfTurnsPlayed;
}

void PlayerController::PickForCard(WarriorController* warrior) {
    // The pick goes through the warrior's own pointer handler rather than a separate path for
    // cards.
    warrior->OnPointerDown();
}

// The first candidate standing on one of the seven cells from an enemy warrior onward along its route.
WarriorController* PlayerController::ThreatenedCandidate(
    const std::vector<WarriorController*>& candidates) const {
    // Enemies are the outer loop and candidates come before cells, so the result is the first
    // candidate in list order within reach of the first enemy that threatens one, not the nearest
    // warrior.
    for (PlayerController* other : GameController::instance()->GetOtherPlayers(userId)) {
        for (WarriorController* enemy : other->GetActiveWarriors()) {
            const CellPath& path = enemy->currentPath;
            auto from = std::ranges::find(path, enemy->currentCell);
            // An enemy whose current cell is not on its path is treated as standing at index 0.
            size_t start = from == path.end() ? 0 : size_t(from - path.begin());
            // The enemy's own cell counts as the first of the seven: from index 10 the cells 10 to
            // 16 are searched, fewer near the end of the path.
            size_t stop = std::min(path.size(), start + 7);
            for (WarriorController* c : candidates)
                for (size_t i = start; i < stop; ++i)
                    if (path[i] && c->currentCell && path[i]->cellId == c->currentCell->cellId) return c;
        }
    }
    return nullptr;
}

// The lock hangs above the seat's castle and drops onto it; lifted, it fades away.
void PlayerController::EnableDisableCastleLock(bool isActive) {
    GameController& match = *GameController::instance();
    const engine::Node3D castle = tolvaneCell ? engine::Node3D(tolvaneCell->node()) : engine::Node3D();
    if (!isActive) {
        // Lifting a lock that is not there does nothing, so repeated calls do not start a second
        // fade.
        if (!castleLocked) return;
        castleLocked = false;
        if (castleLock) castleLock.SetActive(false);
        if (!castle) return;
        engine::Value(watch(), 0.0f, 1.0f, kLockFade, [castle](const float& d) {
            castle.Set("lockDissolve", d);
        }).OnComplete([this, castle] {
            // The fade takes 4 s and a new Fence may lock the castle meanwhile. The state is
            // therefore read again at the end; without this the old fade would hide the new lock.
            if (!castleLocked) castle.Set("lockShown", false);
        });
        return;
    }
    castleLocked = true;
    if (castleLock) castleLock.SetActive(true);
    // A Fence restored from a snapshot only shows its lock: no move of this match is waiting for it.
    const bool restored = match.isRewind || match.isReload;
    if (castle) {
        castle.Set("lockDissolve", 0.0);
        // A drop of 1 is the raised position and 0 is at rest, so a restored lock appears in place
        // without falling.
        castle.Set("lockDrop", restored ? 0.0 : 1.0);
        castle.Set("lockShown", true);
    }
    // Leaving here also skips the delayed OnWarriorMoveComplete, which would otherwise end a move
    // that nobody has made.
    if (restored) return;
    if (castle)
        engine::Value(watch(), 1.0f, 0.0f, kLockDrop, [castle](const float& h) {
            castle.Set("lockDrop", h);
        }).Ease(engine::Ease::OutBounce);
    if (playerUI)
        engine::Delay(kLockDrop, [this] { playerUI->PlayHelperText(PowerType::Fence, 0); },
                      {.owner = watch()});
    // This is scheduled even when there is no castle cell or playerUI, since the Fence's move
    // would otherwise not be completed: 0.5 + 1.5 = 2 s after the card.
    engine::Delay(kLockDrop + kLockHold, [this] { OnWarriorMoveComplete(false); }, {.owner = watch()});
}

void PlayerController::EnablePower(PowerType type, bool isEnable) {
    // Only ending a Fence has an effect here; enabling a power, or ending another one, changes
    // nothing.
    if (type == PowerType::Fence && !isEnable) EnableDisableCastleLock(false);
}

void PlayerController::AddNewPower(PowerType type, PlayerController* from) {
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so they must
    // grow and shrink together.
    newPowerType.push_back(type);
    newPowerFrom.push_back(from);
}

PlayerController* PlayerController::GetPlayerCtrlrOfPower(PowerType type) const {
    // If a kind was added more than once, the seat of the earliest entry is returned; a kind that
    // was not added gives null.
    auto at = std::ranges::find(newPowerType, type);
    return at == newPowerType.end() ? nullptr : newPowerFrom[size_t(at - newPowerType.begin())];
}

PowerType PlayerController::GetRandomPower(const PlayerController& seat) const {
    // An empty hand answers NA, which also keeps PickIndex from being asked for an index out of
    // zero cards.
    if (seat.availablePowers.empty()) return PowerType::NA;
    return seat.availablePowers[engine::rules().PickIndex(seat.availablePowers.size())];
}
