#pragma once

#include <vector>

#include "engine/RgbaNode.h"

namespace ui {

enum LayoutAlignType {
    LAYOUT_ALIGN_LEFT = 0,
    LAYOUT_ALIGN_CENTER = 1,
    LAYOUT_ALIGN_RIGHT = 2,
};

// Arranges its children in a column, a row or a grid centred on its origin and takes the
// arrangement's size.
class LayoutBox : public engine::RgbaNode {
public:
    struct NeedAlignItem {
        engine::Node* node;
        LayoutAlignType align;
        float offset;
    };

    static LayoutBox* create();

    using engine::RgbaNode::addChild;
    // A child whose x a column sets by the alignment.
    virtual void addChild(engine::Node* child, LayoutAlignType align, float offset);

    void layoutVertically(float spacing);
    void layoutHorizontally(float spacing);
    void layoutWithGrid(int rows, int columns, float columnSpacing, float rowSpacing);

    // Also on every child that has an opacity; plain children (spacers) are skipped.
    void setOpacity(uint8_t opacity) override;

private:
    std::vector<NeedAlignItem> alignItems;
};

}  // namespace ui
