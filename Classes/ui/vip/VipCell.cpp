/*
 * Draws a table row as background, VIP text and level number, and lets the table reuse it for
 * another index. Both creation and reuse pass through setLevelIndex, which clears the selection,
 * so the caller has to set the selection afterwards.
 */
#include "ui/vip/VipCell.h"

#include <string>

#include "engine/CharMapLabel.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"

namespace ui::vip {

namespace {

constexpr const char* kNormal = "ui/vip/vip_level_cell_bg_n.png";
constexpr const char* kSelected = "ui/vip/vip_level_cell_bg_p.png";

}  // namespace

VipCell* VipCell::create(unsigned index) {
    auto* cell = new VipCell();
    if (!cell->initWithIndex(index)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool VipCell::initWithIndex(unsigned index) {
    if (!engine::TableCell::init()) return false;
    background = FrameSprite::create(kNormal);
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    const engine::Size size = background->getContentSize();
    engine::Sprite* vipText = FrameSprite::create("ui/vip/vip_txt.png");
    vipText->setPosition(size.width / 2 - 18, size.height / 2);
    addChild(vipText);
    levelLabel = DigitLabel::create("1", "ui/chars/week_level_number.png", 16, 18, '0');
    levelLabel->setPosition(vipText->getPositionX() + 30, size.height / 2 - 10);
    addChild(levelLabel);
    setLevelIndex(index);
    return true;
}

void VipCell::setLevelIndex(unsigned index) {
    setIndex(index);
    // Indices count from 0 and levels from 1, so index 4 shows 5.
    levelLabel->setText(std::to_string(index + 1));
    setSelected(false);
}

void VipCell::setSelected(bool value) {
    selected = value;
    // If the frame is not in the cache the background keeps its picture, while isSelected already
    // gives the new state.
    if (engine::SpriteFrame* frame = engine::FrameCache::getInstance()->frameByName(value ? kSelected : kNormal))
        background->setFrame(frame);
}

}  // namespace ui::vip
