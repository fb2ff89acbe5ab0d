/*
 * Keeps one log shared by every Recorder, filters it by callback name, and runs a test's one-shot
 * action from Update.
 */
#include "recorder.h"

namespace test {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> LogOf(std::initializer_list<const char*> callbacks) {
    std::vector<std::string> out;
    for (const std::string& entry : Log())
        for (const char* c : callbacks)
            if (entry.substr(entry.find(':') + 1) == c) out.push_back(entry);
    return out;
}

void Recorder::Update() {
    Note("Update");
    // Emptied before the call, so an action can set onUpdate again.
    if (auto fn = std::move(onUpdate)) {
        onUpdate = nullptr;
        fn();
    }
}

}  // namespace test

using test::Recorder;
ENGINE_BEHAVIOUR(Recorder);
