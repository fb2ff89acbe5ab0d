/*
 * Keeps a log of analytics and social events as JSON lines, both in memory and in a file. The
 * constructor reloads the newest lines of earlier runs, and Append adds each event to both copies.
 * Both services write through the AnalyticsLog they are given and drop events that meet a planned
 * fault, without telling the caller.
 */
#include "platform/embedded/analytics.h"

#include <QFile>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "platform/store/safe_file.h"

namespace platform {

AnalyticsLog::AnalyticsLog(QString path) : file(std::move(path)) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return;
    while (!in.atEnd()) {
        QByteArray line = in.readLine().trimmed();
        if (line.isEmpty()) continue;
        lines.push_back(line);
        // Counts lines dropped from memory too: a file of 2500 lines leaves 2000 in `lines` and
        // 2500 here, which is what Append needs to decide on a rewrite.
        ++linesOnDisk;
        if (int(lines.size()) > capacity) lines.pop_front();
    }
}

void AnalyticsLog::Append(const QString& sdk, const QString& event,
                          const std::vector<AnalyticsParam>& params) {
    nlohmann::ordered_json entry = {
        {"at", engine::clock().UtcNow().toString(Qt::ISODateWithMs).toStdString()},
        {"sdk", sdk.toStdString()},
        {"event", event.toStdString()}};
    if (!params.empty()) {
        auto& values = entry["params"] = nlohmann::ordered_json::object();
        for (const AnalyticsParam& param : params)
            std::visit(
                [&](const auto& value) {
                    // The JSON library does not take a QString, so text is converted and other
                    // values keep their own type.
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>)
                        values[param.name.toStdString()] = value.toStdString();
                    else
                        values[param.name.toStdString()] = value;
                },
                param.value);
    }
    // dump() without an indent escapes line breaks inside strings, so an entry always fills
    // exactly one line.
    const QByteArray line = QByteArray::fromStdString(entry.dump());
    lines.push_back(line);
    if (int(lines.size()) > capacity) lines.pop_front();
    // The file may hold up to twice the bound; then it is rewritten with the kept lines, all at once.
    if (linesOnDisk + 1 > 2 * capacity) {
        QByteArray kept;
        for (const QByteArray& keptLine : lines) kept += keptLine + '\n';
        // With 4000 lines on disk, the next event rewrites the file to the newest 2000, that event
        // included. If the write fails the count stays, so the next Append tries again.
        if (WriteFileAtomic(file, kept)) linesOnDisk = int(lines.size());
        return;
    }
    QFile out(file);
    if (out.open(QIODevice::Append) && out.write(line + '\n') == line.size() + 1) ++linesOnDisk;
}

void EmbeddedAnalytics::LogEvent(const QString& name, const std::vector<AnalyticsParam>& params) {
    // Fire and forget: an event that meets a fault is lost, as on a phone.
    if (backend.faults.Take(Service::Analytics, "LogEvent").fault != Fault::None) return;
    log.Append(QStringLiteral("analytics"), name, params);
}

void EmbeddedSocial::Initialize(Completion<> done) {
    backend.Answer(Service::Social, "Initialize", std::move(done), [this] {
        initialised = true;
        return Result<>::Done();
    });
}

void EmbeddedSocial::ActivateApp() {
    if (initialised) log.Append(QStringLiteral("social"), QStringLiteral("activate_app"), {});
}

void EmbeddedSocial::LogAppEvent(const QString& name) {
    // Until Initialize has succeeded, events are dropped before the fault plan is asked.
    if (!initialised || backend.faults.Take(Service::Social, "LogAppEvent").fault != Fault::None) return;
    log.Append(QStringLiteral("social"), name, {});
}

}  // namespace platform
