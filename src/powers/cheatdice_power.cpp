// Cheatdice: the holder chooses the face of its roll; a bot picks it from the situation that made it play.
#include <algorithm>

#include "match/player_controller.h"
#include "powers/card_stage.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/target_cards.h"

REGISTER_POWER(Cheatdice, CheatdicePower)

namespace {

// Faces are counted from 0, so 5 is a six and a face always moves the warrior one cell more than
// its value.
constexpr int kSix = 5;

// Gives -1 for a route without a castle, which callers compare as an index before the start.
int FirstCastleIndex(const CellPath& route) {
    const auto castle = std::ranges::find_if(route, look::IsCastle);
    return castle == route.end() ? -1 : int(castle - route.begin());
}

bool Hazard(const CellHandler* c) {
    const SpecialCellType k = c->specialCellType;
    return k == SpecialCellType::SPIKE || k == SpecialCellType::CAUGHT || k == SpecialCellType::IMPRISION;
}

}  // namespace

// The flag is raised before the branch because FaceChosen ignores a press without it. A bot throws
// at once, by its lowest trigger; a human's turn waits on the panel.
void CheatdicePower::UsePower() {
    TargetCurrent();
    PlayerController& holder = *targetPlayer;
    holder.isCheatDice = true;
    if (holder.isBot(true)) return CardStage::current().ThrowFace(holder, GetNumberToRoll(LowestTrigger()));
    PlayCardSound(shimmerClip);
    CardStage::current().ShowFacePanel(holder);
}

// The panel closes on any press, but a face is thrown only while the seat is still in its
// Cheatdice roll. The clamp keeps an out-of-range value on the die.
void CheatdicePower::FaceChosen(int faceIndex) {
    CardStage::current().HideFacePanel();
    if (targetPlayer && targetPlayer->isCheatDice)
        CardStage::current().ThrowFace(*targetPlayer, std::clamp(faceIndex, 0, kSix));
}

bool CheatdicePower::IsPowerUsable() {
    return !look::Movable(*targetPlayer).empty() && !targetPlayer->isBackwards;
}

// Rebuilds captureRolls along with the triggers; GetNumberToRoll reads that list later for trigger
// 1, so it must belong to the same evaluation.
void CheatdicePower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    captureRolls.clear();
    for (const WarriorController* w : look::Movable(t)) {
        // One lock state serves all routes of a warrior and starts afresh for the next warrior.
        look::LockFlag lock;
        for (const CellPath* route : look::LiveRoutes(*w))
            for (int d = 1; d <= 6; ++d) {
                const CellHandler* c = look::CellAhead(*route, *w, d);
                if (!c) break;
                if (c->type == CellType::HOME_SAFE ||
                    (c->specialCellType == SpecialCellType::IMPRISION && w->player != &t))
                    continue;
                // An enemy on a safe cell offers no capture, but the scan goes on to the cells
                // behind it unless a castle ends the way.
                if (look::IsSafe(c)) {
                    if (look::IsCastle(c) && lock.Ends(c, t)) break;
                    continue;
                }
                const bool enemy = std::ranges::any_of(c->warriorsInCell, [&](CellOccupant* o) {
                    const WarriorController* x = o->warrior();
                    return x && x->player != &t;
                });
                // Stored as a face: an enemy four cells ahead gives 3. The search keeps a face
                // from being listed twice when several warriors or routes reach an enemy with it.
                if (enemy && std::ranges::find(captureRolls, d - 1) == captureRolls.end())
                    captureRolls.push_back(d - 1);
            }
    }
    if (!captureRolls.empty()) Found(1);
    if (terms::LeaderAhead(t, 15)) Found(2);
    if (look::ContactScan(look::Range(1, 6), look::AllMovers(), t)) Found(3);
    // With an end index of 56 the test below passes from index 50 on, where at most a six is left
    // to go.
    const int end = look::EndIndex(t);
    const auto movers = look::Movable(t);
    if (std::ranges::any_of(movers,
                            [end](const WarriorController* w) { return w->warCurrentIndex > end - 7; }))
        Found(4);
    const int castle =
        t.warriorControllers.empty() ? -1 : FirstCastleIndex(t.warriorControllers.front()->currentPath);
    if (std::ranges::any_of(movers, [castle](const WarriorController* w) {
            return w->state == WarriorState::Active && w->warCurrentIndex > castle - 7;
        }))
        Found(5);
    if (terms::AllMoversBelow(t, 7)) Found(6);
    // For an AI seat these limits are turn 8 here and turn 2 for trigger 8.
    if (look::TurnsPlayed(t) >= terms::Turn(t, 7)) Found(7);
    if (terms::PowerCheatUse() && look::TurnsPlayed(t) >= terms::Turn(t, 1)) Found(8);
}

