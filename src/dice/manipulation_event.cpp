// Classifying a roll: the game phase, the player fields and the manipulation event.
#include <fmt/format.h>

#include <algorithm>

#include "dice/dice_manipulator.h"

// Returns phase 0 to 2 and also sets isFavourable, so callers read that field after this call. A
// testPhase of 0 to 3 overrides the difficulty; any other value falls through to it.
int DiceManipulator::GetGamePhase() {
    int phase = 1;
    bool favourable = false;
    if (match->testPhase && *match->testPhase >= 0 && *match->testPhase <= 3) {
        constexpr std::array<int, 4> phaseOfTest = {0, 1, 1, 2};
        phase = phaseOfTest[size_t(*match->testPhase)];
        favourable = *match->testPhase == 2;
    } else {
        switch (match->currentDiffculty) {
            case 0: phase = 0; break;
            case 1: favourable = true; break;
            case 3: phase = 2; break;
            default: break;  // 2 and anything unknown play as phase 1
        }
    }
    isFavourable = favourable;
    return phase;
}

int DiceManipulator::GetLevelMode() const {
    return match->levelModeSelected == LevelMode::TwoPlayer ? 0 : 1;
}

void DiceManipulator::GetPlayerFields() {
    const DiceSeat& s = seat();
    isBot = match->isTestRun ? s.isBotForAI : s.isBot;
    // Taken from the first warrior's path and used for all of the seat's warriors; -1 when it has
    // none.
    currentPlayerEndCellIndex = s.warriors.empty() ? -1 : IndexOfCell(s.warriors[0].currentPath, s.endCellId);
    warriorsInGame = WarriorsInGame(s);
    enemyPlayers = match->OtherSeats(match->currentSeat);
    diceMultiplicationPow = s.diceDoublersPowerEnable || s.diceTriplerPowerEnable;
    int leading = s.progress;
    for (int e : enemyPlayers) leading = std::max(leading, match->seats[size_t(e)].progress);
    // Cannot be negative, as leading starts from the seat's own progress: at 40 against rivals on
    // 55 and 30 it is 15, and for the leader 0.
    progressDifference = leading - s.progress;
    botsInSRFar = 0;
    if (isBot && match->levelModeSelected == LevelMode::ThreePlayer)
        for (int e : enemyPlayers) {
            const DiceSeat& enemy = match->seats[size_t(e)];
            botsInSRFar += enemy.IsAIBot() && leading - enemy.progress >= separationFarNum;
        }
}

bool DiceManipulator::OwnFenceBlocksBase() {
    return seat().fenceRunning && match->builtLayout != LayoutType::Sprint;
}

bool DiceManipulator::CastleLocked(const DiceCell& castle) const {
    // The owner is the id up to the first underscore; an id without one is taken whole, since
    // substr accepts npos.
    const std::string owner = castle.cellId.substr(0, castle.cellId.find('_'));
    const bool anySeat = match->builtLayout == LayoutType::Sprint;
    for (int i : anySeat ? match->ActiveSeats() : match->OtherSeats(match->currentSeat)) {
        const DiceSeat& other = match->seats[size_t(i)];
        if (other.fenceRunning && (anySeat || other.userId == owner)) return true;
    }
    return false;
}

// Walks up to one die's reach along each route, adding capture faces to the shared lists, and
// returns whether a locked castle stopped it. Captures found before the castle stay listed.
bool DiceManipulator::ScanCaptures(const DiceWarrior& warrior) {
    bool fenced = false;
    const int step = seat().isBackwards ? -1 : 1;
    for (const DiceRoute* route : RoutesThroughCurrentCell(warrior)) {
        for (int k = 0; k < diceFaceCount; ++k) {
            // k is the face minus one: from index 20, k = 2 looks at 23, or at 17 for a backwards
            // seat.
            const int index = warrior.warCurrentIndex + step * (1 + k);
            if (index < 0 || index >= int(route->size())) break;
            const DiceCell& cell = *(*route)[size_t(index)];
            if (cell.type == CellType::HOME_SAFE || cell.specialCellType == SpecialCellType::IMPRISION)
                continue;
            if (cell.specialCellType == SpecialCellType::SAFECELL) {
                // fenced carries over between routes: once one is blocked, later ones stop at
                // their TOLVANE cell without asking CastleLocked.
                if (cell.type == CellType::TOLVANE && (fenced || CastleLocked(cell))) {
                    fenced = true;
                    break;
                }
                continue;
            }
            const bool enemyHere = std::any_of(cell.warriorSeats.begin(), cell.warriorSeats.end(),
                                               [&](int s) { return s != match->currentSeat; });
            // Each face is listed once, so the first warrior scanned keeps it and a face open to
            // several warriors gets no extra chance in the draw.
            if (enemyHere &&
                std::find(rollsForCapture.begin(), rollsForCapture.end(), k) == rollsForCapture.end()) {
                rollsForCapture.push_back(k);
                capturingWarriors.push_back(&warrior);
            }
        }
    }
    return fenced;
}

