#pragma once
// A small SQLite connection for the platform's own files: bound statements, cached, and all-or-nothing
// transactions. Every file it opens goes through the disk-fault layer, so tests can fail any write.
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Database {
public:
    using Row = std::vector<QVariant>;
    using Rows = std::vector<Row>;

    // Opens or creates the file and runs `schema` (statements separated by ';'). A damaged file is set aside
    // under another name and a new one started, so that the game goes on.
    Database(const QString& file, const char* schema);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return db != nullptr; }
    const QString& error() const { return lastError; }

    // One statement with its values bound in order (null, integer, real or text QVariants).
    bool Exec(const char* sql, const Row& values = {});
    std::optional<Rows> Query(const char* sql, const Row& values = {});
    // Runs `steps` inside one transaction: all of its writes land, or none does.
    bool Transaction(const std::function<bool()>& steps);

private:
    enum class Opened { Ok, Damaged, Failed };
    Opened Open(const QString& file, const char* schema);
    void Close();
    sqlite3_stmt* Prepare(const char* sql, const Row& values);
    bool Fail(const QString& what);

    sqlite3* db = nullptr;
    std::map<std::string, sqlite3_stmt*> statements;
    QString lastError;
};

}  // namespace platform
