#pragma once
// A behaviour that writes each callback it gets to a shared log, as "tag:Callback".
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"

namespace test {

std::vector<std::string>& Log();
// The entries whose callback is one of those named, in order.
std::vector<std::string> LogOf(std::initializer_list<const char*> callbacks);

class Recorder : public engine::Behaviour {
public:
    engine::Tuned<QString> tag{this, "tag", "code"};
    // Run from Update once, then cleared; lets a test act from inside a frame.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override;
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { Log().push_back(tag.get().toStdString() + ":" + what); }
};

}  // namespace test
