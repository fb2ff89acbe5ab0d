/*
 * Answers for the games service and for user sign-in out of two stores: device settings remember
 * who is signed in, and SQL tables in backend.cloud hold codes, accounts, scores and achievements.
 * A games sign-in comes first, then ServerAuthCode issues a short-lived code, and
 * SignInWithGamesCode trades that code for a user id; an anonymous sign-in needs neither. Calls
 * with a completion pass through backend.Answer, and their bodies begin by testing that the
 * backend is reachable. The games sign-in and the user sign-in are stored separately, so ending
 * one leaves the other as it was.
 */
#include "platform/embedded/account.h"

namespace platform {
namespace {

// The player and the signed-in flag have separate keys, so that signing out can clear the flag and
// keep the account.
const QString playerKey = QStringLiteral("games.player");
const QString signedInKey = QStringLiteral("games.signedIn");
const QString signedInUserKey = QString::fromLatin1(Backend::signedInUserKey);
// Five minutes, as 300,000 milliseconds.
constexpr qint64 codeLifetimeMs = 5 * 60 * 1000;

}  // namespace

bool EmbeddedGames::IsAuthenticated() const {
    return backend.device.GetInt(signedInKey) == 1;
}

QString EmbeddedGames::DeviceAccount() const {
    return backend.device.GetString(playerKey);
}

void EmbeddedGames::SetDeviceAccount(const QString& player) {
    backend.device.SetString(playerKey, player);
}

void EmbeddedGames::SignIn(Completion<> done) {
    backend.Answer(Service::Games, "SignIn", std::move(done), [this]() -> Result<> {
        if (!backend.reachable) return Result<>::Failure(Backend::Unreachable());
        // An id is made only when the device has none, so signing in again returns to the same
        // player. The flag is written last: if storing the id fails, the device is not marked as
        // signed in.
        if (DeviceAccount().isEmpty() && !backend.device.SetString(playerKey, "player-" + Backend::NewId(12)))
            return Result<>::Failure(backend.device.error());
        if (!backend.device.SetInt(signedInKey, 1)) return Result<>::Failure(backend.device.error());
        return Result<>::Done();
    });
}

void EmbeddedGames::AuthenticateSilently(Completion<> done) {
    backend.Answer(Service::Games, "AuthenticateSilently", std::move(done), [this]() -> Result<> {
        if (!backend.reachable) return Result<>::Failure(Backend::Unreachable());
        // Unlike SignIn, this never creates an account. It does succeed after a SignOut, since the
        // player id is still stored.
        if (DeviceAccount().isEmpty())
            return Result<>::Failure(QStringLiteral("no games account has signed in on this device"));
        if (!backend.device.SetInt(signedInKey, 1)) return Result<>::Failure(backend.device.error());
        return Result<>::Done();
    });
}

QString EmbeddedGames::ServerAuthCode() {
    // The fault table is consulted only when someone is signed in, because the first test cuts the
    // second short. Every failure of this method shows as an empty string.
    if (!IsAuthenticated() || backend.faults.Take(Service::Games, "ServerAuthCode").fault != Fault::None)
        return {};
    const QString code = Backend::NewId(32);
    const bool stored = backend.cloud.Transaction([&] {
        // Old codes are swept out whenever a new one is issued. A code stays valid through its
        // very last millisecond: this deletes below the current time, and the exchange accepts
        // from it upwards.
        return backend.cloud.Exec("DELETE FROM auth_codes WHERE expires_ms < ?1", {Backend::ServerNowMs()}) &&
               backend.cloud.Exec("INSERT INTO auth_codes VALUES (?1, ?2, ?3)",
                                  {code, DeviceAccount(), Backend::ServerNowMs() + codeLifetimeMs});
    });
    return stored ? code : QString();
}

void EmbeddedGames::SignOut() {
    backend.device.SetInt(signedInKey, 0);
}

void EmbeddedGames::ReportScore(const QString& leaderboard, int64_t score, Completion<> done) {
    // The arguments are captured by copy, so the body does not depend on the caller's strings
    // still being there when it runs.
    backend.Answer(Service::Games, "ReportScore", std::move(done), [=, this]() -> Result<> {
        if (!backend.reachable) return Result<>::Failure(Backend::Unreachable());
        if (!IsAuthenticated())
            return Result<>::Failure(QStringLiteral("not signed in to the games service"));
        // A leaderboard keeps each player's best score.
        if (!backend.cloud.Exec("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE "
                                "SET score = MAX(score, excluded.score)",
                                {leaderboard, DeviceAccount(), qint64(score)}))
            return Result<>::Failure(backend.cloud.error());
        return Result<>::Done();
    });
}

void EmbeddedGames::UnlockAchievement(const QString& achievement, Completion<> done) {
    backend.Answer(Service::Games, "UnlockAchievement", std::move(done), [=, this]() -> Result<> {
        if (!backend.reachable) return Result<>::Failure(Backend::Unreachable());
        if (!IsAuthenticated())
            return Result<>::Failure(QStringLiteral("not signed in to the games service"));
        // Unlocking again succeeds without changing the row, so the time of the first unlock
        // stays, and ShowAchievements sorts by it.
        if (!backend.cloud.Exec("INSERT OR IGNORE INTO achievements VALUES (?1, ?2, ?3)",
                                {DeviceAccount(), achievement, Backend::ServerNowMs()}))
            return Result<>::Failure(backend.cloud.error());
        return Result<>::Done();
    });
}

// Equal scores are ordered by player id, which keeps the ranking stable between calls. A failed
// query gives an empty board.
std::vector<std::pair<QString, int64_t>> EmbeddedGames::Leaderboard(const QString& leaderboard) const {
    std::vector<std::pair<QString, int64_t>> board;
    auto rows = backend.cloud.Query(
        "SELECT player, score FROM scores WHERE leaderboard = ?1 ORDER BY score DESC, player", {leaderboard});
    if (rows)
        for (auto& row : *rows) board.emplace_back(row[0].toString(), row[1].toLongLong());
    return board;
}

bool EmbeddedGames::HasAchievement(const QString& achievement) const {
    auto rows = backend.cloud.Query("SELECT 1 FROM achievements WHERE player = ?1 AND achievement = ?2",
                                    {DeviceAccount(), achievement});
    // A failed query reads as "not unlocked".
    return rows && !rows->empty();
}

void EmbeddedGames::ShowLeaderboard(const QString& leaderboard) {
    QString text;
    int rank = 0;
    for (auto& [player, score] : Leaderboard(leaderboard)) {
        // The rank is raised before the test, so ranks 1 to 10 are listed and the eleventh row
        // ends the loop.
        if (++rank > 10) break;
        const QString you = player == DeviceAccount() ? QStringLiteral("  (you)") : QString();
        text += QStringLiteral("%1. %2  %3%4\n").arg(rank).arg(player).arg(score).arg(you);
    }
    if (text.isEmpty()) text = QStringLiteral("No scores yet.");
    backend.presenter->ShowSheet(
        {QStringLiteral("Leaderboard"), text.trimmed(), {}, {QStringLiteral("Close")}}, [](int) {});
}

void EmbeddedGames::ShowAchievements() {
    QString text;
    auto rows = backend.cloud.Query(
        "SELECT achievement FROM achievements WHERE player = ?1 ORDER BY unlocked_ms, achievement",
        {DeviceAccount()});
    if (rows)
        for (auto& row : *rows) text += row[0].toString() + QStringLiteral("\n");
    if (text.isEmpty()) text = QStringLiteral("No achievements unlocked yet.");
    backend.presenter->ShowSheet(
        {QStringLiteral("Achievements"), text.trimmed(), {}, {QStringLiteral("Close")}}, [](int) {});
}

// The last step of both sign-ins, taken once the account exists in the cloud, so the device does
// not record a user before that.
Result<AuthUser> EmbeddedAuth::Start(const QString& userId, bool anonymous) {
    if (!backend.device.SetString(signedInUserKey, userId))
        return Result<AuthUser>::Failure(backend.device.error());
    return Result<AuthUser>::Done({userId, anonymous});
}

void EmbeddedAuth::SignInWithGamesCode(const QString& serverAuthCode, Completion<AuthUser> done) {
    backend.Answer(Service::Auth, "SignInWithGamesCode", std::move(done), [=, this]() -> Result<AuthUser> {
        if (!backend.reachable) return Result<AuthUser>::Failure(Backend::Unreachable());
        // `why` is set only for a code that is unknown, spent or expired. If it is still empty
        // after a failure, the database's own error is reported.
        QString userId, why;
        // The code is spent by its first use; its games account finds its user, or becomes a new one.
        const bool ok = backend.cloud.Transaction([&] {
            auto code = backend.cloud.Query(
                "SELECT games_player FROM auth_codes WHERE code = ?1 AND expires_ms >= ?2",
                {serverAuthCode, Backend::ServerNowMs()});
            if (!code) return false;
            if (code->empty()) {
                why = QStringLiteral("the games credential is not valid");
                return false;
            }
            const QString player = code->front().front().toString();
            // Finding the user and spending the code share one transaction with the creation of
            // the account, so the steps stand or fall together.
            auto user = backend.cloud.Query("SELECT uid FROM accounts WHERE games_player = ?1", {player});
            if (!user || !backend.cloud.Exec("DELETE FROM auth_codes WHERE code = ?1", {serverAuthCode}))
                return false;
            if (!user->empty()) {
                userId = user->front().front().toString();
                return true;
            }
            // First sign-in of this games account: later ones find the row inserted here and
            // return the same user id.
            userId = Backend::NewId(28);
            return backend.cloud.Exec("INSERT INTO accounts VALUES (?1, ?2, ?3)",
                                      {userId, player, Backend::ServerNowMs()});
        });
        if (!ok) return Result<AuthUser>::Failure(why.isEmpty() ? backend.cloud.error() : why);
        return Start(userId, false);
    });
}

void EmbeddedAuth::SignInAnonymously(Completion<AuthUser> done) {
    backend.Answer(Service::Auth, "SignInAnonymously", std::move(done), [this]() -> Result<AuthUser> {
        if (!backend.reachable) return Result<AuthUser>::Failure(Backend::Unreachable());
        // Each call creates a new user; nothing looks for an earlier anonymous one. The NULL games
        // account in the row is what marks the user as anonymous.
        const QString userId = Backend::NewId(28);
        if (!backend.cloud.Exec("INSERT INTO accounts VALUES (?1, NULL, ?2)",
                                {userId, Backend::ServerNowMs()}))
            return Result<AuthUser>::Failure(backend.cloud.error());
        return Start(userId, true);
    });
}

void EmbeddedAuth::SignOut() {
    // Only the device forgets the user; the account row stays in the cloud.
    backend.device.DeleteKey(signedInUserKey);
}

std::optional<AuthUser> EmbeddedAuth::CurrentUser() const {
    const QString userId = backend.SignedInUser();
    if (userId.isEmpty()) return std::nullopt;
    // The stored id must still have an account row, otherwise nobody counts as signed in. The
    // query yields 1 for a NULL games account, which becomes the anonymous flag.
    auto rows = backend.cloud.Query("SELECT games_player IS NULL FROM accounts WHERE uid = ?1", {userId});
    if (!rows || rows->empty()) return std::nullopt;
    return AuthUser{userId, rows->front().front().toBool()};
}

}  // namespace platform
