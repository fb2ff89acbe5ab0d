#include "platform/embedded/notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"

namespace platform {
namespace {

using nlohmann::ordered_json;
const QString stateKey = QStringLiteral("notifications");

std::string S(const QString& text) {
    return text.toStdString();
}
QString Q(const ordered_json& node, const char* key) {
    return QString::fromStdString(node.value(key, std::string()));
}

ordered_json ToJson(const Notification& n) {
    return {{"id", n.id},
            {"title", S(n.title)},
            {"text", S(n.text)},
            {"smallIcon", S(n.smallIcon)},
            {"largeIcon", S(n.largeIcon)},
            {"intentData", S(n.intentData)},
            {"channelId", S(n.channelId)},
            {"fireTime", n.fireTime.toMSecsSinceEpoch()},
            {"bigText", n.bigText}};
}

Notification FromJson(const ordered_json& j) {
    return {j.value("id", 0),
            Q(j, "title"),
            Q(j, "text"),
            Q(j, "smallIcon"),
            Q(j, "largeIcon"),
            Q(j, "intentData"),
            Q(j, "channelId"),
            QDateTime::fromMSecsSinceEpoch(j.value("fireTime", qint64(0))),
            j.value("bigText", false)};
}

}  // namespace

EmbeddedNotifications::EmbeddedNotifications(Backend& backend) : backend(backend) {
    const auto state = ordered_json::parse(S(backend.device.GetString(stateKey, "{}")), nullptr, false);
    if (!state.is_object()) return;
    nextId = state.value("nextId", 1);
    for (const auto& c : state.value("channels", ordered_json::array()))
        channels.push_back({Q(c, "id"), Q(c, "name"), Q(c, "description"),
                            NotificationChannel::Importance(c.value("importance", 1))});
    for (const auto& n : state.value("scheduled", ordered_json::array())) scheduled.push_back(FromJson(n));
}

bool EmbeddedNotifications::Save() {
    ordered_json state = {{"nextId", nextId}, {"channels", ordered_json::array()}, {"scheduled", ordered_json::array()}};
    for (const auto& c : channels)
        state["channels"].push_back(
            {{"id", S(c.id)}, {"name", S(c.name)}, {"description", S(c.description)}, {"importance", int(c.importance)}});
    for (const auto& n : scheduled) state["scheduled"].push_back(ToJson(n));
    return backend.device.SetString(stateKey, QString::fromStdString(state.dump()));
}

void EmbeddedNotifications::CreateChannel(const NotificationChannel& channel) {
    for (const auto& known : channels)
        if (known.id == channel.id) return;
    channels.push_back(channel);
    if (!Save()) channels.pop_back();
}

int EmbeddedNotifications::Schedule(const Notification& notification) {
    if (std::none_of(channels.begin(), channels.end(), [&](auto& c) { return c.id == notification.channelId; }))
        return -1;
    Notification stored = notification;
    stored.id = nextId++;
    scheduled.push_back(stored);
    if (Save()) return stored.id;
    scheduled.pop_back();
    --nextId;
    return -1;
}

void EmbeddedNotifications::Cancel(int id) {
    auto kept = scheduled;
    std::erase_if(scheduled, [id](auto& n) { return n.id == id; });
    if (!Save()) scheduled = kept;
}

void EmbeddedNotifications::CancelAll() {
    auto kept = scheduled;
    scheduled.clear();
    if (!Save()) scheduled = kept;
}

std::vector<Notification> EmbeddedNotifications::Fired() const {
    std::vector<Notification> fired;
    const QDateTime now = engine::clock().Now();
    for (const auto& n : scheduled)
        if (n.fireTime <= now) fired.push_back(n);
    return fired;
}

bool EmbeddedNotifications::OpenFrom(int id) {
    for (const auto& n : Fired())
        if (n.id == id) {
            launchedFrom = n;
            return true;
        }
    return false;
}

std::optional<Notification> EmbeddedNotifications::TakeLaunchIntent() {
    return std::exchange(launchedFrom, std::nullopt);
}

}  // namespace platform
