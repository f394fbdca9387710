#include "scene/welcome/WelcomeScene.h"

#include "SpriteFrameMgr.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace scene {

engine::Scene* WelcomeScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (WelcomeScene* layer = create()) scene->addChild(layer);
    return scene;
}

WelcomeScene* WelcomeScene::create() { return engine::createAutoreleased<WelcomeScene>(); }

bool WelcomeScene::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WELCOME);
    engine::Audio::getInstance()->playMusic("sound/login.mp3", true);
    engine::log("welcome scene started");
    return true;
}

}  // namespace scene
