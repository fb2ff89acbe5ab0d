// The sign-in manager's clocks: the server time stamp of the live-operation timers, the turn clock of an
// interrupted match, and the experience leaderboard.
#include "core/dev_settings.h"
#include "engine/core/clock.h"
#include "platform/services.h"
#include "shell/model/cloud_paths.h"
#include "shell/model/data_manager.h"
#include "shell/model/turn_time.h"
#include "shell/signin/login_manager.h"
#include "shell/user_interface.h"

void LoginManager::GetTimeFromServer(const QString& userId) {
    const auto path = UserNodePath(userId, QStringLiteral("timeStamp"));
    // Without a valid path nothing is read, and the stored server date stays as it was.
    if (!path) return;
    platform::services().cloud().Read(
        *path, [alive = watch()](platform::Result<std::optional<QString>> read) {
            // The answer may arrive after the manager is gone, so its watch is tested first. A
            // failed read or a missing value leaves the date unfetched.
            if (!alive || !read.ok() || !read.value) return;
            bool parsed = false;
            const qint64 milliseconds = read.value->trimmed().toLongLong(&parsed);
            // A stamp that is not a number counts as 0, the start of 1970 in UTC.
            const QDateTime utc = QDateTime::fromMSecsSinceEpoch(parsed ? milliseconds : 0, Qt::UTC);
            if (auto* data = DataManager::instance()) data->SetServerDate(utc);
            if (auto* hub = UserInterface::instance()) hub->dateFetched = true;
        });
}

void LoginManager::GetTimeFromServerMultiplayer(const QString& /*userId*/) {
    dateTime = engine::clock().Now().toLocalTime();
}

void LoginManager::CheckFetchSucess() {
    dateTime = engine::clock().Now().toLocalTime();
    isTurnTimeUTC = isfetched;
}

QString LoginManager::GetTimeSuffix() const {
    return isTurnTimeUTC ? QStringLiteral("UTC") : QStringLiteral("LT");
}

// Compares dateTime as last stored, so the caller must refresh it first. This is more than a
// query: a false answer moves the turn's start to dateTime and saves it. With a limit of 30
// seconds and a start at 12:00:00, a check at 12:00:20 returns false and moves the limit to
// 12:00:50; a check at exactly 12:00:30 would have returned true.
bool LoginManager::IsTimePassed() {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return false;
    const double lostAfter = DevSettings::instance() ? DevSettings::instance()->GameLostTime : 0;
    const QDateTime limit = hub->turnStartTime.addMSecs(qint64(lostAfter * 1000));
    if (dateTime >= limit) return true;
    PlayerSaveData model = hub->playerSaveData();
    model.turnTime = FormatTurnTime(dateTime);
    hub->turnStartTime = dateTime;
    hub->SetPlayerSaveData(model);
    return false;
}

void LoginManager::ShowLeaderboard() {
    platform::services().games().ShowLeaderboard(platform::services().settings().leaderboards.experience);
}

void LoginManager::UpdateLeaderboardScore(int score) {
    const auto& boards = platform::services().settings().leaderboards;
    // Without developer settings the score goes to the standard board.
    const bool premium = DevSettings::instance() && DevSettings::instance()->premiumVersion;
    platform::services().games().ReportScore(premium ? boards.experiencePremium : boards.experience, score,
                                             [](const platform::Result<>&) {});
}

ENGINE_BEHAVIOUR(LoginManager);
