#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"

namespace support {

// A finger on the node's middle, a frame before and after: what a player's touch does.
inline void tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    engine::testing::TestClock::runFrames(1);
    engine::testing::TouchInput::tapNode(node);
    engine::testing::TestClock::runFrames(1);
}

// The confirm button of the tip box on the running scene, tapped.
inline void tapTipBoxConfirm() {
    ui::TipBox* box = engine::testing::findByType<ui::TipBox>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(box, nullptr);
    tap(box->getConfirmButton());
}

}  // namespace support
