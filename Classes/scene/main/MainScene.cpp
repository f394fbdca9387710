/*
 * Builds the main city's scene around one tagged layer and tells the message queue when that layer
 * is on stage. init records the city as the current scene; entering and leaving the stage then
 * switch the queue's context.
 */
#include "scene/main/MainScene.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"

namespace scene {

engine::Scene* MainScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MainScene* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}

MainScene* MainScene::create() { return engine::createAutoreleased<MainScene>(); }

bool MainScene::init() {
    if (!engine::Layer::init()) return false;
    SceneMgr::currentScene = SCENE_MAIN;
    engine::log("main city");
    return true;
}

void MainScene::onEnter() {
    engine::Layer::onEnter();
    MessageQueue::getInstance()->setContext(MESSAGE_CONTEXT_MAIN);
}

void MainScene::onExit() {
    // A null queue is skipped on the way out, whereas onEnter counts on having one.
    if (MessageQueue* popups = MessageQueue::instanceIfExists()) popups->setContext(MESSAGE_CONTEXT_NONE);
    engine::Layer::onExit();
}

void MainScene::clearScene() { setVisible(false); }

void MainScene::resumeScene() { setVisible(true); }

}  // namespace scene
