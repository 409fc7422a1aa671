#pragma once
// The outside services' stand-ins call back on the main loop; these tests
// drain it by hand on a hand-driven clock.
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/MainLoop.h"

namespace platform::testing {

class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::main_loop().clear();
        engine::clock().set_manual(true);
    }
    void TearDown() override
    {
        engine::main_loop().clear();
        engine::clock().set_manual(false);
    }
    // One frame of `dt` seconds: the clock moves, then posted work runs.
    static void Frame(double dt = 1.0 / 60.0)
    {
        engine::clock().advance(dt);
        engine::main_loop().drain();
    }
    static void Frames(int n, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }
};

} // namespace platform::testing
