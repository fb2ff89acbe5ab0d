/*
 * Runs the two timed challenges on top of the saved player model: a run's flags, end and counts
 * are read from there and written back through ChangePlayer. StartChallenge raises the offer for a
 * run that is not started; BeginRun then resets, asks for the date, writes the end and sets the
 * started flag. From there CheckProgress credits wins out of the model's totals, while Tick
 * compares the end with the clock. LiveChallenges owns both runs, ticks them and passes match
 * results on to the streak.
 */
#include "liveops/challenges/challenges.h"

#include <algorithm>

#include "engine/time/delay.h"
#include "liveops/challenges/challenge_start_popup.h"
#include "liveops/live_ops_context.h"
#include "liveops/shipped_json.h"
#include "liveops/timed/timed_reward.h"
#include "platform/services.h"
#include "shell/model/countdown.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(LiveChallenges);

namespace {

const PlayerSaveData& Model() {
    return liveops::RunTimeData();
}

// False while there is no interface, so the screen-dependent steps of a tick are then skipped.
bool Shown(ScreenNames screen) {
    const auto* hub = UserInterface::instance();
    return hub && hub->IsScreenShown(screen);
}

bool Online() {
    return platform::services().reachability().IsReachable();
}

}  // namespace

// A duration of 0 would give a run that is over as it starts, and a target of 0 one that is
// reached without a win. unlockWins is not checked.
ChallengeSettings ChallengeSettings::Shipped() {
    const QString name = QStringLiteral("liveops/challenges.json");
    const auto settings = ReadShippedRecord<ChallengeSettings>(name);
    if (settings.rudid.durationHours <= 0 || settings.streak.durationHours <= 0)
        FailShippedData(name, "durationHours must be above 0");
    if (settings.rudid.winsRequired <= 0 || settings.streak.winStreakRequired <= 0)
        FailShippedData(name, "a challenge needs at least one win");
    return settings;
}

bool ChallengeBase::isStarted() const {
    return challengeType == ChallengeType::Rudid ? Model().rudidChallengeStarted
                                                 : Model().streakChallengeStarted;
}

void ChallengeBase::setIsStarted(bool started) {
    liveops::ChangePlayer([&](PlayerSaveData& model) {
        (challengeType == ChallengeType::Rudid ? model.rudidChallengeStarted : model.streakChallengeStarted) =
            started;
    });
}

bool ChallengeBase::isInitialAnimPlayed() const {
    return challengeType == ChallengeType::Rudid ? Model().rudidChallengePlayedStartAnim
                                                 : Model().streakChallengePlayedStartAnim;
}

void ChallengeBase::setIsInitialAnimPlayed(bool played) {
    liveops::ChangePlayer([&](PlayerSaveData& model) {
        (challengeType == ChallengeType::Rudid ? model.rudidChallengePlayedStartAnim
                                               : model.streakChallengePlayedStartAnim) = played;
    });
}

QString ChallengeBase::endDate() const {
    return challengeType == ChallengeType::Rudid ? Model().rudidChallengeEndDate
                                                 : Model().streakChallengeEndDate;
}

int ChallengeBase::endTime() const {
    return challengeType == ChallengeType::Rudid ? Model().rudidChallengeEndTime
                                                 : Model().streakChallengeEndTime;
}

void ChallengeBase::WriteEnd(const QString& date, int time) {
    liveops::ChangePlayer([&](PlayerSaveData& model) {
        if (challengeType == ChallengeType::Rudid) {
            model.rudidChallengeEndDate = date;
            model.rudidChallengeEndTime = time;
        } else {
            model.streakChallengeEndDate = date;
            model.streakChallengeEndTime = time;
        }
    });
}

void ChallengeBase::StartChallenge() {
    if (!isStarted()) return onPopupOpen.Raise();
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(screen());
}

