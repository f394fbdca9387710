/*
 * Builds each new scene and hands it to the director, and works on the running scene through child
 * tags. Switches that depend on the default asset modules turn into a download scene first, which
 * is told where to go next. Menu hiding and showing both go through menuWithoutWindows(), so
 * neither does anything while a window is on the running scene.
 */
#include "scene/SceneMgr.h"

#include "SpriteFrameMgr.h"
#include "dal/AssetsLoader.h"
#include "dal/Map.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/EffectLayer.h"
#include "scene/MainMenuContainer.h"
#include "scene/game/GameScene.h"
#include "scene/loading/AssetsLoadingScene.h"
#include "scene/loading/LoadingScene.h"
#include "scene/main/MainScene.h"
#include "scene/map/MapScene.h"
#include "scene/welcome/WelcomeScene.h"
#include "ui/BaseWindow.h"
#include "ui/TipInfo.h"

namespace scene {

int SceneMgr::currentScene = SCENE_NONE;

namespace {

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

void replaceWith(engine::Scene* scene) { engine::Director::getInstance()->replaceScene(scene); }

void cleanupResource() { SpriteFrameMgr::getInstance()->cleanupResource(); }

bool defaultModsReady() { return dal::AssetsLoader::getInstance()->isDefaultModsReady(); }

// The layer carrying the main menu, when no window is open on the running scene.
MainMenuContainer* menuWithoutWindows() {
    engine::Scene* running = runningScene();
    if (!running || running->getChildByTag(ui::BaseWindow::kTag)) return nullptr;
    return dynamic_cast<MainMenuContainer*>(running->getChildByTag(MainMenuContainer::kTag));
}

// The lookup yields one child at a time, so it is repeated until the tag is gone from the running
// scene.
void removeAllTagged(int tag) {
    engine::Scene* running = runningScene();
    if (!running) return;
    while (engine::Node* child = running->getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

}  // namespace

void SceneMgr::switchToWelcome() {
    cleanupResource();
    replaceWith(WelcomeScene::scene());
}

void SceneMgr::switchToLoading() {
    cleanupResource();
    replaceWith(LoadingScene::scene());
}

void SceneMgr::switchToAssetsLoading(int next) { replaceWith(AssetsLoadingScene::scene(next)); }

void SceneMgr::switchToMain() {
    if (!defaultModsReady()) {
        switchToAssetsLoading(SCENE_MAIN);
        return;
    }
    cleanupResource();
    engine::Scene* city = MainScene::scene();
    replaceWith(city);
    // The effect layer goes into the scene just built, not into whichever one the director reports
    // as running.
    EffectLayer::createToContainer(city);
}

void SceneMgr::switchToMap(bool cleanup, bool skipAssetCheck) {
    if (!skipAssetCheck && !defaultModsReady()) {
        switchToAssetsLoading(SCENE_MAP);
        return;
    }
    if (cleanup) cleanupResource();
    replaceWith(MapScene::scene());
}

void SceneMgr::enterGame(bool cleanup, int battleType) {
    if (cleanup) cleanupResource();
    replaceWith(GameScene::scene(battleType));
}

void SceneMgr::leaveGame() {
    if (dal::gMap && dal::gMap->mapInfo) {
        // This return path skips the asset check and leaves the caches filled; switchToMain()
        // below does check the modules and clears the caches.
        switchToMap(false, true);
        return;
    }
    switchToMain();
}

void SceneMgr::clearMainScene() {
    if (MainMenuContainer* menu = menuWithoutWindows()) menu->clearScene();
}

void SceneMgr::resumeMainScene() {
    if (MainMenuContainer* menu = menuWithoutWindows()) menu->resumeScene();
}

void SceneMgr::closeAllBaseWindows() {
    // The windows have to go first: resumeMainScene() finds no menu while a child with the window
    // tag is left.
    removeAllTagged(ui::BaseWindow::kTag);
    resumeMainScene();
}

void SceneMgr::closeAllTipInfo() { removeAllTagged(ui::TipInfo::kTag); }

void SceneMgr::exitApp() { engine::Director::getInstance()->end(); }

}  // namespace scene