bool DiceManipulator::SeparationApplies(int phase) {
    const DiceSeat& s = seat();
    const bool aiBot = s.IsAIBot();
    const bool inPhase = phase == 1 || (phase == 0 && !aiBot) || (phase == 2 && aiBot);
    if (!inPhase || s.isBackwards || progressDifference < separationNearNum) return false;
    // Leaves out a seat close to finishing. With four warriors, an end index of 50 and a threshold
    // of 40 the limit is 160: progress 160 still passes, 161 does not.
    if (s.progress > int(s.warriors.size()) * currentPlayerEndCellIndex - separationFarThreshold)
        return false;
    // A near gap is enough by itself; a far gap also needs a usable warrior and, for a bot in a
    // three-player match off the Sprint board, another bot that is far behind.
    if (progressDifference < separationFarNum) return true;
    if (usable.empty()) return false;
    const bool threeBots = aiBot && match->levelModeSelected == LevelMode::ThreePlayer &&
                           match->builtLayout != LayoutType::Sprint;
    return !threeBots || botsInSRFar >= 1;
}

DiceManipulationEvents DiceManipulator::GetManipulationEvent() {
    GetPlayerFields();
    const int phase = GetGamePhase();
    const DiceSeat& s = seat();
    const int end = currentPlayerEndCellIndex;
    fencedWarriorsCount = 0;
    nearWinException = !warriorsInGame.empty();
    nearWinningAvailable = !warriorsInGame.empty();
    for (const DiceWarrior* w : warriorsInGame) {
        // One warrior beyond a single die's reach clears the flag for the whole seat: 6 cells to
        // go passes, 7 does not.
        if (end - w->warCurrentIndex >= 7) nearWinningAvailable = false;
        if (warriorsInGame.size() < 2 || !isBot || phase != 0 ||
            w->warCurrentIndex != warriorsInGame[0]->warCurrentIndex)
            nearWinException = false;
    }

    rollsForCapture.clear();
    capturingWarriors.clear();
    usable.clear();
    const size_t inBase = LockWarriors(s).size();
    if (!OwnFenceBlocksBase())
        for (const DiceWarrior* w : warriorsInGame)
            if (w->state == WarriorState::None) usable.push_back(w);
    for (const DiceWarrior* w : MovableWarriors(warriorsInGame)) {
        if (ScanCaptures(*w))
            ++fencedWarriorsCount;
        else
            usable.push_back(w);
    }

    fmt::memory_buffer rolls;
    // Distances of 3 and 10 give "(3; 10; )".
    for (const DiceWarrior* w : warriorsInGame)
        fmt::format_to(std::back_inserter(rolls), "{}; ", end - w->warCurrentIndex);
    nearWinRolls = fmt::format("({})", fmt::to_string(rolls));

    using E = DiceManipulationEvents;
    const bool releaseOpen = !match->autoRelease && !OwnFenceBlocksBase();
    // The first test that holds wins, so the order ranks the events.
    if (releaseOpen && inBase == warriorsInGame.size() && inBase > 0) {
        manipulationEvent = E::ReleasePawn;
    } else if (match->anyNumberForGTH && nearWinningAvailable) {
        manipulationEvent = E::NearWinning;
        rollsLeadingToGTH.clear();
        // Stored from 0, unlike requiredRollForGTH: a distance of 3 goes in as 2.
        for (const DiceWarrior* w : warriorsInGame) rollsLeadingToGTH.push_back(end - w->warCurrentIndex - 1);
        const DiceWarrior* target = warriorsInGame[size_t(random->Range(0, int(warriorsInGame.size())))];
        requiredRollForGTH = end - target->warCurrentIndex;
        // A change in the number of warriors still in play restarts the turn count used for the
        // near-win weights.
        if (GTHWarriors != int(warriorsInGame.size())) {
            GTHWarriors = int(warriorsInGame.size());
            counters().nearWinTurn = 0;
        }
    } else if (phase == 0 && s.IsAIBot()) {
        // Ends the chain for an AI bot in phase 0: none of the events below can be chosen for it.
        manipulationEvent = E::StopProgression;
    } else if (releaseOpen && inBase >= 1) {
        manipulationEvent = E::ReleaseSubsequentPawn;
    } else if (s.currentRollCount - s.previousRollCount > 1) {
        manipulationEvent = E::NeverSix;
    } else if (SeparationApplies(phase)) {
        manipulationEvent = E::SeparationReduction;
    } else if (!rollsForCapture.empty()) {
        manipulationEvent = E::PawnCapture;
    } else {
        manipulationEvent = E::None;
    }
    return manipulationEvent;
}
