/*
 * Stores a tree of JSON values as flat rows, one per written path, and rebuilds objects from those
 * rows when a parent is read. Reads and writes first check the network, then the path's form, then
 * the signed-in user's right to it. Store keeps the rule that no stored path lies below another,
 * and Load relies on it. Server time comes from the same clock as written timestamps, so the two
 * can be compared.
 */
#include "platform/embedded/cloud.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// A path is one or more names joined by '/', none empty and none holding the characters the database
// keeps for itself.
bool ValidPath(const QString& path) {
    if (path.isEmpty()) return false;
    for (const QString& name : path.split('/')) {
        // split keeps empty parts, so a leading, trailing or doubled slash, as in "a//b", is
        // refused here.
        if (name.isEmpty()) return false;
        for (QChar c : name)
            if (QStringLiteral(".#$[]").contains(c) || c.unicode() < 0x20) return false;
    }
    return true;
}

QString BadPath(const QString& path) {
    return QStringLiteral("\"%1\" is not a valid node path").arg(path);
}

// The users' tree is private: a signed-in user reaches only the node named by its own id, and nobody
// reaches the tree as a whole.
bool Permitted(const QString& path, const QString& signedInUser) {
    const QStringList names = path.split('/');
    // Other trees are open to everyone, signed in or not. For user "u1", "users/u1/coins" passes
    // while "users" and "users/u2" are refused.
    if (names.front() != QLatin1String("users")) return true;
    return names.size() >= 2 && !signedInUser.isEmpty() && names[1] == signedInUser;
}

QString Denied(const QString& path) {
    return QStringLiteral("permission denied for \"%1\"").arg(path);
}

}  // namespace

Result<> EmbeddedCloud::Store(const QString& path, const QString& rawJson) {
    if (!backend.reachable) return Result<>::Failure(Backend::Unreachable());
    if (!ValidPath(path)) return Result<>::Failure(BadPath(path));
    if (!Permitted(path, backend.SignedInUser())) return Result<>::Failure(Denied(path));
    if (!nlohmann::json::accept(rawJson.toStdString()))
        return Result<>::Failure(QStringLiteral("the value for \"%1\" is not valid JSON").arg(path));
    // The node replaces what lay below it and any ancestor that held a plain value.
    const bool ok = backend.cloud.Transaction([&] {
        // Writing "a/b" removes "a", "a/b" and "a/b/c" but keeps "a/bc", since the slash is part
        // of the comparison. Prefixes are compared with substr because LIKE would treat '_' and
        // '%' in a name as wildcards. The plain INSERT needs the old row gone, and the transaction
        // keeps the delete from standing alone if it fails.
        return backend.cloud.Exec(
                   "DELETE FROM nodes WHERE path = ?1 OR substr(path, 1, length(?1) + 1) = ?1 || '/' "
                   "OR substr(?1, 1, length(path) + 1) = path || '/'",
                   {path}) &&
               backend.cloud.Exec("INSERT INTO nodes VALUES (?1, ?2)", {path, rawJson});
    });
    return ok ? Result<>::Done() : Result<>::Failure(backend.cloud.error());
}

// Returns nothing both for an absent node and for a failed query; only the latter sets `error`, so
// the caller must look at it.
std::optional<QString> EmbeddedCloud::Load(const QString& path, QString* error) const {
    auto rows = backend.cloud.Query(
        "SELECT path, value FROM nodes WHERE path = ?1 OR substr(path, 1, length(?1) + 1) = ?1 || '/' "
        "ORDER BY path",
        {path});
    if (!rows) {
        *error = backend.cloud.error();
        return std::nullopt;
    }
    if (rows->empty()) return std::nullopt;
    // The path is compared because a single row may also be an only child, which has to read as an
    // object.
    if (rows->size() == 1 && rows->front()[0].toString() == path) return rows->front()[1].toString();
    // A node with children reads as the object they make.
    nlohmann::ordered_json tree = nlohmann::ordered_json::object();
    // For path "a", rows "a/b" = 1 and "a/c/d" = 2 give {"b":1,"c":{"d":2}}: the prefix and its
    // slash are cut off, and each remaining name steps one level down, creating objects as needed.
    // A row that was an ancestor of another would make this index into a plain value and throw.
    for (auto& row : *rows) {
        nlohmann::ordered_json* node = &tree;
        for (const QString& name : row[0].toString().mid(path.size() + 1).split('/'))
            node = &(*node)[name.toStdString()];
        *node = nlohmann::ordered_json::parse(row[1].toString().toStdString());
    }
    return QString::fromStdString(tree.dump());
}

void EmbeddedCloud::Read(const QString& path, Completion<std::optional<QString>> done) {
    using Answer = Result<std::optional<QString>>;
    backend.Answer(Service::Cloud, "Read", std::move(done), [=, this]() -> Answer {
        if (!backend.reachable) return Answer::Failure(Backend::Unreachable());
        if (!ValidPath(path)) return Answer::Failure(BadPath(path));
        if (!Permitted(path, backend.SignedInUser())) return Answer::Failure(Denied(path));
        QString error;
        auto value = Load(path, &error);
        // An absent node is a successful answer holding no value, not a failure.
        if (!error.isEmpty()) return Answer::Failure(error);
        return Answer::Done(value);
    });
}

void EmbeddedCloud::Write(const QString& path, const QString& rawJson, Completion<> done) {
    backend.Answer(Service::Cloud, "Write", std::move(done), [=, this] { return Store(path, rawJson); });
}

void EmbeddedCloud::WriteServerTimestamp(const QString& path, Completion<> done) {
    // The decimal digits are themselves valid JSON, so the time passes Store's checks and reads
    // back as a number of milliseconds.
    backend.Answer(Service::Cloud, "WriteServerTimestamp", std::move(done),
                   [=, this] { return Store(path, QString::number(Backend::ServerNowMs())); });
}

void EmbeddedServerTime::Fetch(Completion<QDateTime> done) {
    backend.Answer(Service::ServerTime, "Fetch", std::move(done), [this]() -> Result<QDateTime> {
        if (!backend.reachable) return Result<QDateTime>::Failure(Backend::Unreachable());
        return Result<QDateTime>::Done(QDateTime::fromMSecsSinceEpoch(Backend::ServerNowMs(), Qt::UTC));
    });
}

}  // namespace platform
