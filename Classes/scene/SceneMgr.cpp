#include "scene/SceneMgr.h"

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "scene/welcome/WelcomeScene.h"

namespace scene {

void SceneMgr::switchToWelcome() {
    SpriteFrameMgr::getInstance()->cleanupResource();
    engine::Director::getInstance()->replaceScene(WelcomeScene::scene());
}

}  // namespace scene
