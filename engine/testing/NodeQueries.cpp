/*
 * Finds, describes and records nodes for tests. Searches walk the child lists depth first, and the
 * typed ones collect all matches through findAll before picking one. The scene log is filled by
 * recordScene, which EngineFixture installs as the director's observer, and it stays until
 * clearSceneLog.
 */
#include "testing/NodeQueries.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/FrameCache.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine::testing {

namespace {

std::vector<SceneLogEntry>& log() {
    static std::vector<SceneLogEntry> entries;
    return entries;
}

void dumpInto(const Node* node, int depth, std::string& out) {
    char line[256];
    // The empty string padded to depth * 2 makes the indent, so depth 2 gives four spaces.
    std::snprintf(line, sizeof line, "%*s%s tag=%d z=%d pos=(%g, %g) visible=%d\n", depth * 2, "",
                  className(node).c_str(), node->getTag(), node->getZOrder(), node->getPositionX(),
                  node->getPositionY(), node->isVisible() ? 1 : 0);
    out += line;
    for (const Node* child : node->getChildren()) dumpInto(child, depth + 1, out);
}

}  // namespace

std::string className(const Object* object) {
    if (!object) return "null";
    // Dereferencing gives the run-time class, not the declared Object.
    const char* mangled = typeid(*object).name();
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    // In "engine::Layer" the last "::" is at 6, so the name starts at 8 and "Layer" is left.
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Scene* runningScene() { return Director::getInstance()->getRunningScene(); }

Scene* pendingScene() { return Director::getInstance()->getPendingScene(); }

const std::vector<SceneLogEntry>& sceneLog() { return log(); }

void clearSceneLog() { log().clear(); }

void recordScene(Scene* scene) {
    Layer* layer = nullptr;
    // Looks at direct children alone. A failed cast sets layer back to null, so a scene without a
    // layer child is logged with an empty layer name.
    for (Node* child : scene->getChildren())
        if ((layer = dynamic_cast<Layer*>(child))) break;
    log().push_back({className(scene), layer ? className(layer) : ""});
}

Node* findByTag(Node* root, int tag, bool recursive) {
    if (!root) return nullptr;
    for (Node* child : root->getChildren()) {
        // A child is tested before its own descendants, and those before its next sibling. The
        // root itself is not tested.
        if (child->getTag() == tag) return child;
        if (!recursive) continue;
        if (Node* found = findByTag(child, tag, true)) return found;
    }
    return nullptr;
}

std::vector<Node*> childrenInOrder(const Node* node) { return node ? node->getChildren() : std::vector<Node*>{}; }

Label* findLabel(Node* root, const std::string& text) {
    for (Label* label : findAll<Label>(root))
        if (label->getText() == text) return label;
    return nullptr;
}

Sprite* findSprite(Node* root, const std::string& frameOrFileName) {
    const std::vector<Sprite*> found = findSprites(root, frameOrFileName);
    return found.empty() ? nullptr : found.front();
}

std::vector<Sprite*> findSprites(Node* root, const std::string& frameOrFileName) {
    // Resolved once, before the walk. If the name is a cached frame, it alone decides and texture
    // keys are not compared.
    SpriteFrame* frame = FrameCache::getInstance()->find(frameOrFileName);
    const std::string fullPath = Files::getInstance()->fullPath(frameOrFileName);
    auto matches = [&](const Sprite* sprite) {
        if (frame) return sprite->isShowingFrame(frame);
        const Texture* texture = sprite->getTexture();
        // A texture key may be the name as given or its resolved path, so either one matches.
        return texture && (texture->getKey() == frameOrFileName || texture->getKey() == fullPath);
    };
    std::vector<Sprite*> found;
    for (Sprite* sprite : findAll<Sprite>(root))
        if (matches(sprite)) found.push_back(sprite);
    return found;
}

std::string dumpTree(const Node* node) {
    std::string out;
    // A null node gives an empty string.
    if (node) dumpInto(node, 0, out);
    return out;
}

// Climbs to the root and stops at the first hidden node; a null node counts as visible.
bool isEffectivelyVisible(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

Point worldOrigin(const Node* node) { return node->convertToWorldSpace(Point()); }

Rect worldBoundingBox(const Node* node) {
    // The node's own rectangle starts at its local origin, and the transform carries it into world
    // space.
    return node->nodeToWorldTransform().apply(Rect(Point(), node->getContentSize()));
}

}  // namespace engine::testing
