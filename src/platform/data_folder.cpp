/*
 * Claims a folder in three steps, creating it, proving it writable and locking it, and the first
 * that fails leaves its reason in error_ and ends the work. The lock is held for as long as the
 * object lives.
 */
#include "platform/data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

DataFolder::DataFolder(const QString& path) : path_(QDir(path).absolutePath()) {
    if (!QDir().mkpath(path_)) {
        error_ = QStringLiteral("cannot create the data folder %1").arg(path_);
        return;
    }
    QTemporaryFile probe(QDir(path_).filePath(".write-probe-XXXXXX"));
    if (!probe.open()) {
        error_ = QStringLiteral("the data folder %1 is not writable").arg(path_);
        return;
    }
    lock_ = std::make_unique<QLockFile>(QDir(path_).filePath(".owner.lock"));
    // Zero turns off expiry by age, so a long-running owner does not lose the folder to a second
    // start.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        qint64 pid = 0;
        QString host, app;
        lock_->getLockInfo(&pid, &host, &app);
        error_ = QStringLiteral("the data folder %1 is in use by process %2").arg(path_).arg(pid);
        lock_.reset();
    }
}

QString DataFolder::File(const QString& name) const {
    return QDir(path_).filePath(name);
}

QString DataFolder::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace platform
