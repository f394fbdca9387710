/*
 * Wraps the drawing of a subtree in a scissor rectangle, worked out anew on each visit so that it
 * follows moves and scaling of the node or its ancestors. Overrides of beforeDraw and afterDraw
 * must keep switching the scissor on and off as a pair.
 */
#include "ui/MaskRectNode.h"

#include "engine/Scissor.h"

namespace ui {

MaskRectNode* MaskRectNode::create(const engine::Rect& rect) {
    auto* node = new MaskRectNode();
    if (!node->initWithRect(rect)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool MaskRectNode::initWithRect(const engine::Rect& rect) {
    if (!engine::Node::init()) return false;
    resetMastRect(rect);
    return true;
}

void MaskRectNode::resetMastRect(const engine::Rect& rect) {
    maskRect = rect;
    setAnchorPoint(engine::Point(0, 0));
    setContentSize(rect.size);
}

void MaskRectNode::visit() {
    // Leaves before the scissor is touched, so nothing needs switching off.
    if (!isVisible()) return;
    beforeDraw();
    engine::Node::visit();
    afterDraw();
}

engine::Rect MaskRectNode::screenRectOf(const engine::Node* node) {
    const engine::Point origin = node->convertToWorldSpace(-node->getAnchorPointInPoints());
    float scaleX = 1, scaleY = 1;
    // Scales multiply up the chain: 0.5 under a parent of 2 gives 1. Rotation does not enter the
    // size.
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        scaleX *= n->getScaleX();
        scaleY *= n->getScaleY();
    }
    const engine::Size& size = node->getContentSize();
    return engine::Rect(origin, engine::Size(size.width * scaleX, size.height * scaleY));
}

void MaskRectNode::beforeDraw() {
    engine::Scissor::setRect(screenRectOf(this));
    engine::Scissor::setEnabled(true);
}

void MaskRectNode::afterDraw() { engine::Scissor::setEnabled(false); }

}  // namespace ui
