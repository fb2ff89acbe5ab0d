#include "manager_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/runtime/templates.h"
#include "platform/embedded/analytics.h"

namespace core_test {

ManagerTest::ManagerTest() {
    services = std::make_unique<platform::Services>(platform::ServicesOptions{.dataFolder = folder.path()});
    platform::Services::MakeCurrent(services.get());
    engine::AddTemplateFolder(engine::ContentDir() + "/tests/core/qml");
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.headless = true});
}

ManagerTest::~ManagerTest() {
    for (const engine::Node& node : nodes)
        if (node) node.Destroy();
    StepFrame();
    runtime.reset();
    platform::Services::MakeCurrent(nullptr);
}

engine::Node ManagerTest::NewNode() {
    return nodes.emplace_back(engine::Instantiate("CoreManagerHost"));
}

std::vector<std::string> ManagerTest::LoggedEvents() const {
    std::vector<std::string> events;
    for (const QByteArray& line : services->analyticsLog().Lines()) {
        const auto entry = nlohmann::json::parse(line.toStdString());
        std::string text = entry["sdk"].get<std::string>() + ":" + entry["event"].get<std::string>();
        if (entry.contains("params"))
            for (const auto& [name, value] : entry["params"].items()) text += ":" + name + "=" + value.dump();
        events.push_back(text);
    }
    return events;
}

}  // namespace core_test
