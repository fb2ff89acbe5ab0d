/*
 * Gives each test its own set of outside services, made current before a manager can wake and
 * cleared after the last node has gone. Nodes handed out are remembered, so a test may leave them
 * or destroy them itself.
 */
#include "manager_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/templates.h"
#include "platform/embedded/analytics.h"

namespace core_test {

ManagerTest::ManagerTest() {
    services = std::make_unique<platform::Services>(
        platform::ServicesOptions{.dataFolder = game.dataFolder().path()});
    platform::Services::MakeCurrent(services.get());
}

ManagerTest::~ManagerTest() {
    // A node the test already destroyed tests false and is skipped.
    for (const engine::Node& node : nodes)
        if (node) node.Destroy();
    // Destroyed nodes leave when a frame ends, so this frame must run while the services are still
    // current.
    StepFrame();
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
        // A log entry with the parameter value -3 ends in ":value=-3"; dump() would keep the
        // quotes around a string value.
        if (entry.contains("params"))
            for (const auto& [name, value] : entry["params"].items()) text += ":" + name + "=" + value.dump();
        events.push_back(text);
    }
    return events;
}

}  // namespace core_test
