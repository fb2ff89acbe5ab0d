#include "platform/services/faults.h"

namespace platform {

void FaultPlan::Set(Service service, const std::string& call, Fault fault, int times, QString message) {
    rules[{service, call}] = Rule{fault, times, std::move(message)};
}

void FaultPlan::Clear() {
    rules.clear();
    stalled.clear();
    hits = 0;
}

FaultPlan::Hit FaultPlan::Take(Service service, const std::string& call) {
    // A rule for the call itself goes first; once it is used up, a rule for every call may still apply.
    auto rule = rules.find({service, call});
    if (rule == rules.end() || rule->second.times == 0) rule = rules.find({service, "*"});
    if (rule == rules.end() || rule->second.times == 0) return {};
    Hit hit{rule->second.fault, rule->second.message};
    if (rule->second.times > 0) --rule->second.times;
    ++hits;
    return hit;
}

void FaultPlan::ReleaseStalled() {
    auto due = std::move(stalled);
    stalled.clear();
    for (auto& resume : due) resume();
}

}  // namespace platform
