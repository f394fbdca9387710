#pragma once

#include "engine/Node.h"

namespace ui {

// Clips everything it and its children draw to its own rectangle on screen, through the scissor.
// Clipping nodes do not nest: an inner one replaces the outer rectangle and switches it off after.
class MaskRectNode : public engine::Node {
public:
    // Only the rectangle's size matters; the owner positions the node.
    static MaskRectNode* create(const engine::Rect& rect);

    using engine::Node::init;
    bool initWithRect(const engine::Rect& rect);
    void resetMastRect(const engine::Rect& rect);
    // A node's rectangle on screen in points: its origin less its anchor in world space, its size
    // scaled by its own and every ancestor's scale.
    static engine::Rect screenRectOf(const engine::Node* node);

    void visit() override;
    virtual void beforeDraw();
    virtual void afterDraw();

private:
    engine::Rect maskRect;
};

}  // namespace ui
