#pragma once

#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "testing/ResourceHooks.h"
#include "testing/TestText.h"

// Caches and registrations start empty; the app's sample data is the resource root.
class VisualsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::resetResources();
        engine::testing::TestText::clearSizes();
        engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
        engine::logcapture::clear();
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance().drain();
        engine::testing::resetResources();
    }
};
