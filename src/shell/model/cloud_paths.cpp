/*
 * Builds a player's cloud node path, or none when the id fails a character and length check.
 */
#include "shell/model/cloud_paths.h"

bool IsSafeUserId(const QString& userId) {
    if (userId.isEmpty() || userId.size() > 128) return false;
    for (const QChar c : userId) {
        const char16_t u = c.unicode();
        const bool safe = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                          u == '-' || u == '_';
        if (!safe) return false;
    }
    return true;
}

std::optional<QString> UserNodePath(const QString& userId, const QString& leaf) {
    if (!IsSafeUserId(userId)) return std::nullopt;
    // Both markers are filled in one pass, so '%1' inside a leaf stays literal.
    return QStringLiteral("users/%1/%2").arg(userId, leaf);
}
