/*
 * Adds a running scene and drama helpers to the service fixture, with fixed waits for the bars'
 * slides.
 */
#include "support/DramaScene.h"

#include "support/UiResources.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/drama/DramaLayer.h"

namespace support {

void DramaSceneTest::SetUp() {
    ServiceFixture::SetUp();
    engine::testing::setLenientResources(engine::Size(120, 160));
    scene = startUiScene();
}

void DramaSceneTest::TearDown() {
    // The drama layer goes first, while the scene and the services still stand; the rest is undone
    // in reverse order of SetUp.
    ui::drama::DramaLayer::destroyInstance();
    stopUiScene();
    ServiceFixture::TearDown();
}

void DramaSceneTest::waitSlideIn() { engine::testing::TestClock::advance(0.6f); }

void DramaSceneTest::waitSlideOut() { engine::testing::TestClock::advance(0.5f); }

void DramaSceneTest::tapScreen() { engine::testing::TouchInput::tap(engine::Point(480, 320)); }

}  // namespace support
