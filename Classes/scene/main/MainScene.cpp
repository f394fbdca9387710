#include "scene/main/MainScene.h"

#include "engine/Scene.h"

namespace scene {

engine::Scene* MainScene::scene() {
    engine::Scene* result = engine::Scene::create();
    result->addChild(create(), 0, kTag);
    return result;
}

MainScene* MainScene::create() {
    auto* layer = new MainScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MainScene::init() {
    if (!engine::Layer::init()) return false;
    menuLayer = engine::Layer::create();
    addChild(menuLayer, 1);
    return true;
}

void MainScene::setMenuLayerVisible(bool visible) {
    if (menuLayer) menuLayer->setVisible(visible);
}

void MainScene::clearScene() {
    if (menuLayer && menuLayer->isVisible()) menuLayer->setVisible(false);
}

void MainScene::resumeScene() {
    if (menuLayer && !menuLayer->isVisible()) menuLayer->setVisible(true);
}

}  // namespace scene
