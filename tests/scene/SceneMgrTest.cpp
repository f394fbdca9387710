#include "scene/SceneMgr.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/MainMenuContainer.h"
#include "support/UiScene.h"
#include "ui/BaseWindow.h"

namespace {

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
    menu->release();
    scene::SceneMgr::clearMainScene();
    EXPECT_EQ(menu->clears, 1);
    engine::Node* window = engine::Node::create();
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
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain, 0, scene::MainMenuContainer::kTag);
    scene::SceneMgr::clearMainScene();
    scene::SceneMgr::resumeMainScene();
    scene::SceneMgr::exitApp();
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested() || engine::Director::getInstance()->hasEnded());
}

}  // namespace
