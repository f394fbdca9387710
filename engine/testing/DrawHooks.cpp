/*
 * Lets tests capture draw calls, force a draw pass and render a subtree to an image. Without a
 * given rectangle, drawSubtree first gathers the world boxes of the shown nodes, then renders
 * around their union.
 */
#include "testing/DrawHooks.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"

namespace engine::testing {

void captureDrawLog(bool on) {
    // Stopping a capture keeps its entries readable.
    if (on) DrawLog::clear();
    DrawLog::setCapturing(on);
}

const std::vector<DrawLogEntry>& drawLog() { return DrawLog::entries(); }

void forceDraw() {
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->visit();
}

namespace {

// The world box of a node joined with those of its shown descendants that have a size.
void joinWorldBoxes(const Node* node, Rect& box, bool& any) {
    // A hidden node ends the walk here, since its descendants are not shown either.
    if (!node->isVisible()) return;
    const Size& size = node->getContentSize();
    if (size.width > 0 && size.height > 0) {
        const Rect world = node->nodeToWorldTransform().apply(Rect(Point(), size));
        // The first box replaces the default one, so the empty rectangle at the origin never takes
        // part in the union.
        box = any ? box.unionWith(world) : world;
        any = true;
    }
    for (const Node* child : node->getChildren()) joinWorldBoxes(child, box, any);
}

}  // namespace

Image* drawSubtree(Node* node) {
    Rect box;
    bool any = false;
    joinWorldBoxes(node, box, any);
    if (!any) return nullptr;
    return drawSubtree(node, box);
}

Image* drawSubtree(Node* node, const Rect& worldBox) {
    // Rounds up to keep a partly covered last pixel: a width of 10.2 gives 11.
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
