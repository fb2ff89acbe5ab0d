#pragma once
// The embedded cloud database and server clock: nodes are rows of the cloud file, keyed by their path.
#include "platform/embedded/backend.h"
#include "platform/services/cloud.h"

namespace platform {

class EmbeddedCloud : public CloudDatabase {
public:
    explicit EmbeddedCloud(Backend& backend) : backend(backend) {}
    void Read(const QString& path, Completion<std::optional<QString>> done) override;
    void Write(const QString& path, const QString& rawJson, Completion<> done = {}) override;
    void WriteServerTimestamp(const QString& path, Completion<> done = {}) override;

private:
    Result<> Store(const QString& path, const QString& rawJson);
    std::optional<QString> Load(const QString& path, QString* error) const;
    Backend& backend;
};

class EmbeddedServerTime : public ServerTime {
public:
    explicit EmbeddedServerTime(Backend& backend) : backend(backend) {}
    void Fetch(Completion<QDateTime> done) override;

private:
    Backend& backend;
};

}  // namespace platform
