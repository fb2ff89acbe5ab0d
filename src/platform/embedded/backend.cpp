/*
 * Opens the two stores the embedded providers share and supplies their clock, random ids and
 * signed-in user.
 */
#include "platform/embedded/backend.h"

#include <QDir>
#include <QRandomGenerator>

#include "engine/core/clock.h"

namespace platform {
namespace {

// Run against new and existing files alike, hence IF NOT EXISTS. SQLite lets many rows hold NULL
// in a UNIQUE column, so accounts without a games player do not clash.
constexpr const char* cloudSchema =
    "CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, games_player TEXT UNIQUE,"
    "  created_ms INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS auth_codes (code TEXT PRIMARY KEY, games_player TEXT NOT NULL,"
    "  expires_ms INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT, player TEXT, score INTEGER NOT NULL,"
    "  PRIMARY KEY (leaderboard, player));"
    "CREATE TABLE IF NOT EXISTS achievements (player TEXT, achievement TEXT, unlocked_ms INTEGER NOT NULL,"
    "  PRIMARY KEY (player, achievement));"
    "CREATE TABLE IF NOT EXISTS store_balances (account TEXT, currency TEXT, amount INTEGER NOT NULL,"
    "  PRIMARY KEY (account, currency));";

}  // namespace

// `dataFolder` in the initialisers is the parameter; the member of that name is declared after
// `device` and is not yet built when `device` needs the path.
Backend::Backend(const QString& dataFolder, const QString& cloudFile)
    : cloud(cloudFile, cloudSchema),
      device(QDir(dataFolder).filePath(QStringLiteral("services.sqlite"))),
      dataFolder(dataFolder) {}

qint64 Backend::ServerNowMs() {
    return engine::clock().UtcNow().toMSecsSinceEpoch();
}

QString Backend::NewId(int length) {
    static const char digits[] = "0123456789abcdef";
    QString id;
    // bounded(16) yields 0 to 15, so the terminating zero is never picked. Each digit carries 4
    // random bits: 32 digits make 128. Nothing here checks that an id is unused.
    for (int i = 0; i < length; ++i) id += QChar(digits[QRandomGenerator::system()->bounded(16)]);
    return id;
}

QString Backend::SignedInUser() const {
    return device.GetString(signedInUserKey);
}

}  // namespace platform
