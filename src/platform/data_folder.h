#pragma once
// The player's data folder. One process owns it at a time: a second start on the same folder is refused.
#include <QLockFile>
#include <QString>
#include <memory>

namespace platform {

class DataFolder {
public:
    // Creates the folder when missing and takes ownership of it. On failure, error() says why in one line.
    explicit DataFolder(const QString& path);
    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    const QString& path() const { return path_; }
    QString File(const QString& name) const;

    // The user's standard application data folder.
    static QString DefaultPath();

private:
    QString path_, error_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace platform
