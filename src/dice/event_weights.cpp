// The weight rules of the manipulation events.
#include "dice/dice_manipulator.h"
#include "dice/dice_weights.h"

namespace {
using CW = ConstantWeights;

bool Is(const DiceMatch& m, LayoutType layout, LevelMode mode) {
    return m.layoutSelected == layout && m.levelModeSelected == mode;
}

// The Circuit two-player row of a further release. With three or more warriors on the board and none
// finished, the row of two on the board is used.
int TharRow(const DiceMatch& match, const DiceSeat& seat) {
    auto count = [](const DiceSeat& s, WarriorState state) {
        return int(std::count_if(s.warriors.begin(), s.warriors.end(),
                                 [&](const DiceWarrior& w) { return w.state == state; }));
    };
    int row = 0;
    // Row 0 stands unless exactly one warrior is active. With one, row 1 is taken, or row 2 when
    // the first other seat has exactly two warriors in Tolvane.
    if (ActiveWarriors(seat).size() == 1) {
        const auto others = match.OtherSeats(match.currentSeat);
        const bool rivalRaiding =
            !others.empty() && count(match.seats[size_t(others[0])], WarriorState::Tolvane) == 2;
        row = rivalRaiding ? 2 : 1;
    }
    if (count(seat, WarriorState::TolvaneDone) == 1) row = 2;
    return row;
}
}  // namespace

void DiceManipulator::SetReleaseWeights() {
    DiceCounters& c = counters();
    // The counter is stepped back before it is used, so a re-roll is weighted with one turn fewer
    // than was stored.
    if (isReRoll) --c.releaseTurn;
    const int phase = GetGamePhase();
    // Read after GetGamePhase, which rewrites isFavourable as a side effect; as an index false is
    // 0 and true is 1.
    const size_t ph = size_t(phase), fav = isFavourable;
    const WeightRow human = dice_weights::Release(CW::humanRoll1or6Weights[ph],
                                                  c.releaseTurn * CW::humanReleaseIncrement[fav][ph],
                                                  progressDifference, c.releaseInitialCount);
    const WeightRow bot =
        dice_weights::Release(CW::botRoll1or6Weights[ph], c.releaseTurn * CW::botReleaseIncrement[fav][ph],
                              progressDifference, c.releaseInitialCount);
    // Updated after both rows are built, so this roll is weighted with the count left by the
    // earlier ones. A gap of 15 or more turns a count of 2 into 3 for the next roll, while a gap
    // of 14 puts it back to 0.
    c.releaseInitialCount = progressDifference >= 15 ? c.releaseInitialCount + 1 : 0;
    SetWeights(human, bot);
}

void DiceManipulator::SetReleaseSubsequentWeights() {
    DiceCounters& c = counters();
    if (isReRoll) --c.releaseSubsequentTurn;
    const size_t ph = size_t(GetGamePhase());
    WeightRow human, bot;
    // Stays 0 for the three layout cases, which makes y 0 below: their rows do not change with the
    // turn count.
    int increment = 0;
    if (match->builtLayout == LayoutType::Sprint && match->levelModeSelected == LevelMode::ThreePlayer) {
        human = bot = CW::dakkhanReleaseSubsequentWeights;
    } else if (Is(*match, LayoutType::Sprint, LevelMode::TwoPlayer)) {
        human = bot = CW::dwarkaReleaseSubsequentWeights;
    } else if (Is(*match, LayoutType::Circuit, LevelMode::TwoPlayer)) {
        human = bot = CW::tharReleaseSubsequentWeights[size_t(TharRow(*match, seat()))];
    } else {
        human = CW::humanReleaseSubsequentPawnWeights[ph];
        bot = CW::botReleaseSubsequentPawnWeights[ph];
        // One tenth of the total weight per counted turn: a turn count of 3 makes y three tenths.
        increment = CW::totalWeight / 10;
    }
    const int y = c.releaseSubsequentTurn * increment;
    // Far behind means a gap of at least half the summed path length of the seat's warriors. With
    // four warriors and an end index of 50 the bound is 4 * 50 / 2 = 100, so 100 counts and 99
    // does not.
    const bool farBehind = progressDifference >= int(seat().warriors.size()) * currentPlayerEndCellIndex / 2;
    SetWeights(dice_weights::SubsequentRelease(human, y, farBehind),
               dice_weights::SubsequentRelease(bot, y, farBehind));
}

void DiceManipulator::SetStopProgressionWeights() {
    const WeightRow& row = CW::stopProgressionWeights[match->currentTurn > 4 ? 1 : 0];
    SetWeights(dice_weights::StopProgression(row, rollsForCapture));
}

