/*
 * Runs SQL on one SQLite connection and keeps prepared statements for reuse. The constructor opens
 * the file, applies the schema and checks the content; a damaged file is set aside and a new one
 * started in its place. Exec and Transaction go through Query, which gets its statement from
 * Prepare. When opening fails for good, `db` stays null and later calls report failure.
 */
#include "platform/store/database.h"

#include <sqlite3.h>

#include <QFile>

#include "engine/data/log.h"
#include "platform/store/fault_vfs.h"
#include "platform/store/safe_file.h"

namespace platform {

Database::Database(const QString& file, const char* schema) {
    if (Open(file, schema) != Opened::Damaged) return;
    Close();
    const QString aside = SetAside(file);
    // A journal left beside the damaged file belongs to it, not to the new one.
    if (QFile::exists(file + "-journal")) SetAside(file + "-journal");
    engine::Log(engine::LogLevel::Warning,
                QStringLiteral("%1 is damaged; set aside as %2").arg(file, aside).toStdString());
    // If the damaged file could not be moved, it is not opened again. Close also covers a second
    // Damaged result, which can leave the connection open.
    if (aside.isEmpty() || Open(file, schema) != Opened::Ok) Close();
}

Database::~Database() {
    Close();
}

Database::Opened Database::Open(const QString& file, const char* schema) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // SQLite usually hands back a handle even when opening fails, so Fail can read its message and
    // Close must still free it.
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, flags, FaultVfsName()) != SQLITE_OK) {
        Fail(QStringLiteral("cannot open %1").arg(file));
        Close();
        return Opened::Failed;
    }
    // Two players on one cloud file take turns instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(QStringLiteral("cannot prepare %1").arg(file));
        // Read before Close, which frees the handle holding the code. Content that is not a
        // database often shows only here, because SQLite may open a file without reading it.
        const int code = sqlite3_errcode(db);
        Close();
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Opened::Damaged : Opened::Failed;
    }
    // A sound database answers with the single row "ok"; otherwise the rows describe the problems
    // found.
    auto check = Query("PRAGMA quick_check");
    if (!check || check->empty() || check->front().front().toString() != "ok") {
        lastError = QStringLiteral("%1 is damaged").arg(file);
        return Opened::Damaged;
    }
    lastError.clear();
    return Opened::Ok;
}

void Database::Close() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
    statements.clear();
    sqlite3_close(db);
    db = nullptr;
}

bool Database::Fail(const QString& what) {
    lastError = what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
    return false;
}

sqlite3_stmt* Database::Prepare(const char* sql, const Row& values) {
    // Leaves lastError alone, so the reason for the failed opening remains readable.
    if (!db) return nullptr;
    sqlite3_stmt*& statement = statements[sql];
    if (!statement && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        Fail(QString::fromUtf8(sql));
        statements.erase(sql);
        return nullptr;
    }
    // A reused statement must be reset before it takes new values. Clearing makes parameters
    // beyond the end of `values` NULL instead of keeping those of the previous call.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLite numbers parameters from 1, so values[0] goes to parameter 1. Types without a case of
    // their own are stored as integers: true becomes 1.
    for (int i = 0; i < int(values.size()); ++i) {
        const QVariant& value = values[i];
        switch (value.typeId()) {
            case QMetaType::UnknownType: sqlite3_bind_null(statement, i + 1); break;
            case QMetaType::Double:
            case QMetaType::Float: sqlite3_bind_double(statement, i + 1, value.toDouble()); break;
            case QMetaType::QString: {
                const QByteArray text = value.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, as `text` is gone before the
                // statement runs.
                sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                break;
            }
            default: sqlite3_bind_int64(statement, i + 1, value.toLongLong()); break;
        }
    }
    return statement;
}

bool Database::Exec(const char* sql, const Row& values) {
    return Query(sql, values).has_value();
}

std::optional<Database::Rows> Database::Query(const char* sql, const Row& values) {
    sqlite3_stmt* statement = Prepare(sql, values);
    if (!statement) return std::nullopt;
    Rows rows;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER: row.emplace_back(qint64(sqlite3_column_int64(statement, column))); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(statement, column)); break;
                case SQLITE_NULL: row.emplace_back(); break;
                default:
                    row.emplace_back(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                        sqlite3_column_bytes(statement, column)));
            }
        }
        rows.push_back(std::move(row));
    }
    // No rows is still success: an INSERT gives an empty list, not nullopt, which is what Exec
    // relies on.
    const bool done = step == SQLITE_DONE;
    if (!done) Fail(QString::fromUtf8(sql));
    sqlite3_reset(statement);
    if (!done) return std::nullopt;
    return rows;
}

bool Database::Transaction(const std::function<bool()>& steps) {
    // IMMEDIATE takes the write lock now, so waiting for another writer happens before `steps` has
    // done anything. A nested Transaction fails here, since SQLite refuses BEGIN inside a
    // transaction.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    if (steps() && Exec("COMMIT")) return true;
    const QString why = lastError;
    // A failed COMMIT may already have rolled back; only a transaction still open needs it.
    if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
    // Restored because a failing ROLLBACK would have replaced the reason that matters.
    lastError = why;
    return false;
}

}  // namespace platform
