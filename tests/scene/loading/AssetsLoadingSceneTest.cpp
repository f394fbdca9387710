/*
 * Checks how the asset loading scene works out the size left and when it gives way to the main
 * scene. The size is tested as plain arithmetic on a section. The session test runs the real scene
 * switch against a loader with one file to fetch.
 */
#include "scene/loading/AssetsLoadingScene.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/AssetsLoader.h"
#include "dal/MissingModules.h"
#include "engine/Scene.h"
#include "entities/AssetsSectionInfo.h"
#include "scene/SceneMgr.h"
#include "support/SceneSession.h"
#include "testing/NodeQueries.h"
#include "testing/TempFolder.h"
#include "testing/TestClock.h"

namespace {

TEST(AssetsLoadingSceneTest, TheSizeLeftIsWholeMegabytesOverOnePointOneFive) {
    struct Case {
        std::uint32_t total, downloaded;
        double shown;
    };
    // 30000000 less 5165824 leaves 24834176 bytes, about 23.7 units of 1048576, cut to 23 before
    // the division by 1.15. Less than one unit gives 0, and so does having downloaded more than
    // the total, where an unsigned subtraction would wrap.
    const Case cases[] = {{25165824, 0, 24 / 1.15}, {1000000, 0, 0}, {30000000, 5165824, 23 / 1.15}, {10, 20, 0}};
    for (const Case& c : cases) {
        entities::AssetsSectionInfo section(0);
        section.bytesTotal = c.total;
        section.bytesDownloaded = c.downloaded;
        EXPECT_DOUBLE_EQ(scene::AssetsLoadingScene::remainingMegabytes(section), c.shown) << c.total << " " << c.downloaded;
    }
}

}  // namespace

namespace {

// A live session whose character (level 12) is above the free asset level.
class AssetsLoadingSceneSessionTest : public support::SceneSessionTest {
protected:
    std::string character() const override { return R"({"level": 12})"; }
    void TearDown() override {
        // The loader is a singleton, so it is destroyed here to keep its sections out of the next
        // test.
        dal::AssetsLoader::destroyInstance();
        support::SceneSessionTest::TearDown();
    }
    static scene::AssetsLoadingScene* shownScene() {
        // A frame runs before the search so that a requested scene change can take effect. Null
        // means another scene is running.
        engine::testing::TestClock::runFrames(1);
        return engine::testing::findByType<scene::AssetsLoadingScene>(engine::testing::runningScene());
    }
};

// The default pack's only file is listed without a size: no bytes to wait for, one file to fetch.
TEST_F(AssetsLoadingSceneSessionTest, AFileListedWithoutASizeKeepsTheSceneUntilItIsFetched) {
    const engine::testing::TempFolder save;
    dal::AssetsLoader* loader = missDefaultFile(save.path(), 0);
    scene::SceneMgr::switchToMain();
    scene::AssetsLoadingScene* waiting = shownScene();
    ASSERT_NE(waiting, nullptr);
    entities::AssetsSectionInfo* section = loader->findSectionInfo(entities::AssetsSectionInfo::TYPE_DEFAULT);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->bytesTotal.load(), 0u);

    waiting->onDownloadProgressChange(section);
    ASSERT_EQ(shownScene(), waiting) << "the file is not there yet";
    // Adding zero bytes still records a finished file. The byte counts stay 0 of 0 before and
    // after, so they cannot be what lets the scene go.
    section->addDownloaded(0);
    waiting->onDownloadProgressChange(section);
    EXPECT_EQ(shownScene(), nullptr) << "on to the city";
}

}  // namespace
