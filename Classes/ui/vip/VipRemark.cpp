/*
 * Shows a table of levels beside the texts that explain the chosen one. A touch in the table
 * updates selectedIndex, and showLevel then rebuilds the header number and the text block. Rows
 * scrolled in later get their highlight from the same index in cellAt. The owner switches the
 * table's touch through setTouchRegistered.
 */
#include "ui/vip/VipRemark.h"

#include <string>

#include "GameUtils.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/ScrollBar.h"
#include "ui/vip/VipCell.h"

namespace ui::vip {

namespace {

const engine::Size kTableSize(265, 290);
const engine::Size kRowSize(265, 48);

}  // namespace

VipRemark* VipRemark::create() { return engine::createAutoreleased<VipRemark>(); }

// Says how many localized texts a level has, and must match the numbered vip_level_txt keys; an
// unlisted level gets 0 and so an empty text block.
unsigned VipRemark::lineCount(unsigned level) {
    switch (level) {
        case 1: return 5;
        case 3:
        case 4: return 7;
        case 2:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: return 6;
        default: return 0;
    }
}

bool VipRemark::init() {
    if (!engine::Node::init()) return false;
    engine::Sprite* bottom = FrameSprite::create("ui/vip/vip_bottom_bg.png");
    bottom->setPositionY(-60);
    addChild(bottom);
    engine::Label* remark = engine::Label::create(GameUtils::getLocalizedString("vip_remark_txt"), "HelveticaNeue", 20,
                                                  engine::Size(840, 105), engine::TextHAlignment::Left);
    remark->setPositionY(100);
    addChild(remark);
    table = engine::TableView::create(this, kTableSize);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table->setDelegate(this);
    table->setAnchorPoint(engine::Point(0, 0.5f));
    table->setPosition(-440, -280);
    addChild(table);
    ScrollBar* bar = ScrollBar::createAssociative(table);
    if (bar) {
        bar->setPositionX(-180);
        addChild(bar);
    }
    table->reloadData();
    engine::Sprite* icon = FrameSprite::create("ui/vip/vip_item_icon.png");
    icon->setPosition(-100, -20);
    addChild(icon);
    engine::Sprite* vipText = FrameSprite::create("ui/vip/vip_txt.png");
    vipText->setAnchorPoint(engine::Point(0, 0.5f));
    vipText->setPosition(icon->getBoundingBox().maxX() + 15, -20);
    addChild(vipText);
    headerLevel = DigitLabel::create("1", "ui/chars/week_level_number.png", 16, 18, '0');
    headerLevel->setPosition(vipText->getBoundingBox().maxX() + 23, -30);
    addChild(headerLevel);
    content = engine::Node::create();
    content->setContentSize(engine::Size(200, 300));
    // The top left anchor keeps the block's upper edge 20 below the icon, so a longer text grows
    // downwards.
    content->setAnchorPoint(engine::Point(0, 1));
    content->setPosition(icon->getPositionX(), icon->getBoundingBox().minY() - 20);
    addChild(content);
    // Needs headerLevel and content, so it runs after both exist.
    showLevel(1);
    return true;
}

void VipRemark::setTouchRegistered(bool registered) {
    table->setTouchPriority(-128);
    table->setTouchEnabled(registered);
}

unsigned VipRemark::cellCount(engine::TableView*) { return kLevels; }

engine::Size VipRemark::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* VipRemark::cellAt(engine::TableView* view, unsigned index) {
    // A null result means there is no row to reuse. The cast holds because this method supplies
    // only VipCell rows.
    auto* cell = static_cast<VipCell*>(view->dequeueCell());
    if (cell) {
        cell->setLevelIndex(index);
    } else {
        cell = VipCell::create(index);
    }
    // Comes after setLevelIndex, which has just cleared the mark a reused row carried.
    if (cell) cell->setSelected(index == selectedIndex);
    return cell;
}

void VipRemark::cellTouched(engine::TableView* view, engine::TableCell* touched) {
    for (unsigned i = 0; i < kLevels; ++i) {
        // Rows out of view give null here and need no change, since cellAt marks them afresh when
        // they return.
        if (auto* cell = static_cast<VipCell*>(view->visibleCellAt(i))) cell->setSelected(false);
    }
    selectedIndex = touched->getIndex();
    static_cast<VipCell*>(touched)->setSelected(true);
    showLevel(selectedIndex + 1);
}

void VipRemark::showLevel(unsigned level) {
    shownLevel = level;
    content->removeAllChildren();
    headerLevel->setText(std::to_string(level));
    const unsigned lines = lineCount(level);
    for (unsigned i = 1; i <= lines; ++i) {
        const std::string key = "vip_level_txt" + std::to_string(level) + "_" + std::to_string(i);
        engine::Label* line = engine::Label::create(GameUtils::getLocalizedString(key.c_str()), "HelveticaNeue", 20);
        line->setColor(engine::Rgb{255, 255, 0});
        line->setAnchorPoint(engine::Point(0, 0.5f));
        // Lines step down 25 inside a block of 30 per line: five lines give a height of 150 and
        // positions 125, 100, 75, 50 and 25.
        line->setPosition(0, float(lines * 30) - 25.0f * float(i));
        content->addChild(line);
    }
    content->setContentSize(engine::Size(200, float(lines * 30)));
}

}  // namespace ui::vip
