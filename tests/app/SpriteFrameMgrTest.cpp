/*
 * Checks which sheets SpriteFrameMgr lists per UI module, its repeated texture clean-up and its
 * list of animations waiting to be removed. The fixture destroys the singleton after each test, so
 * pending animations do not leak into the next one. The clean-up is observed through captured log
 * lines while TestClock moves time on. The sample art test stands outside the fixture and loads
 * real sheets from the data directory.
 */
#include "SpriteFrameMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Files.h"
#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "testing/EngineFixture.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

class SpriteFrameMgrTest : public ::testing::Test {
protected:
    void SetUp() override { engine::testing::setLenientResources({8, 8}); }
    void TearDown() override {
        SpriteFrameMgr::destroyInstance();
        engine::testing::resetResources();
    }
    static long garbageLines() {
        auto lines = engine::logcapture::lines();
        return std::count(lines.begin(), lines.end(), "------------garbage collect----------------");
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the manager goes while
    // the engine state still exists.
    engine::testing::EngineFixture engineState;
};

TEST_F(SpriteFrameMgrTest, ModulesSelectTheirSheets) {
    EXPECT_EQ(SpriteFrameMgr::sheetsOf(UI_MODULE_COMMON),
              (std::vector<std::string>{"ui/common.1.plist", "ui/common.2.plist"}));
    EXPECT_EQ(SpriteFrameMgr::sheetsOf(UI_MODULE_GUILDGAME), (std::vector<std::string>{"ui/guildgame.1.plist"}));
    // 46 and -1 lie just outside the ids 0 to 45 that the sample art test walks; both must give an
    // empty list.
    EXPECT_TRUE(SpriteFrameMgr::sheetsOf(static_cast<UI_MODULE>(46)).empty());
    EXPECT_TRUE(SpriteFrameMgr::sheetsOf(static_cast<UI_MODULE>(-1)).empty());
}

// The sample art: every module's sheets that ship load with their textures (a texture past the
// engine's largest side would leave a whole module without frames).
TEST(SpriteFrameMgrSampleArtTest, EveryShippedModuleSheetLoadsWithItsTexture) {
    engine::testing::EngineFixture engineState;
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(GAME_DATA_DIR "/app/");
    files->setSearchPaths({"image"});
    int shipped = 0;
    for (int module = 0; module < 46; ++module) {
        for (const std::string& sheet : SpriteFrameMgr::sheetsOf(static_cast<UI_MODULE>(module))) {
            if (!files->exists(files->fullPath(sheet))) continue;
            ++shipped;
            engine::FrameCache::getInstance()->addSheet(sheet);
            EXPECT_TRUE(engine::FrameCache::getInstance()->isSheetLoaded(sheet)) << sheet;
        }
    }
    // Sheets that do not ship are skipped above, so without this floor a wrong resource root would
    // let the loop pass having loaded nothing.
    EXPECT_GE(shipped, 30);
    for (const auto& miss : engine::testing::missLog()) ADD_FAILURE() << miss.kind << " missing: " << miss.name;
    SpriteFrameMgr::destroyInstance();
    engine::testing::resetResources();
}

TEST_F(SpriteFrameMgrTest, CleanupRemovesTexturesNowAndThreeTimesMore) {
    engine::logcapture::clear();
    SpriteFrameMgr::getInstance()->cleanupResource();
    EXPECT_EQ(garbageLines(), 1);
    TestClock::advance(0.5f);
    EXPECT_EQ(garbageLines(), 1);
    // Now 3.0 s after the call, the three repeats have run: 1 + 3 = 4. Two more seconds add none,
    // so the repeating ends by itself.
    TestClock::advance(2.5f);
    EXPECT_EQ(garbageLines(), 4);
    TestClock::advance(2.0f);
    EXPECT_EQ(garbageLines(), 4);
}

TEST_F(SpriteFrameMgrTest, PendingAnimationsAreKeptOnceAndEmptied) {
    SpriteFrameMgr* mgr = SpriteFrameMgr::getInstance();
    mgr->appendAnimationToBeCleanup("a.animate.plist");
    mgr->appendAnimationToBeCleanup("a.animate.plist");
    mgr->appendAnimationToBeCleanup("b.animate.plist");
    EXPECT_EQ(mgr->getPendingAnimations().size(), 2u);
    mgr->cleanupAnimationInPendingList();
    EXPECT_TRUE(mgr->getPendingAnimations().empty());
}

}  // namespace
