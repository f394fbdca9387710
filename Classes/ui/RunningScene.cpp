/*
 * Attaches a node to the director's running scene, or returns false when either is missing.
 */
#include "ui/RunningScene.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace ui {

bool RunningScene::addNode(engine::Node* node) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running || !node) return false;
    running->addChild(node);
    return true;
}

}  // namespace ui