void DiceManipulator::SetNearWinningWeights() {
    DiceCounters& c = counters();
    if (isReRoll) --c.nearWinTurn;
    // Needs the fields GetManipulationEvent sets when it picks NearWinning. The distance counts
    // from 1 and the face index from 0, so a distance of 3 gives t = 2.
    const int t = requiredRollForGTH - 1, n = c.nearWinTurn, phase = GetGamePhase();
    const size_t lm = size_t(GetLevelMode()), ph = size_t(phase);
    const bool wideRow = Is(*match, LayoutType::Circuit, LevelMode::TwoPlayer) ||
                         Is(*match, LayoutType::YLayout, LevelMode::ThreePlayer) ||
                         Is(*match, LayoutType::Sprint, LevelMode::ThreePlayer);
    // r picks the base weight row and has a third value for the layouts above; the increment
    // tables are still indexed by lm, which is 0 or 1.
    const size_t r = wideRow ? 2 : lm;
    if (nearWinException) {
        SetWeights(dice_weights::NearWin(t, CW::exceptionNearWinWeight[0], 0, 0));
        return;
    }
    if (isBot && phase == 0 && warriorsInGame.size() == 1) {
        // The lone warrior can roll neither its finishing number nor a six.
        WeightRow row{};
        // The row sums to 600 either way: with t = 2 two faces are 0 and four get 150, with t = 5
        // the two zeros fall on one face and the other five get 120.
        for (int i = 0; i < diceFaceCount; ++i) row[size_t(i)] = i == t || i == 5 ? 0 : t == 5 ? 120 : 150;
        SetWeights(row);
        return;
    }
    const int hi =
        isFavourable ? CW::humanNearWinFavourableIncrement[lm][ph] : CW::humanNearWinDefaultIncrement[lm][ph];
    const WeightRow human = dice_weights::NearWin(t, CW::humanNearWinWeights[r][ph], hi, n);
    const int bb =
        isFavourable ? CW::botNearWinFavourableWeights[r][ph] : CW::botNearWinDefaultWeights[r][ph];
    const int bi =
        isFavourable ? CW::botNearWinFavourableIncrement[lm][ph] : CW::botNearWinDefaultIncrement[lm][ph];
    const WeightRow bot =
        phase == 0 ? dice_weights::NearWin(t, bb, 0, 0) : dice_weights::NearWin(t, bb, bi, n);
    SetWeights(human, bot);
}

bool DiceManipulator::AllFencedAndClose() {
    const DiceSeat& s = seat();
    // Without this an empty seat would pass the loop and count as all fenced.
    if (s.warriors.empty()) return false;
    for (const DiceWarrior& w : s.warriors) {
        if (w.targetSeat < 0 || w.state == WarriorState::None) return false;
        const DiceSeat& target = match->seats[size_t(w.targetSeat)];
        if (!target.fenceRunning) return false;
        // Close is a gap of at most 5 cells along the warrior's own path; a single warrior 6 away
        // fails the whole seat.
        if (IndexOfCell(w.currentPath, target.tolvaneCellId) - w.warCurrentIndex >= 6) return false;
    }
    return true;
}

void DiceManipulator::SetSeparationReductionWeights() {
    if (isReRoll) --separationFarCount;
    const int d = progressDifference;
    const size_t ph = size_t(GetGamePhase());
    const bool threeWay =
        (match->layoutSelected == LayoutType::YLayout || match->layoutSelected == LayoutType::Circuit) &&
        match->levelModeSelected == LevelMode::ThreePlayer;
    const size_t o = threeWay ? 3 : 0;
    if (AllFencedAndClose()) {
        SetWeights(d < separationNearNum ? CW::balancedWeights : CW::separationReductionExceptionWeights[0]);
    } else if (separationFarCount >= 1 && d >= separationFarNum) {
        SetWeights(CW::separationReductionExceptionWeights[1]);
    } else if (d >= separationNearNum) {
        // Rows come in blocks of three phases: phase 1 in a three-way match with a far gap is 1 +
        // 3 + 6 = row 10.
        const size_t row = ph + o + (d >= separationFarNum ? 6 : 0);
        const auto& bot = isFavourable ? CW::botSeparationReductionFavourableWeights
                                       : CW::botSeparationReductionDefaultWeights;
        SetWeights(CW::humanSeparationReductionWeights[row], bot[row]);
    } else {
        SetWeights(CW::balancedWeights);
    }
}

void DiceManipulator::SetPawnCaptureWeights() {
    // rollsForCapture must not be empty. ScanCaptures fills it in step with capturingWarriors, so
    // one index yields a face and the warrior that captures with it.
    const size_t k = size_t(random->Range(0, int(rollsForCapture.size())));
    selectedRoll = rollsForCapture[k];
    selectedWarrior = capturingWarriors[k];
    bool reviveHeld = false;
    for (int other : match->OtherSeats(match->currentSeat))
        reviveHeld |= match->seats[size_t(other)].reviveCards >= 2;
    const bool two = match->levelModeSelected == LevelMode::TwoPlayer;
    const bool three = match->levelModeSelected == LevelMode::ThreePlayer;
    const LayoutType layout = match->layoutSelected;
    // Picks the layout group of the tables: a three-player YLayout match gives 2, a two-player one
    // 1, and a three-player Circuit match 0.
    const size_t c = two && (layout == LayoutType::YLayout || layout == LayoutType::Collision2P) ? 1
                     : three && (layout == LayoutType::Sprint || layout == LayoutType::YLayout)  ? 2
                                                                                                 : 0;
    const int phase = GetGamePhase();
    const size_t ph = size_t(phase);
    const bool outbound = selectedWarrior->state == WarriorState::Active;
    const bool fav = isFavourable;
    const auto& humanTable = outbound ? (fav ? CW::humanPawnCaptureBeforeTolvaneFavourableWeights
                                             : CW::humanPawnCaptureBeforeTolvaneDefaultWeights)
                                      : (fav ? CW::humanPawnCaptureAfterTolvaneFavourableWeights
                                             : CW::humanPawnCaptureAfterTolvaneDefaultWeights);
    // In phase 0 the bot uses the after-Tolvane table even for an Active warrior; the human's
    // choice above has no such exception.
    const auto& botTable = outbound && phase != 0 ? (fav ? CW::botPawnCaptureBeforeTolvaneFavourableWeights
                                                         : CW::botPawnCaptureBeforeTolvaneDefaultWeights)
                                                  : (fav ? CW::botPawnCaptureAfterTolvaneFavourableWeights
                                                         : CW::botPawnCaptureAfterTolvaneDefaultWeights);
    SetWeights(dice_weights::Capture(selectedRoll, humanTable[c][ph], reviveHeld),
               dice_weights::Capture(selectedRoll, botTable[c][ph], reviveHeld));
}
