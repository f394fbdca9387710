/*
 * Gives widget tests a running scene, a way to advance time in fixed frames, and touches sent
 * straight to the director's dispatcher. SetUp starts the scene and runs one frame before the test
 * body.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/Types.h"

// A running scene to put widgets in, frames of 1/60 s and touches through the real dispatcher.
class WidgetSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::logcapture::clear();
        scene = engine::Scene::create();
        director()->runScene(scene);
        frames(1);
    }

    // Ends the director that the test used, so its scene and handlers do not reach the next test.
    // The scene pointer must not be used after this.
    void TearDown() override { engine::Director::destroyInstance(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::TouchDispatcher* touches() { return director()->getTouchDispatcher(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->runFrame(1.0f / 60);
    }
    static void down(const engine::Point& p, int id = 0) { touches()->touchBegan(id, p); }
    static void move(const engine::Point& p, int id = 0) { touches()->touchMoved(id, p); }
    static void up(const engine::Point& p, int id = 0) { touches()->touchEnded(id, p); }
    // No frame runs between the two phases.
    static void tap(const engine::Point& p) {
        down(p);
        up(p);
    }

    engine::Scene* scene = nullptr;
};
