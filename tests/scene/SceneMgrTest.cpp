#include "scene/SceneMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/AssetsLoader.h"
#include "dal/Map.h"
#include "dal/MissingModules.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "entities/MapInfo.h"
#include "scene/EffectLayer.h"
#include "scene/MainMenuContainer.h"
#include "scene/MessageQueue.h"
#include "scene/loading/AssetsLoadingScene.h"
#include "scene/main/MainScene.h"
#include "support/SceneSession.h"
#include "support/UiResources.h"
#include "support/UiScene.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TempFolder.h"
#include "testing/TestClock.h"
#include "ui/BaseWindow.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace {

// A scene node and a menu in one, so that it can be found under the menu's tag and then called
// through the menu's interface.
class MenuLayer : public engine::Node, public scene::MainMenuContainer {
public:
    void clearScene() override { ++clears; }
    void resumeScene() override { ++resumes; }
    int clears = 0;
    int resumes = 0;
};

class SceneMgrTest : public support::UiSceneTest {};

TEST_F(SceneMgrTest, MenuHidesAndReturnsOnlyWhileNoWindowIsOnTheScene) {
    auto* menu = new MenuLayer();
    menu->init();
    scene->addChild(menu, 0, scene::MainMenuContainer::kTag);
    // The scene holds its own reference after addChild, so the one from new is given up and the
    // menu lives as long as its parent keeps it.
    menu->release();
    scene::SceneMgr::clearMainScene();
    EXPECT_EQ(menu->clears, 1);
    engine::Node* window = engine::Node::create();
    // A bare node with the window tag is enough to count as an open window. While it is there,
    // neither call may reach the menu, so the counts stay at 1 and 0.
    scene->addChild(window, 0, ui::BaseWindow::kTag);
    scene::SceneMgr::clearMainScene();
    scene::SceneMgr::resumeMainScene();
    EXPECT_EQ(menu->clears, 1);
    EXPECT_EQ(menu->resumes, 0);
    window->removeFromParent();
    scene::SceneMgr::resumeMainScene();
    EXPECT_EQ(menu->resumes, 1);
}

TEST_F(SceneMgrTest, ScenesWithoutAMenuLayerAreLeftAlone) {
    // It has the menu's tag but not its interface, so the tag alone must not lead to a menu call.
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain, 0, scene::MainMenuContainer::kTag);
    scene::SceneMgr::clearMainScene();
    scene::SceneMgr::resumeMainScene();
    scene::SceneMgr::exitApp();
    // Either state will do: the end may still be pending or may already have been carried out.
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested() || engine::Director::getInstance()->hasEnded());
}

}  // namespace

namespace {

// A live session whose character (level 12) is above the free asset level.
class SceneMgrSessionTest : public support::SceneSessionTest {
protected:
    std::string character() const override { return R"({"level": 12})"; }
    std::string startState() const override {
        return R"({"map": {"map_id": 1, "story": 1, "units": [{"id": 23, "type": 10, "uid": 1001}]}})";
    }
    // Runs a frame first, because a requested switch shows only after that.
    static std::string runningLayer() {
        engine::testing::TestClock::runFrames(1);
        return engine::testing::className(engine::testing::runningScene()->getChildren().front());
    }
};

TEST_F(SceneMgrSessionTest, TheMainCityWaitsForTheDefaultAssetsAndABattleReturnsByTheActiveMap) {
    const engine::testing::TempFolder save;
    // With a default file missing, the switch to the city is led to the loading scene, which
    // remembers the city as its target.
    missDefaultFile(save.path(), 4);
    scene::SceneMgr::switchToMain();
    EXPECT_EQ(runningLayer(), "AssetsLoadingScene");
    auto* assets = engine::testing::findByType<scene::AssetsLoadingScene>(engine::testing::runningScene());
    EXPECT_EQ(assets->getTarget(), scene::SCENE_MAIN);
    EXPECT_EQ(scene::SceneMgr::currentScene, scene::SCENE_ASSETS_LOADING);

    // The start state put the character on map 1. leaveGame picks its destination by this, so the
    // next step means nothing without it.
    ASSERT_NE(dal::gMap->mapInfo, nullptr);
    scene::SceneMgr::leaveGame();
    EXPECT_EQ(runningLayer(), "MapScene") << "the active map, without the asset check";
    dal::gMap->mapInfo.reset();
    // With the map gone, leaveGame heads for the city, where assets are checked. Dropping the
    // loader forgets the missing file, so the city itself opens.
    dal::AssetsLoader::destroyInstance();
    scene::SceneMgr::leaveGame();
    EXPECT_EQ(runningLayer(), "MainScene");
    EXPECT_NE(engine::testing::findByType<scene::EffectLayer>(engine::testing::runningScene()), nullptr);
}

TEST_F(SceneMgrSessionTest, ClosingAllWindowsResumesTheMenuEvenWithNoneOpen) {
    scene::SceneMgr::switchToMain();
    ASSERT_EQ(runningLayer(), "MainScene");
    auto* city = engine::testing::findByType<scene::MainScene>(engine::testing::runningScene());
    // Hides the city as an opening window would, though none is open. Closing all windows must
    // bring it back even with nothing to close.
    city->clearScene();
    scene::SceneMgr::closeAllBaseWindows();
    EXPECT_TRUE(city->isVisible());
    scene::SceneMgr::closeAllTipInfo();
}

}  // namespace
