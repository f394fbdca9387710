#include "testing/EngineFixture.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FrameView.h"
#include "engine/Log.h"
#include "testing/NodeQueries.h"

namespace engine::testing {

EngineFixture::EngineFixture() { reset(); }

EngineFixture::~EngineFixture() {
    Director::destroyInstance();
    AutoreleasePool::getInstance().drain();
}

void EngineFixture::reset() {
    Director::destroyInstance();
    AutoreleasePool::getInstance().drain();
    Clock::useTestClock(true);
    Clock::reset();
    FrameView::setInitialFrameSize(Size(960, 640));
    logcapture::clear();
    clearSceneLog();
    Director::getInstance()->setSceneObserver(&recordScene);
}

}  // namespace engine::testing
