#pragma once
// The embedded analytics service and social SDK both append to one bounded local log in the data folder,
// one JSON object a line, oldest lines dropped past the bound.
#include <deque>

#include "platform/embedded/backend.h"
#include "platform/services/analytics.h"

namespace platform {

class AnalyticsLog {
public:
    static constexpr int capacity = 2000;
    explicit AnalyticsLog(QString file);
    void Append(const QString& sdk, const QString& event, const std::vector<AnalyticsParam>& params);
    // The kept lines, oldest first.
    const std::deque<QByteArray>& Lines() const { return lines; }
    const QString& path() const { return file; }

private:
    QString file;
    std::deque<QByteArray> lines;
    int linesOnDisk = 0;
};

class EmbeddedAnalytics : public Analytics {
public:
    EmbeddedAnalytics(Backend& backend, AnalyticsLog& log) : backend(backend), log(log) {}
    void LogEvent(const QString& name, const std::vector<AnalyticsParam>& params = {}) override;

private:
    Backend& backend;
    AnalyticsLog& log;
};

class EmbeddedSocial : public SocialSdk {
public:
    EmbeddedSocial(Backend& backend, AnalyticsLog& log) : backend(backend), log(log) {}
    bool IsInitialized() const override { return initialised; }
    void Initialize(Completion<> done) override;
    void ActivateApp() override;
    void LogAppEvent(const QString& name) override;

private:
    Backend& backend;
    AnalyticsLog& log;
    bool initialised = false;
};

}  // namespace platform
