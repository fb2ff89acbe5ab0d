#pragma once
// Managers under test live on nodes of the headless game, with the outside services on its temporary data
// folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/node.h"
#include "platform/services.h"
#include "support/game.h"

namespace core_test {

class ManagerTest : public testing::Test {
protected:
    ManagerTest();
    ~ManagerTest() override;

    // A fresh node with a behaviour of T attached (woken at once).
    template <class T>
    T* Attach() {
        return NewNode().Add<T>();
    }
    engine::Node NewNode();
    void StepFrame() { game.Step(1.0 / 60); }
    // The analytics log's events, as "sdk:event" or "sdk:event:param=value".
    std::vector<std::string> LoggedEvents() const;

    test::Game game;
    std::unique_ptr<platform::Services> services;
    std::vector<engine::Node> nodes;
};

}  // namespace core_test
