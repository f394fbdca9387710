#include "testing/DrawHooks.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"

namespace engine::testing {

void captureDrawLog(bool on) {
    if (on) DrawLog::clear();
    DrawLog::setCapturing(on);
}

const std::vector<DrawLogEntry>& drawLog() { return DrawLog::entries(); }

void forceDraw() {
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->visit();
}

Image* drawSubtree(Node* node) {
    const Node* parent = node->getParent();
    Rect box = node->getBoundingBox();
    if (parent) box = parent->nodeToWorldTransform().apply(box);
    return drawSubtree(node, box);
}

Image* drawSubtree(Node* node, const Rect& worldBox) {
    const int width = static_cast<int>(std::ceil(worldBox.size.width));
    const int height = static_cast<int>(std::ceil(worldBox.size.height));
    RenderTexture* buffer = RenderTexture::create(width, height);
    if (!buffer) return nullptr;
    buffer->setWorldOrigin(worldBox.origin);
    buffer->begin(0, 0, 0, 0);
    node->visit();
    buffer->end();
    return buffer->readImage();
}

}  // namespace engine::testing
