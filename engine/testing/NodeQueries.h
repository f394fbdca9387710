#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
class Object;
class Scene;
class Sprite;
}  // namespace engine

namespace engine::testing {

// The class name of an object, without namespaces ("Layer", "MainScene").
std::string className(const Object* object);

Scene* runningScene();
Scene* pendingScene();

// One entry per scene that took effect: its class and the class of its first layer child.
struct SceneLogEntry {
    std::string sceneClass;
    std::string firstLayerClass;
};
const std::vector<SceneLogEntry>& sceneLog();
void clearSceneLog();
// The director's scene observer.
void recordScene(Scene* scene);

// In child order; recursive searches go depth first.
Node* findByTag(Node* root, int tag, bool recursive = true);
std::vector<Node*> childrenInOrder(const Node* node);
// The first descendant label showing exactly this text.
Label* findLabel(Node* root, const std::string& text);
// The first descendant sprite showing the cached frame of that name, or, when no frame has that
// name, showing a texture loaded from that file (by its name or its full path).
Sprite* findSprite(Node* root, const std::string& frameOrFileName);
// All of them, depth first.
std::vector<Sprite*> findSprites(Node* root, const std::string& frameOrFileName);
// Class, tag, z, position, visible; one line per node, indented by depth.
std::string dumpTree(const Node* node);

template <class T>
void collectAll(Node* root, std::vector<T*>& out) {
    if (!root) return;
    for (Node* child : root->getChildren()) {
        if (auto* match = dynamic_cast<T*>(child)) out.push_back(match);
        collectAll<T>(child, out);
    }
}

// Every descendant of root (root excluded) of type T, depth first in child order.
template <class T>
std::vector<T*> findAll(Node* root) {
    std::vector<T*> out;
    collectAll<T>(root, out);
    return out;
}

template <class T>
T* findByType(Node* root) {
    std::vector<T*> all = findAll<T>(root);
    return all.empty() ? nullptr : all.front();
}

// The node and every ancestor are visible.
bool isEffectivelyVisible(const Node* node);
Point worldOrigin(const Node* node);
// The content rectangle's bounding box in world space.
Rect worldBoundingBox(const Node* node);

}  // namespace engine::testing