// The reset comes first, so while the date is awaited the run counts as not started and its old
// end is gone. The callback uses this challenge, which must outlive the request.
void ChallengeBase::BeginRun(std::function<void()> started) {
    ResetChallenge();
    liveops::RequestServerDate([this, started = std::move(started)] {
        if (auto* hub = UserInterface::instance()) hub->dateFetched = false;
        // The end, and the started flag with it, are measured from the date of this run or the device's
        // clock.
        const TimedFields end = ClaimedUntil(liveops::WaitNow(), durationHours);
        // The end is written before the flag, because Remaining reads a started run with an empty
        // end date as over and Tick could then reset it.
        WriteEnd(end.endDate, end.endTime);
        setIsStarted(true);
        if (auto* hub = UserInterface::instance()) hub->SwitchScreen(screen());
        if (started) started();
    });
}

std::optional<int64_t> ChallengeBase::Remaining() const {
    if (!isStarted()) return std::nullopt;
    if (endDate().isEmpty()) return -1;
    const QDateTime now = liveops::WaitNow();
    const QTime time = now.time();
    // Seconds since midnight: 01:02:03 gives 3600 + 120 + 3 = 3723.
    const int64_t counter = time.hour() * 3600 + time.minute() * 60 + time.second();
    return CountdownRemaining(endDate(), endTime(), counter, now).value_or(-1);
}

QString ChallengeBase::HomeTimerText() const {
    if (!Online()) return QStringLiteral("No net!");
    const auto left = Remaining();
    return left ? FormatCountdown(*left) : QStringLiteral("Ready");
}

// Unlike the home line, a run that is not started also reads "Ended", since a failed run is
// cleared while its own screen is still open.
QString ChallengeBase::ScreenTimerText() const {
    if (!Online()) return QStringLiteral("No net!");
    const auto left = Remaining();
    return left && *left > 0 ? FormatCountdown(*left) : QStringLiteral("Ended");
}

// Offline, nothing is judged and disableChallenge keeps its last value.
void ChallengeBase::Tick() {
    if (!Online()) return;
    const auto left = Remaining();
    // False with 90 seconds left, true at 0 or -1. Without a started run it is false, so a reset
    // lifts the mark at the next tick.
    disableChallenge = left && *left <= 0;
    if (!disableChallenge) return;
    // On the level selection screen an ended run is cleared with no fail event. OnEnded fails the
    // Rudid run on its own screen and does nothing for the streak; elsewhere the run stays marked
    // but uncleared.
    if (Shown(ScreenNames::LevelSelectionScreen)) ResetChallenge();
    OnEnded();
}

int RudidChallenge::currentWins() const {
    return Model().rudidChallengeWins;
}

int RudidChallenge::lastWinCount() const {
    return Model().rudidChallengeLastWinCount;
}

int RudidChallenge::endWins() const {
    return Model().rudidChallengeEndWins;
}

// A run reset at 10 total wins with 5 required ends at 15, so at 12 wins 3 are left. Beyond the
// end it stays 0.
int RudidChallenge::WinsToGo() const {
    return std::max(0, endWins() - Model().totalNonBonusWins);
}

// Credits the wins gained since the last check, up to the target. With 1 credited, a last count of
// 10 and a total of 12, the sum is 1 + 12 - 10 = 3; with 4 credited it would be 6, cut to 5 when 5
// are required.
void RudidChallenge::CheckProgress() {
    const int wins = Model().totalNonBonusWins;
    if (lastWinCount() == wins) return onChallengeNoProgress.Raise();
    liveops::ChangePlayer([&](PlayerSaveData& model) {
        model.rudidChallengeWins =
            std::min(model.rudidChallengeWins + wins - model.rudidChallengeLastWinCount, winsRequired);
        // Set after the sum has used the old count; set earlier, the difference would be 0 and no
        // win credited.
        model.rudidChallengeLastWinCount = wins;
    });
    onChallengeProgress.Raise();
}

void RudidChallenge::ResetChallenge() {
    // Logged before the change below, which clears the started flag. A reset of a run that is not
    // started logs nothing.
    if (isStarted()) {
        if (Shown(ScreenNames::LevelSelectionScreen)) liveops::LogEvent("DC_TimeOver_MainMenu");
        if (Shown(ScreenNames::RudidChallenge)) liveops::LogEvent("DC_TimeOver_ChallengeScreen");
    }
    liveops::ChangePlayer([&](PlayerSaveData& model) {
        model.rudidChallengeLastWinCount = model.totalNonBonusWins;
        model.rudidChallengeEndWins = model.totalNonBonusWins + winsRequired;
        model.rudidChallengeWins = 0;
        model.rudidChallengePlayedStartAnim = false;
        model.rudidChallengeStarted = false;
        model.rudidChallengeEndDate.clear();
        model.rudidChallengeEndTime = 0;
    });
}

