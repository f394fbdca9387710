/*
 * Shows an item's price as one or two right-aligned rows, each a number with its icon to the
 * right. create builds an autoreleased node whose init makes all four children; setPrices must
 * then fill them, since until it runs they have no layout. It writes the texts first, because the
 * node's size and each child's place are worked out from the measured labels.
 */
#include "ui/mysteryShop/PriceDescribe.h"

#include <algorithm>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"

namespace ui::mysteryShop {

namespace {

// The anchor on the right edge makes a longer number grow to the left, so its gap to the icon
// stays the same.
engine::Label* rightAligned() {
    engine::Label* label = engine::Label::create("0", "HelveticaNeue", 18);
    label->setAnchorPoint(engine::Point(1, 0.5f));
    return label;
}

}  // namespace

PriceDescribe* PriceDescribe::create() { return engine::createAutoreleased<PriceDescribe>(); }

bool PriceDescribe::init() {
    if (!engine::Node::init()) return false;
    diamondIcon = FrameSprite::create("ui/common/icon_diamond_n.png");
    scoreIcon = FrameSprite::create("ui/mysteryShop/lb_integral.png");
    diamondLabel = rightAligned();
    scoreLabel = rightAligned();
    for (engine::Node* node : {static_cast<engine::Node*>(diamondIcon), static_cast<engine::Node*>(scoreIcon),
                               static_cast<engine::Node*>(diamondLabel), static_cast<engine::Node*>(scoreLabel)})
        addChild(node);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    return true;
}

// Row height comes from the diamond row and serves for both rows. With a row height of 24 and a
// score, the node is 48 high, diamonds sit at y 36 and the score at y 12; with score 0 it is 24
// high and diamonds sit at y 12.
void PriceDescribe::setPrices(std::uint32_t diamonds, std::uint32_t score) {
    diamondLabel->setText(std::to_string(diamonds));
    scoreLabel->setText(score > 0 ? std::to_string(score) : std::string("0"));
    scoreLabel->setVisible(score > 0);
    scoreIcon->setVisible(score > 0);
    const float rowHeight = std::max(diamondIcon->getContentSize().height, diamondLabel->getContentSize().height);
    // The wider row sets the width; a hidden score row counts as 0.
    const float width = std::max(diamondLabel->getContentSize().width + 5 + diamondIcon->getContentSize().width,
                                 score > 0 ? scoreLabel->getContentSize().width + 1 + scoreIcon->getContentSize().width : 0);
    const float height = score > 0 ? rowHeight * 2 : rowHeight;
    setContentSize(engine::Size(width, height));
    const float top = height - rowHeight / 2;
    diamondIcon->setPosition(width - diamondIcon->getContentSize().width / 2, top);
    diamondLabel->setPosition(width - diamondIcon->getContentSize().width - 5, top);
    scoreIcon->setPosition(width - scoreIcon->getContentSize().width / 2, rowHeight / 2);
    scoreLabel->setPosition(width - scoreIcon->getContentSize().width - 1, rowHeight / 2);
}

}  // namespace ui::mysteryShop
