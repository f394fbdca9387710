#include "scene/main/MainScene.h"

#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/Audio.h"
#include "engine/Scene.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainCityNovice.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"

namespace scene {

namespace {
constexpr std::uint32_t kLastCityTutorialStep = 21;
constexpr std::uint32_t kFirstCityStep = 12;
constexpr std::uint16_t kFoldFromLevel = 8;
}  // namespace

engine::Scene* MainScene::scene() {
    engine::Scene* result = engine::Scene::create();
    if (MainScene* layer = create()) result->addChild(layer, 0, kTag);
    return result;
}

MainScene* MainScene::create() { return engine::createAutoreleased<MainScene>(); }

bool MainScene::init() {
    if (!engine::Layer::init()) return false;
    SceneMgr::currentScene = SCENE_MAIN;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    cityLayer = main::MainCityLayer::create();
    menuLayer = main::MainMenuLayer::create(main::MENU_TYPE_CITY);
    if (!cityLayer || !menuLayer) return false;
    addChild(cityLayer);
    addChild(menuLayer, 1);
    engine::Audio::getInstance()->playMusic("sound/maincity.mp3", true);
    if (dal::gNovice && dal::gNovice->step <= kLastCityTutorialStep) {
        if (dal::gNovice->step < kFirstCityStep) dal::gNovice->step = kFirstCityStep;
        addChild(main::MainCityNovice::create(cityLayer, menuLayer));
    }
    schedule(&MainScene::task, 1.0f);
    return true;
}

void MainScene::onEnter() {
    engine::Layer::onEnter();
    MessageQueue::getInstance()->setContext(MESSAGE_CONTEXT_MAIN);
}

void MainScene::onExit() {
    if (MessageQueue* popups = MessageQueue::instanceIfExists()) popups->setContext(MESSAGE_CONTEXT_NONE);
    engine::Layer::onExit();
}

bool MainScene::onTouchBegan(engine::Touch* /*touch*/, engine::TouchEvent* /*event*/) {
    idleTicks = 0;
    return false;
}

void MainScene::task(float /*dt*/) {
    ++idleTicks;
    if (!menuLayer->isVisible()) idleTicks = 0;
    if (idleTicks % kIdleFoldTicks != 0 || !menuLayer->isVisible()) return;
    if (!dal::gCharacter || dal::gCharacter->selfInfo.level < kFoldFromLevel) return;
    if (dal::gNovice && dal::gNovice->runningWeakNovice != dal::WEAK_NOVICE_NONE) return;
    menuLayer->setToolBarState(main::ARROW_STATE_FOLDED, false);
}

void MainScene::setEnableMove(bool enabled) {
    if (cityLayer) cityLayer->setEnableMove(enabled);
}

void MainScene::setMenuLayerVisible(bool visible) {
    menuHiddenByCaller = !visible;
    applyMenuVisibility();
}

void MainScene::applyMenuVisibility() { menuLayer->setVisible(!menuHiddenByCaller && !windowsOpen); }

void MainScene::clearScene() {
    if (cityLayer->areBuildingsShown()) cityLayer->setBuildingsVisible(false);
    windowsOpen = true;
    applyMenuVisibility();
}

void MainScene::resumeScene() {
    if (!cityLayer->areBuildingsShown()) cityLayer->setBuildingsVisible(true);
    windowsOpen = false;
    applyMenuVisibility();
}

}  // namespace scene