void RudidChallenge::ChallengeFail() {
    ResetChallenge();
    onChallengeFail.Raise();
}

void RudidChallenge::OnEnded() {
    if (Shown(ScreenNames::RudidChallenge)) ChallengeFail();
}

int StreakChallenge::currentWinStreak() const {
    return Model().currentWinStreak;
}

int StreakChallenge::WinsToGo() const {
    return std::max(0, winStreakRequired - Model().totalWinStreak);
}

// The run fails when the model's streak has dropped below the credited one, as from 2 to 0, or
// when a loss or quit left its flag. Otherwise a changed streak is credited up to the target.
void StreakChallenge::CheckProgress() {
    const int streak = Model().totalWinStreak;
    if (streak < currentWinStreak() || isIntialFail) {
        ResetChallenge();
        onChallengeFail.Raise();
        // ResetChallenge leaves this flag alone; still set, it would fail the next run at its
        // first check.
        isIntialFail = false;
        return;
    }
    if (currentWinStreak() == streak) return onChallengeNoProgress.Raise();
    liveops::ChangePlayer(
        [&](PlayerSaveData& model) { model.currentWinStreak = std::min(streak, winStreakRequired); });
    onChallengeProgress.Raise();
}

// The model's running streak is zeroed with the credited one, so wins from before a run cannot
// count towards it.
void StreakChallenge::ResetChallenge() {
    liveops::ChangePlayer([](PlayerSaveData& model) {
        model.totalWinStreak = 0;
        model.currentWinStreak = 0;
        model.streakChallengePlayedStartAnim = false;
        model.streakChallengeStarted = false;
        model.streakChallengeEndDate.clear();
        model.streakChallengeEndTime = 0;
    });
}

LiveChallenges::LiveChallenges()
    : rudidChallenge(ChallengeSettings::Shipped().rudid),
      streakChallenge(ChallengeSettings::Shipped().streak),
      openStartPopup(&ChallengeStartPopup::Open) {}

void LiveChallenges::Start() {
    // A duplicate object neither subscribes nor ticks.
    if (!IsInstance()) return;
    // The arena map may take the offer over; until it does, the start popup opens over every layer.
    for (ChallengeBase* run :
         {static_cast<ChallengeBase*>(&rudidChallenge), static_cast<ChallengeBase*>(&streakChallenge)})
        run->onPopupOpen.Subscribe(this, run, [run] {
            // Looked up when the event is raised, so an opener set after this subscription is the
            // one used.
            if (auto* live = LiveChallenges::instance(); live && live->openStartPopup)
                live->openStartPopup(*run);
        });
    engine::Repeat("ChallengeTick", 1,
                   [this] {
                       rudidChallenge.Tick();
                       streakChallenge.Tick();
                       // Raised after both ticks, so listeners see what this second changed in
                       // either run.
                       ticked.Raise();
                   },
                   {.owner = watch(), .clock = engine::Timing::Real});
}

// At a streak of 0 the loss changes no counter and CheckProgress could not see it, so the flag
// carries it.
void LiveChallenges::OnMatchLost() {
    if (streakChallenge.isStarted() && Model().totalWinStreak == 0) streakChallenge.isIntialFail = true;
}

void LiveChallenges::OnNonBonusQuit() {
    if (!streakChallenge.isStarted()) return;
    streakChallenge.isIntialFail = true;
    liveops::LogEvent("MT_StreakQuit");
}

// Withdraws a pending fail; it must come before CheckProgress, which has already reset the run if
// it saw the flag.
void LiveChallenges::OnLossRewound() {
    streakChallenge.isIntialFail = false;
}

void LiveChallenges::OnRewindGivenUp() const {
    if (streakChallenge.isStarted()) liveops::LogEvent("MT_StreakLost");
}
