#include "scene/SceneMgr.h"

#include "SpriteFrameMgr.h"
#include "dal/Map.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "scene/MainMenuContainer.h"
#include "scene/game/GameScene.h"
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

int SceneMgr::currentScene = 0;

void SceneMgr::enterGame(bool, int battleType) { engine::Director::getInstance()->replaceScene(GameScene::scene(battleType)); }

void SceneMgr::leaveGame() {
    // The world map and main city scenes take over here once they exist; until then an empty
    // scene stands for them.
    const bool onMap = dal::gMap && dal::gMap->mapInfo;
    currentScene = onMap ? 4 : 3;
    engine::log("scene: battle left for the %s", onMap ? "world map" : "main city");
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
}

void SceneMgr::clearMainScene() {
    if (MainMenuContainer* menu = menuWithoutWindows()) menu->clearScene();
}

void SceneMgr::resumeMainScene() {
    if (MainMenuContainer* menu = menuWithoutWindows()) menu->resumeScene();
}

void SceneMgr::exitApp() { engine::Director::getInstance()->end(); }

}  // namespace scene
