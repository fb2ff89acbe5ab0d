#pragma once
// Two analytics receivers: the analytics service (named events with parameters) and the social SDK
// (initialisation, app activation, app events). Both are fire-and-forget.
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

#include "platform/services/result.h"

namespace platform {

struct AnalyticsParam {
    QString name;
    std::variant<int64_t, QString> value;
};

class Analytics {
public:
    // The service's predefined index parameter.
    static constexpr const char* IndexParameter = "index";
    virtual ~Analytics() = default;
    virtual void LogEvent(const QString& name, const std::vector<AnalyticsParam>& params = {}) = 0;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Completion<> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const QString& name) = 0;
};

}  // namespace platform
