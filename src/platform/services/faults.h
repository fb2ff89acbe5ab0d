#pragma once
// Tests make any call of any service fail, stall or be cancelled. A stalled call keeps its completion until
// ReleaseStalled, so a test can also deliver it late.
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

enum class Service {
    Games,
    Auth,
    Cloud,
    ServerTime,
    Ads,
    Purchases,
    RewardsStore,
    Analytics,
    Social,
    Notifications,
    Permissions,
    Review,
    Update,
    Share,
    Dependencies,
};

enum class Fault { None, Fail, Stall, Cancel };

class FaultPlan {
public:
    static constexpr int Always = -1;
    // Every following `call` of `service` (or any call, with "*") meets the fault, `times` times.
    void Set(Service service, const std::string& call, Fault fault, int times = Always,
             QString message = QStringLiteral("injected failure"));
    void Clear();

    struct Hit {
        Fault fault = Fault::None;
        QString message;
    };
    // Used by the providers: the fault this call meets, counting it down.
    Hit Take(Service service, const std::string& call);
    // How many calls met a fault, so a test can tell that its fault was reached.
    int Hits() const { return hits; }

    // Stalled completions wait here; ReleaseStalled lets them run as if they had never stalled.
    void Hold(std::function<void()> resume) { stalled.push_back(std::move(resume)); }
    void ReleaseStalled();

private:
    struct Rule {
        Fault fault;
        int times;
        QString message;
    };
    std::map<std::pair<Service, std::string>, Rule> rules;
    std::vector<std::function<void()>> stalled;
    int hits = 0;
};

}  // namespace platform
