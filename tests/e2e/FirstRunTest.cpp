// A newcomer's first run on the sample data: the welcome scene, the area list, the table update
// and the asset check of the sample site, with nothing logged as missing or failed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dal/AssetSite.h"
#include "dal/AssetsLoader.h"
#include "dal/HubFixture.h"
#include "dal/ResourceLoader.h"
#include "dal/ServerListLoader.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/MessageBox.h"
#include "scene/welcome/WelcomeScene.h"

namespace {

class FirstRunTest : public hubtest::HubFixture {
protected:
    // The base fixture is set up first. The save directory is "save" below the temporary root: the
    // Java side answers with a trailing slash, while the checker gets the same path without one.
    void SetUp() override {
        HubFixture::SetUp();
        save = saveRoot.path() + "/save";
        hubtest::answerJava("getResourceSaveDir", save + "/");
        hubtest::answerJava("getVersion", "1.0.0");
        checker = std::make_unique<assettest::JavaChecker>(save);
        engine::Files::getInstance()->setSearchPaths({"image"});
        engine::clearShownMessageBoxes();
    }
    // The asset loader is destroyed while the checker still exists, and the base fixture is torn
    // down last.
    void TearDown() override {
        dal::AssetsLoader::destroyInstance();
        checker.reset();
        dal::ResourceLoader::destroyInstance();
        dal::ServerListLoader::destroyInstance();
        HubFixture::TearDown();
    }

    // Stops at the first word found; "error" is listed in both capitalisations.
    static bool logHasTrouble() {
        for (const char* word : {"not found", "fail", "error", "Error"})
            if (hubtest::logHas(word)) return true;
        return false;
    }

    hubtest::TempDir saveRoot;
    std::string save;
    std::unique_ptr<assettest::JavaChecker> checker;
};

TEST_F(FirstRunTest, TheSampleDataStartsCleanly) {
    engine::Director::getInstance()->runScene(scene::WelcomeScene::scene());
    // The condition never holds, so the wait runs to its 0.05 limit and gives the scene its frames
    // before the sheet is looked up.
    hubtest::runUntil([] { return false; }, 0.05);
    EXPECT_NE(engine::FrameCache::getInstance()->find("welcome_bg.png"), nullptr) << "the welcome sheet ships";

    dal::ServerListLoader* areas = dal::ServerListLoader::getInstance();
    areas->load();
    ASSERT_TRUE(hubtest::runUntil([&] { return areas->getSelectedAreaInfo() != nullptr && hubtest::httpIdle(); }));
    // total starts at -1 so that done == total cannot hold before the first progress report; with
    // 0 and 0 the wait below could end before the table update had reported anything.
    int done = 0, total = -1;
    dal::ResourceLoader* tables = dal::ResourceLoader::getInstance();
    struct Progress {
        int* done;
        int* total;
        void on(int d, int t) { *done = d, *total = t; }
    } progress{&done, &total};
    tables->progressEvent.attach(shared::bind(&Progress::on, &progress));
    tables->updateTemplate();
    dal::AssetsLoader* assets = dal::AssetsLoader::getInstance();
    ASSERT_TRUE(hubtest::runUntil([&] { return done == total && hubtest::httpIdle() && !assets->isChecking(); }));
    // The checker is joined before its file list is read.
    checker->join();

    // The sample site lists its asset packs; their files are still to fetch.
    EXPECT_FALSE(checker->files().empty());
    EXPECT_FALSE(assets->getSections().empty());
    EXPECT_FALSE(assets->isAllAssetsReady());
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
    EXPECT_FALSE(logHasTrouble());
}

}  // namespace
