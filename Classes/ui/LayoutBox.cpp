/*
 * Places children around the origin and sets the content size to the arrangement's. Adding a child
 * does not arrange it: a layout method has to be called afterwards, and again when sizes change.
 * The arithmetic yields each child's centre, so it suits children anchored in the middle.
 * Alignment records are kept beside the child list and used by the column layout alone.
 */
#include "ui/LayoutBox.h"

#include <algorithm>

#include "engine/Tintable.h"

namespace ui {

LayoutBox* LayoutBox::create() { return engine::createAutoreleased<LayoutBox>(); }

void LayoutBox::addChild(engine::Node* child, LayoutAlignType align, float offset) {
    alignItems.push_back(NeedAlignItem{child, align, offset});
    engine::RgbaNode::addChild(child);
}

void LayoutBox::layoutVertically(float spacing) {
    const std::vector<engine::Node*>& children = getChildren();
    // Also keeps the unsigned size() - 1 below from wrapping around.
    if (children.empty()) return;
    float height = spacing * static_cast<float>(children.size() - 1);
    float width = 0;
    for (const engine::Node* child : children) {
        height += child->getContentSize().height * child->getScaleY();
        width = std::max(width, child->getContentSize().width * child->getScaleX());
    }
    setContentSize(engine::Size(width, height));
    // Works down from the top edge: heights 20 and 30 with spacing 10 total 60, so y starts at 30
    // and the centres fall at 20 and -15.
    float y = height / 2;
    for (engine::Node* child : children) {
        const float scaled = child->getContentSize().height * child->getScaleY();
        child->setPositionY(y - scaled / 2);
        y -= scaled + spacing;
    }
    for (const NeedAlignItem& item : alignItems) {
        const float room = (width - item.node->getContentSize().width) / 2;
        // With room 30 and offset 5, left gives -25 and right 25; a centred item keeps the x it
        // had.
        if (item.align == LAYOUT_ALIGN_LEFT) item.node->setPositionX(-room + item.offset);
        if (item.align == LAYOUT_ALIGN_RIGHT) item.node->setPositionX(room - item.offset);
    }
}

void LayoutBox::layoutHorizontally(float spacing) {
    const std::vector<engine::Node*>& children = getChildren();
    if (children.empty()) return;
    float width = spacing * static_cast<float>(children.size() - 1);
    float height = 0;
    for (const engine::Node* child : children) {
        width += child->getContentSize().width;
        height = std::max(height, child->getContentSize().height);
    }
    setContentSize(engine::Size(width, height));
    float x = -width / 2;
    for (engine::Node* child : children) {
        child->setPositionX(x + child->getContentSize().width / 2);
        x += child->getContentSize().width + spacing;
    }
}

void LayoutBox::layoutWithGrid(int rows, int columns, float columnSpacing, float rowSpacing) {
    const std::vector<engine::Node*>& children = getChildren();
    if (children.empty() || rows <= 0 || columns <= 0) return;
    // The first child's size serves for every cell, so a larger child may overlap its neighbours.
    const engine::Size cell = children.front()->getContentSize();
    const float width = cell.width * static_cast<float>(columns) + columnSpacing * static_cast<float>(columns - 1);
    const float height = cell.height * static_cast<float>(rows) + rowSpacing * static_cast<float>(rows - 1);
    setContentSize(engine::Size(width, height));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // Filled row by row: with 3 columns, index 4 is row 1, column 1. Children past rows x
            // columns keep their positions.
            const size_t index = static_cast<size_t>(i) * static_cast<size_t>(columns) + static_cast<size_t>(j);
            if (index >= children.size()) return;
            children[index]->setPosition(-width / 2 + static_cast<float>(j) * (cell.width + columnSpacing) + cell.width / 2,
                                         height / 2 - static_cast<float>(i) * (cell.height + rowSpacing) - cell.height / 2);
        }
    }
}

void LayoutBox::setOpacity(uint8_t opacity) {
    engine::RgbaNode::setOpacity(opacity);
    for (engine::Node* child : getChildren()) {
        if (auto* tinted = dynamic_cast<engine::Tintable*>(child)) tinted->setOpacity(opacity);
    }
}

}  // namespace ui
