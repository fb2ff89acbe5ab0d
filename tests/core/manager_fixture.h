#pragma once
// Managers under test live on nodes of the headless runtime, with the outside services on a temporary data
// folder, and frames stepped by hand.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "engine/runtime/node.h"
#include "engine/runtime/runtime.h"
#include "platform/services.h"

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
    void StepFrame() { runtime->Step(1.0 / 60); }
    // The analytics log's events, as "sdk:event" or "sdk:event:param=value".
    std::vector<std::string> LoggedEvents() const;

    QTemporaryDir folder;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<engine::Node> nodes;
};

}  // namespace core_test
