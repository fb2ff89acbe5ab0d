#pragma once
// Steps the real frame loop with a fixed step; every test's routines, tweens and calls belong to one
// lifetime that ends with the test, so nothing of one test runs into the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/lifetime.h"

class TimeTest : public ::testing::Test {
protected:
    void TearDown() override {
        life.End();
        engine::clock().SetTimeScale(1);
        engine::RunFrame(0);
    }

    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) engine::RunFrame(seconds);
    }

    engine::Watch owner() const { return life.watch(); }

    engine::Lifetime life;
    std::vector<std::string> log;
};
