/*
 * Fills a layer with one plain node whose pictures come from loading::addHeroes, which draws them
 * relative to that node's origin.
 */
#include "scene/welcome/DynamicBackgroundLayer.h"

#include "scene/loading/SceneBackdrop.h"

namespace scene {

DynamicBackgroundLayer* DynamicBackgroundLayer::create() { return engine::createAutoreleased<DynamicBackgroundLayer>(); }

bool DynamicBackgroundLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::Node* holder = engine::Node::create();
    addChild(holder);
    loading::addHeroes(holder);
    return true;
}

}  // namespace scene
