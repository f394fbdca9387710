/*
 * Starts the UI scene on top of a logged-in session, then takes down the popup queue, asset loader
 * and drama layer while that session still exists, and stops the scene only after it has ended.
 */
#include "support/SceneSession.h"

#include "dal/AssetsLoader.h"
#include "scene/MessageQueue.h"
#include "support/UiResources.h"
#include "testing/ResourceHooks.h"
#include "ui/drama/DramaLayer.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace support {

void SceneSessionTest::SetUp() {
    ServiceFixture::SetUp();
    engine::testing::setLenientResources({40, 40});
    scene = startUiScene();
}

void SceneSessionTest::TearDown() {
    scene::MessageQueue::destroyInstance();
    dal::AssetsLoader::destroyInstance();
    ui::drama::DramaLayer::destroyInstance();
    ServiceFixture::TearDown();
    stopUiScene();
    ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
}

}  // namespace support
