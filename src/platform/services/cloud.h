#pragma once
// The realtime cloud database: a tree of nodes named by paths such as "users/<id>/userData", each holding
// raw JSON text; and the server's clock.
#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/services/result.h"

namespace platform {

class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;
    // The node's JSON text (a node with children reads as an object of them); nothing when it is empty.
    virtual void Read(const QString& path, Completion<std::optional<QString>> done) = 0;
    // Replaces the node, and everything below it, with `rawJson`.
    virtual void Write(const QString& path, const QString& rawJson, Completion<> done = {}) = 0;
    // Sets the node to the server's time, in whole milliseconds since 1970 UTC.
    virtual void WriteServerTimestamp(const QString& path, Completion<> done = {}) = 0;
};

class ServerTime {
public:
    virtual ~ServerTime() = default;
    virtual void Fetch(Completion<QDateTime> done) = 0;  // UTC
};

}  // namespace platform
