/*
 * Builds the day's mission list and keeps it invisible until the rows in view are ready. Start
 * either launches the reset routine or marks the data ready at once, then launches the routine
 * that fills the list; the two meet at dailyDataSet. Update must keep running meanwhile, because
 * it makes the rows the second routine may be waiting for. A row's claim and play actions reach
 * LiveFeatures by mission id.
 */
#include "liveops/goals/daily_missions_screen.h"

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "engine/audio/audio_clip.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_features.h"
#include "liveops/live_ops_context.h"
#include "liveops/timed/timed_reward.h"
#include "platform/services.h"
#include "shell/model/data_manager.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(DailyMissionsScreen);

namespace {

bool SignedInOrGuest() {
    auto* data = DataManager::instance();
    if (!data) return false;
    const SaveData document = data->_saveData();
    return document.isGooglePlayAuthValid || document.playerSaveData.isGuestLoggedin;
}

// Goes by the list of completed ids, not by progress: a mission at 5 of 5 is complete but counts
// as unclaimed until its id is listed.
bool Claimed(const QString& id) {
    const auto& claimed = liveops::RunTimeData().completedDailyMissions;
    return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

}  // namespace

void DailyMissionsScreen::Start() {
    dailyDataSet = false;
    list.openFromLast = true;
    // Set before ShowRows fills the list, since a row made earlier would miss its shine source.
    list.onRowMade = [this](const engine::Node& row) {
        engine::Widget(row).Set("shineSource", QVariant::fromValue(_shineMaterial.object()));
    };
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { GoBackScreen(); }, watch());
    if (auto* ads = GoogleAdManger::instance()) ads->Run(ads->LoadRewardAD());
    StartAdShine();
    dailyMissionCanvas.SetGroupAlpha(0);
    const bool resetFirst = platform::services().reachability().IsReachable() && SignedInOrGuest();
    // Hidden while the day's reset is awaited, the list makes its rows over frames.
    list.madeOverFrames = resetFirst;
    if (resetFirst) {
        StartRoutine(ResetData());
    } else {
        dailyMissionCanvas.SetGroupAlpha(1);
        dailyDataSet = true;
    }
    if (auto* features = LiveFeatures::instance()) features->UpdateMissions();
    StartRoutine(ShowRows());
}

void DailyMissionsScreen::Update() {
    list.MakeMore();
}

engine::Routine DailyMissionsScreen::ResetData() {
    bool answered = false;
    // The answer can come after the screen has gone. The flag lives in this routine's own frame,
    // so the watch is checked before it is written.
    liveops::RequestServerDate([&answered, alive = watch()] {
        if (alive.Alive()) answered = true;
    });
    co_await engine::Until([&answered] { return answered; });
    if (auto* hub = UserInterface::instance()) hub->dateFetched = false;
    // The reset itself waits for a server date read in this run, so that a day is never paid twice.
    if (auto* features = LiveFeatures::instance()) features->RunDailyReset();
    dailyDataSet = true;
}

engine::Routine DailyMissionsScreen::ShowRows() {
    co_await engine::Until([this] { return dailyDataSet; });
    // Updated again after Start's call, because the reset may have run in between.
    if (auto* features = LiveFeatures::instance()) features->UpdateMissions();
    const auto entries = Entries();
    list.Fill(entries);
    const auto done = std::ranges::count_if(entries, [](const GoalEntry& e) { return e.view.Complete(); });
    countText.SetText(QStringLiteral("%1/%2").arg(done).arg(entries.size()));
    co_await engine::RealTime(0.5f);
    // Holds at once if Fill made the rows itself; after a reset it waits for Update to make those
    // in sight.
    co_await engine::Until([this] { return list.inSightMade(); });
    dailyMissionCanvas.SetGroupAlpha(1);
}

// A sweep of light over the advertisement rows' play buttons, a second apart, for as long as the screen
// shows.
void DailyMissionsScreen::StartAdShine() {
    engine::KillTweens("DailyAdShine");
    signin::StartShine(watch(), _shineMaterial, 1, 1, "DailyAdShine");
}

std::vector<GoalEntry> DailyMissionsScreen::Entries() const {
    std::vector<GoalEntry> incomplete, complete;
    const auto* features = LiveFeatures::instance();
    if (!features) return {};
    for (const DailyMissionSO& mission : features->dailyMissionSOs) {
        GoalEntry entry;
        entry.view = {
            mission.id,           mission.mainIconSprite, mission.titleString, mission.Description(),
            mission.currentValue, mission.maxValue,       Claimed(mission.id), mission.IsAdMission()};
        // Captures the id and looks the mission up afresh at the tap; one claimed since the row
        // was made is passed over.
        entry.claim = [id = mission.id] {
            auto* live = LiveFeatures::instance();
            if (!live || Claimed(id)) return;
            if (const DailyMissionSO* m = live->Mission(id)) live->ClaimMission(*m);
        };
        if (mission.IsAdMission())
            entry.playAd = [this, id = mission.id] {
                if (!CommonUtilities::CheckInternetConnection()) {
                    if (auto* audio = AudioController::con())
                        audio->PlayUISFX(engine::LoadClip(internetUnavailableSound->toStdString()), false);
                    return;
                }
                // Stored before the popup opens, since the reward event later calls EarnAdMission
                // without an id.
                if (auto* live = LiveFeatures::instance()) live->adRewardSO = id;
                if (auto* hub = UserInterface::instance())
                    hub->ShowPopup(ScreenNames::AdLoadingPopup, {}, true);
            };
        (mission.IsComplete() ? complete : incomplete).push_back(std::move(entry));
    }
    // Each group keeps its own order. With A claimed, B incomplete and C complete but unclaimed,
    // the rows are B, A, C, and the list, searching from the end, opens at C in position 2.
    incomplete.insert(incomplete.end(), complete.begin(), complete.end());
    return incomplete;
}
