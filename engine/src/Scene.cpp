#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

// Set at construction so that subclasses get them whatever their init does.
Scene::Scene() {
    Node::setAnchorPoint(Point(0.5f, 0.5f));
    setIgnoreAnchorForPosition(true);
    Node::setContentSize(Director::getInstance()->getWindowSize());
}

bool Scene::init() { return Node::init(); }

}  // namespace engine
