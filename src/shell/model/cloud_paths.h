#pragma once
// Cloud node paths of a player. A user id comes from outside (the cloud copy, the authentication service),
// so it is checked before it names a node: only letters, digits, '-' and '_', at most 128 of them.
#include <QString>
#include <optional>

bool IsSafeUserId(const QString& userId);
// "users/<id>/<leaf>", or nothing when the id is not safe.
std::optional<QString> UserNodePath(const QString& userId, const QString& leaf);
