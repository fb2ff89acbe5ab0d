/*
 * Stores each preference as one row with its key, a kind number and the value, and turns typed
 * calls into SQL on the Database. The typed setters meet in Set and the typed getters in Get, so
 * both sides of a type must use the same Kind. Writes run inside a transaction, while reads are
 * plain queries that treat a failed query like a missing key.
 */
#include "platform/store/preferences.h"

#include "platform/store/database.h"

namespace platform {
namespace {

// `ord` keeps the order of first writes, so a walk over the keys is stable.
constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "  key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value, ord INTEGER NOT NULL)";

}  // namespace

Preferences::Preferences(const QString& file) : db(std::make_unique<Database>(file, schema)) {}
// Defined here, where Database is a complete type, because the unique_ptr has to delete it.
Preferences::~Preferences() = default;

bool Preferences::ok() const {
    return db->ok();
}

QString Preferences::error() const {
    return db->error();
}

// A new key gets the highest `ord` plus 1: with 1, 2 and 5 stored, the next is 6, and an empty
// table starts at 1. For an existing key only kind and value change, so it keeps its place in
// Keys, and a value of another kind replaces the old one.
bool Preferences::Set(const QString& key, Kind kind, const QVariant& value) {
    return db->Transaction([&] {
        return db->Exec(
            "INSERT INTO preferences (key, kind, value, ord) "
            "VALUES (?1, ?2, ?3, (SELECT IFNULL(MAX(ord), 0) + 1 FROM preferences)) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
            {key, int(kind), value});
    });
}

// The kind is part of the match, so a key stored as Float gives no row when asked for as Int. The
// invalid QVariant returned then is what sends the getters to their fallback; a stored 0 is valid
// and comes back as 0.
QVariant Preferences::Get(const QString& key, Kind kind) const {
    auto rows = db->Query("SELECT value FROM preferences WHERE key = ?1 AND kind = ?2", {key, int(kind)});
    if (!rows || rows->empty()) return {};
    return rows->front().front();
}

int Preferences::GetInt(const QString& key, int fallback) const {
    QVariant value = Get(key, Kind::Int);
    return value.isValid() ? value.toInt() : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback) const {
    QVariant value = Get(key, Kind::Float);
    return value.isValid() ? value.toFloat() : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    QVariant value = Get(key, Kind::Text);
    return value.isValid() ? value.toString() : fallback;
}

bool Preferences::SetInt(const QString& key, int value) {
    return Set(key, Kind::Int, qint64(value));
}

bool Preferences::SetFloat(const QString& key, float value) {
    return Set(key, Kind::Float, double(value));
}

bool Preferences::SetString(const QString& key, const QString& value) {
    return Set(key, Kind::Text, value);
}

// Ignores the kind, so it can be true for a key where GetInt still returns its fallback.
bool Preferences::HasKey(const QString& key) const {
    auto rows = db->Query("SELECT 1 FROM preferences WHERE key = ?1", {key});
    return rows && !rows->empty();
}

bool Preferences::DeleteKey(const QString& key) {
    return db->Transaction([&] { return db->Exec("DELETE FROM preferences WHERE key = ?1", {key}); });
}

bool Preferences::DeleteAll() {
    return db->Transaction([&] { return db->Exec("DELETE FROM preferences"); });
}

std::vector<QString> Preferences::Keys(const QString& prefix) const {
    std::vector<QString> keys;
    // Compares with substr rather than LIKE, so % and _ in the prefix are ordinary characters.
    auto rows =
        db->Query("SELECT key FROM preferences WHERE substr(key, 1, length(?1)) = ?1 ORDER BY ord", {prefix});
    if (rows)
        for (auto& row : *rows) keys.push_back(row.front().toString());
    return keys;
}

}  // namespace platform
