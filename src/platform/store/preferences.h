#pragma once
// The player's preferences: a persistent key-value store of whole numbers, decimals and texts in a SQLite
// file of the data folder. Every write is one transaction and reports whether it landed. A read of a missing
// key, or of a key holding another kind of value, gives the default.
#include <QString>
#include <memory>
#include <vector>

namespace platform {

class Database;

class Preferences {
public:
    explicit Preferences(const QString& file);
    ~Preferences();

    bool ok() const;
    // Why the file could not be opened, or why the last write failed.
    QString error() const;

    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;

    bool SetInt(const QString& key, int value);
    bool SetFloat(const QString& key, float value);
    bool SetString(const QString& key, const QString& value);

    bool HasKey(const QString& key) const;
    bool DeleteKey(const QString& key);
    bool DeleteAll();
    // The keys that start with `prefix`, in order of their first write.
    std::vector<QString> Keys(const QString& prefix = {}) const;

private:
    enum class Kind { Int = 1, Float = 2, Text = 3 };
    bool Set(const QString& key, Kind kind, const QVariant& value);
    QVariant Get(const QString& key, Kind kind) const;

    std::unique_ptr<Database> db;
};

}  // namespace platform
