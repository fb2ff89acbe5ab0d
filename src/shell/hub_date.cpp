// The hub's server date: the refresh that the waiting screens and a return to the game ask for, and the
// time of day that restarts the countdowns.
#include "engine/time/routine.h"
#include "platform/services.h"
#include "shell/model/data_manager.h"
#include "shell/signin/login_manager.h"
#include "shell/user_interface.h"

void UserInterface::SetDate() {
    auto* data = DataManager::instance();
    if (!data) return;
    const PlayerSaveData model = playerSaveData();
    data->SaveTimeToServer(model);
    if (auto* login = LoginManager::instance()) login->GetTimeFromServer(model.userId);
}

engine::Routine UserInterface::TryGetDateFromServer() {
    SetDate();
    co_await engine::GameTime(2);
    auto* data = DataManager::instance();
    if (!dateFetched || !data) co_return;
    countdowns().TakeServerTime(data->hourTime, data->minTime, data->secTime);
}

void UserInterface::ResetOverride() {
    resetOverrideWait.Stop();
    resetOverrideWait = engine::Start(watch(), [](UserInterface* hub) -> engine::Routine {
        co_await engine::GameTime(hub->dailyMissionResetOverrideTime);
        hub->overrideDailyReset = true;
    }(this));
}
