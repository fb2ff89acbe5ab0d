/*
 * Replaces files through QSaveFile, where the new content takes the old one's place only at
 * commit, and reads them back through a validity check supplied by the caller. SafeFile adds a
 * second copy on top: Write first reads the current file and stores it as the previous copy, and
 * Read turns to that copy when the main file gives nothing. Both go through ReadOne, so a write
 * can also set a damaged file aside.
 */
#include "platform/store/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "engine/core/clock.h"
#include "engine/data/log.h"
#include "platform/store/disk_faults.h"

namespace platform {
namespace {

WriteResult Failed(const QString& path, const QString& why) {
    return {false, QStringLiteral("cannot write %1: %2").arg(QFileInfo(path).fileName(), why)};
}

}  // namespace

WriteResult WriteFileAtomic(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    // Opening, writing and committing are three separate write steps. A SafeFile::Write over a
    // good file therefore takes six: 1 to 3 for the previous copy, 4 to 6 for the file itself.
    if (auto why = DiskFaults::Get().Check()) return Failed(path, *why);
    if (!file.open(QIODevice::WriteOnly)) return Failed(path, file.errorString());
    if (auto why = DiskFaults::Get().Check()) {
        file.cancelWriting();
        return Failed(path, *why);
    }
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return Failed(path, file.errorString());
    }
    // The last step flushes, syncs and renames; failing it must leave the old file in place.
    if (auto why = DiskFaults::Get().Check()) {
        file.cancelWriting();
        // After cancelWriting, commit discards the temporary file instead of renaming it.
        file.commit();
        return Failed(path, *why);
    }
    if (!file.commit()) return Failed(path, file.errorString());
    return {};
}

QString SetAside(const QString& path) {
    const QString stamp = engine::clock().UtcNow().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.damaged-%2").arg(path, stamp);
    // QFile::rename does not overwrite, so a second damaged copy within the same second needs a
    // free name: it gets "-2", the next "-3".
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.damaged-%2-%3").arg(path, stamp).arg(n);
    return QFile::rename(path, aside) ? aside : QString();
}

SafeFile::SafeFile(QString path, Validator valid) : file(std::move(path)), valid(std::move(valid)) {}

// Missing, unreadable and damaged files all give nothing, but only one that was read and failed
// the check is moved.
std::optional<QByteArray> SafeFile::ReadOne(const QString& path) const {
    QFile in(path);
    if (!in.exists() || !in.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray data = in.readAll();
    // Closed before SetAside, because some systems refuse to rename an open file.
    in.close();
    if (valid(data)) return data;
    const QString aside = SetAside(path);
    engine::Log(engine::LogLevel::Warning,
                QStringLiteral("%1 is damaged; set aside as %2")
                    .arg(QFileInfo(path).fileName(),
                         aside.isEmpty() ? "nothing (it cannot be moved)" : QFileInfo(aside).fileName())
                    .toStdString());
    return std::nullopt;
}

std::optional<QByteArray> SafeFile::Read() const {
    if (auto data = ReadOne(file)) return data;
    return ReadOne(previousPath());
}

WriteResult SafeFile::Write(const QByteArray& data) const {
    // A damaged current file gives nothing here, so it never replaces the previous good copy. If
    // storing that copy fails, the method returns before the main file is touched.
    if (auto current = ReadOne(file)) {
        if (WriteResult kept = WriteFileAtomic(previousPath(), *current); !kept) return kept;
    }
    return WriteFileAtomic(file, data);
}

}  // namespace platform
