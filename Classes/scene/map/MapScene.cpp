#include "scene/map/MapScene.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"

namespace scene {

engine::Scene* MapScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MapScene* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}

MapScene* MapScene::create() { return engine::createAutoreleased<MapScene>(); }

bool MapScene::init() {
    if (!engine::Layer::init()) return false;
    SceneMgr::currentScene = SCENE_MAP;
    engine::log("world map");
    return true;
}

void MapScene::onEnter() {
    engine::Layer::onEnter();
    MessageQueue::getInstance()->setContext(MESSAGE_CONTEXT_MAP);
}

void MapScene::onExit() {
    if (MessageQueue* popups = MessageQueue::instanceIfExists()) {
        popups->paused = false;
        popups->setContext(MESSAGE_CONTEXT_NONE);
    }
    engine::Layer::onExit();
}

void MapScene::clearScene() { setVisible(false); }

void MapScene::resumeScene() { setVisible(true); }

}  // namespace scene
