#pragma once
// Stored files that survive a crash or a failing disk. A write goes to a temporary file, is flushed and then
// renamed over the old one, so the old data stays whole until the new data is complete; a write that fails
// says why. A read checks the data; a damaged file is set aside under another name, never overwritten, and
// the best copy left is used.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

struct WriteResult {
    bool ok = true;
    QString error;
    explicit operator bool() const { return ok; }
};

// Replaces `path` with `data` all at once, or leaves it as it was.
WriteResult WriteFileAtomic(const QString& path, const QByteArray& data);

// Moves a damaged file aside as "<name>.damaged-<date>[-n]" and returns the new name (empty on failure).
QString SetAside(const QString& path);

// A file with its previous good copy beside it ("<name>.previous").
class SafeFile {
public:
    using Validator = std::function<bool(const QByteArray&)>;
    SafeFile(QString path, Validator valid);

    // The file's data when it is whole; otherwise the previous copy; nothing when neither is good. Damaged
    // copies are set aside as they are found.
    std::optional<QByteArray> Read() const;
    // Keeps the current good data as the previous copy, then replaces the file.
    WriteResult Write(const QByteArray& data) const;

    const QString& path() const { return file; }
    QString previousPath() const { return file + QStringLiteral(".previous"); }

private:
    std::optional<QByteArray> ReadOne(const QString& path) const;

    QString file;
    Validator valid;
};

}  // namespace platform