void CheatdicePower::SetBotWeights() {
    SetWeights({{"Trigg1Diff12card", 60},
                {"Trigg1Diff11card", 25},
                {"Trigg2Diff1", 40},
                {"Trigg3Diff1", 25},
                {"Trigg4Diff1", 40},
                {"Trigg5Diff1", 15},
                {"Trigg6Diff1", 10},
                {"Trigg7Diff1", 100}});
    // Trigger 8 gets its weight under the same switch that lets CheckPowerTriggers find it.
    if (terms::PowerCheatUse()) AddWeight("Trigg8Diff1", 100);
}

// Trigger 1 takes the longest throw that captures. Triggers 2, 3 and 5 avoid hazard cells, while
// 4, 6 and 7 take the highest face regardless; trigger 8 falls to the default six.
int CheatdicePower::GetNumberToRoll(int trigNum) const {
    switch (trigNum) {
        case 1: return captureRolls.empty() ? kSix : *std::ranges::max_element(captureRolls);
        case 2:
        case 3:
        case 5: return GetHighestNumber(true);
        case 4:
        case 6:
        case 7: return GetHighestNumber(false);
        default: return kSix;
    }
}

// Each warrior adds its highest acceptable face not yet listed, and the highest of those wins. If
// one warrior would hit a hazard on a six but another would not, they add 4 and 5 and the result
// is 5. Six is the answer when nothing was acceptable.
int CheatdicePower::GetHighestNumber(bool checkObstacles) const {
    std::vector<int> faces;
    for (const WarriorController* w : look::MovableInGame(*targetPlayer))
        for (int face = kSix; face >= 0; --face) {
            if (checkObstacles && CheckNegativeObstacles(w, face)) continue;
            if (std::ranges::find(faces, face) != faces.end()) continue;
            faces.push_back(face);
            break;
        }
    return faces.empty() ? kSix : *std::ranges::max_element(faces);
}

// True rules the face out for this warrior. That takes a hazard on each live route it follows, so
// one clean route is enough to keep the face.
bool CheatdicePower::CheckNegativeObstacles(const WarriorController* war, int diceVal) const {
    if (war->state == WarriorState::None || war->state == WarriorState::TolvaneDone || war->isImprisoned)
        return true;
    const auto* seat = look::SeatOf(*war);
    if (!seat) return true;
    if (look::OnCastle(*war) && look::LockedScan(war->currentCell, *seat)) return false;
    // From index 10, face 3 is a throw of four and lands on 14.
    const int target = war->warCurrentIndex + diceVal + 1;
    int followed = 0, bad = 0;
    look::LockFlag lock;
    const auto live = look::LiveRoutes(*war);
    for (const CellPath& route : war->paths) {
        if (std::ranges::find(live, &route) == live.end()) continue;
        ++followed;
        // A route too short for the throw has been counted as followed but not as bad, so the
        // result is false and the face stays allowed.
        if (target >= int(route.size())) break;
        const int castle = FirstCastleIndex(route);
        // A castle that stops the warrior on the way means it never reaches the hazard behind it,
        // so the route is not bad.
        if (castle > war->warCurrentIndex && castle < target && lock.Ends(route[size_t(castle)], *seat))
            continue;
        if (Hazard(route[size_t(target)])) ++bad;
    }
    // With no live route both counts are 0 and the face is ruled out.
    return bad == followed;
}
