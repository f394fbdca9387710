#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"

// A fresh engine per test, with a running scene and a shared event journal.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runScene(scene);
        engine::testing::TestClock::step(kFrame);
        journal.clear();
    }

    static constexpr float kFrame = 1.0f / 60;

    engine::testing::EngineFixture engine;
    engine::Scene* scene = nullptr;

public:
    // What the probes of a test did, in order.
    static inline std::vector<std::string> journal;
};
