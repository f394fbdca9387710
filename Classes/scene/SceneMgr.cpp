#include "scene/SceneMgr.h"

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/MainMenuContainer.h"
#include "scene/welcome/WelcomeScene.h"
#include "ui/BaseWindow.h"

namespace scene {

namespace {

// The layer carrying the main menu, when no window is open on the running scene.
MainMenuContainer* menuWithoutWindows() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running || running->getChildByTag(ui::BaseWindow::kTag)) return nullptr;
    return dynamic_cast<MainMenuContainer*>(running->getChildByTag(MainMenuContainer::kTag));
}

}  // namespace

void SceneMgr::switchToWelcome() {
    SpriteFrameMgr::getInstance()->cleanupResource();
    engine::Director::getInstance()->replaceScene(WelcomeScene::scene());
}

void SceneMgr::clearMainScene() {
    if (MainMenuContainer* menu = menuWithoutWindows()) menu->clearScene();
}

void SceneMgr::resumeMainScene() {
    if (MainMenuContainer* menu = menuWithoutWindows()) menu->resumeScene();
}

void SceneMgr::exitApp() { engine::Director::getInstance()->end(); }

}  // namespace scene
