#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "support/UiResources.h"
#include "testing/EngineFixture.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace support {

// A running 960 x 640 scene with the common UI registered (inline: the benchmarks share this
// folder without GoogleTest).
class UiSceneTest : public ::testing::Test {
protected:
    UiSceneTest() : scene(startUiScene()) {}
    ~UiSceneTest() override { stopUiScene(); }

    engine::testing::EngineFixture engineState;
    engine::Scene* scene = nullptr;
};

// Records what a handler was called with.
struct Calls {
    std::vector<engine::Object*> senders;
    std::vector<int> values;

    void onObject(engine::Object* sender) { senders.push_back(sender); }
    void onValue(int value) { values.push_back(value); }
    size_t count() const { return senders.size() + values.size(); }
};

}  // namespace support
