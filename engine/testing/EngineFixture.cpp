/*
 * Brings the engine to a known state around each test. The reset shuts the engine down, wipes the
 * records kept outside the singletons, and then sets up the clock, frame size, log capture and
 * scene observer.
 */
#include "testing/EngineFixture.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/DrawLog.h"
#include "engine/FrameView.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/MenuItemFont.h"
#include "engine/MessageBox.h"
#include "engine/MissLog.h"
#include "engine/Shutdown.h"
#include "engine/TextMetric.h"
#include "engine/VirtualResources.h"
#include "testing/HttpTesting.h"
#include "testing/NodeQueries.h"

namespace engine::testing {

namespace {

// Records that outlive the singletons because they are kept by the engine's free functions.
void clearRecords() {
    // Looks for an existing client without creating one, so it does not undo the shutdown.
    clearHttpResponders();
    VirtualResources::clear();
    MissLog::clear();
    TextMetric::clearSizeOverrides();
    DrawLog::setCapturing(false);
    DrawLog::clear();
    JavaBridge::clearHandlersAndCalls();
    clearShownMessageBoxes();
    MenuItemFont::setFontName(MenuItemFont::kDefaultFontName);
    MenuItemFont::setFontSize(MenuItemFont::kDefaultFontSize);
    clearSceneLog();
    setDebugLog(false);
}

}  // namespace

EngineFixture::EngineFixture() { reset(); }

EngineFixture::~EngineFixture() {
    shutdownEngine();
    setDebugLog(false);
}

void EngineFixture::reset() {
    // Goes first, so that the setup below applies to new singletons.
    shutdownEngine();
    clearRecords();
    Clock::useTestClock(true);
    Clock::reset();
    FrameView::setInitialFrameSize(Size(960, 640));
    logcapture::setEnabled(true);
    // Drops whatever the steps above logged.
    logcapture::clear();
    // Feeds sceneLog, which clearRecords has just emptied.
    Director::getInstance()->setSceneObserver(&recordScene);
}

}  // namespace engine::testing
