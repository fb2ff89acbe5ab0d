/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them as one JSON
 * text in backend.device. The constructor loads that text, and each change rewrites it whole
 * through Save, undoing the change in memory if the write fails. Nothing fires by timer: Fired
 * compares the stored times with the engine clock when asked. A tap goes through OpenFrom, which
 * holds the notification until TakeLaunchIntent collects it.
 */
#include "platform/embedded/notifications.h"

#include "engine/core/clock.h"
#include "engine/data/log.h"
#include "engine/data/record.h"

// A notification's time is stored as milliseconds since 1970.
template <>
struct engine::JsonCodec<QDateTime> {
    // Only the instant is kept, not the time zone: one second after the epoch is written as 1000
    // and read back as local time.
    static void Write(const QDateTime& value, Json& out) { out = value.toMSecsSinceEpoch(); }
    static void Read(const Json& in, QDateTime& value, const JsonPath& at) {
        qint64 ms = 0;
        ReadJson(in, ms, at);
        value = QDateTime::fromMSecsSinceEpoch(ms);
    }
};

namespace platform {

ENGINE_RECORD(NotificationChannel, id, name, description, importance)
ENGINE_RECORD(Notification, id, title, text, smallIcon, largeIcon, intentData, channelId, fireTime, bigText)

namespace {

// What the phone keeps between runs.
struct NotificationState {
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
};
ENGINE_RECORD(NotificationState, nextId, channels, scheduled)

const QString stateKey = QStringLiteral("notifications");

}  // namespace

EmbeddedNotifications::EmbeddedNotifications(Backend& backend) : backend(backend) {
    try {
        auto state =
            engine::FromJsonText<NotificationState>(backend.device.GetString(stateKey, "{}").toStdString());
        // The members are set only after the whole text was read, so a damaged record leaves the
        // empty defaults and never a half-loaded state.
        nextId = state.nextId;
        channels = std::move(state.channels);
        scheduled = std::move(state.scheduled);
    } catch (const engine::RecordError& e) {
        engine::Log(engine::LogLevel::Warning,
                    fmt::format("the stored notifications are lost: {}", e.what()));
    }
}

bool EmbeddedNotifications::Save() {
    return backend.device.SetString(
        stateKey, QString::fromStdString(engine::ToJsonText(NotificationState{nextId, channels, scheduled})));
}

void EmbeddedNotifications::CreateChannel(const NotificationChannel& channel) {
    // The first channel with an id wins; creating it again changes nothing, not even its name or
    // importance.
    for (const auto& known : channels)
        if (known.id == channel.id) return;
    channels.push_back(channel);
    if (!Save()) channels.pop_back();
}

int EmbeddedNotifications::Schedule(const Notification& notification) {
    // A notification needs an existing channel, so CreateChannel must come first; otherwise the
    // answer is -1 and nothing is stored.
    if (std::none_of(channels.begin(), channels.end(),
                     [&](auto& c) { return c.id == notification.channelId; }))
        return -1;
    Notification stored = notification;
    // The caller's id is ignored. With nextId at 3 the notification gets 3 and 4 is saved as the
    // next; if saving fails, both the entry and the number are taken back.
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
    // nextId is left alone, so ids of cancelled notifications are not given out again.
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
            // A copy is kept, since the list from Fired() ends with the loop. A later tap replaces
            // one not yet taken.
            launchedFrom = n;
            return true;
        }
    return false;
}

std::optional<Notification> EmbeddedNotifications::TakeLaunchIntent() {
    // Reading clears it, so one tap is handed out once.
    return std::exchange(launchedFrom, std::nullopt);
}

}  // namespace platform
