/*
 * Builds one cell of the technology grid and opens the upgrade box when it is touched. The cell
 * stores its state in tags: its own tag is the technology, and the level label's tag is the level.
 * setLevel writes the level and refreshes icon, number and effect; onIconClick reads both tags
 * back to decide between the upgrade box and the maximum-level tip. The technology tag must be set
 * before the first setLevel.
 */
#include "ui/tech/TechItem.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/CharMapLabel.h"
#include "engine/FrameCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/BuildingTpl.h"
#include "ui/Button.h"
#include "ui/DigitLabel.h"
#include "ui/TipText.h"
#include "ui/tech/TechIcons.h"
#include "ui/tech/UpgradeBox.h"

namespace ui::tech {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";

}  // namespace

// Construction can fail, so the item is deleted directly in that case and handed to the
// autorelease pool only once it is complete. The caller must add it to a parent or retain it to
// keep it.
TechItem* TechItem::create(entities::TechnologyType type, std::uint16_t level) {
    auto* item = new TechItem();
    if (!item->initWithTypeAndLevel(type, level)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool TechItem::initWithTypeAndLevel(entities::TechnologyType type, std::uint16_t level) {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_TECH);
    engine::Sprite* face = engine::Sprite::createWithFrameName("ui/tech/item_bg.png");
    engine::Sprite* slot = engine::Sprite::createWithFrameName("ui/common/slot_bg.png");
    levelLabel = DigitLabel::create("0", "ui/chars/tech_level_num.png", 11, 14, '0');
    // The cell can't do without these two frames, so a missing one fails the creation; the level
    // plate further down is optional.
    if (!face || !slot) return false;
    button = Button::create(face, nullptr, shared::bind(&TechItem::onIconClick, this));
    const engine::Size size = button->getContentSize();
    setContentSize(size);
    setAnchorPoint(engine::Point(0.5f, 0.5f));  // the grid places cell centres
    button->setPosition(size.width / 2, size.height / 2);
    addChild(button);
    slot->setAnchorPoint(engine::Point(0, 0.5f));
    slot->setPosition(10, size.height / 2);
    addChild(slot);
    const engine::Size slotSize = slot->getContentSize();
    icon = engine::Sprite::create();
    icon->setPosition(slotSize.width / 2, slotSize.height / 2);
    slot->addChild(icon);
    if (engine::Sprite* plate = engine::Sprite::createWithFrameName("ui/tech/level_bg.png")) {
        plate->setAnchorPoint(engine::Point(1, 0));
        plate->setPosition(slotSize.width, 0);
        slot->addChild(plate);
        levelLabel->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(levelLabel);
    } else {
        // Without the plate the number hangs directly on the slot, so setLevel and onIconClick
        // still have a label to work with.
        slot->addChild(levelLabel);
    }
    levelLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    nameLabel = engine::Label::create(entities::getNameFromEnum(type), kBold, 17, engine::Size(115, 0),
                                      engine::TextHAlignment::Left);
    nameLabel->setColor(engine::Rgb{207, 157, 98});
    nameLabel->setAnchorPoint(engine::Point(0, 1));
    nameLabel->setPosition(size.width / 2 - 10, 82);
    addChild(nameLabel);
    effectLabel = engine::Label::create("+0", kBold, 17);
    effectLabel->setColor(engine::Rgb{142, 230, 1});
    effectLabel->setAnchorPoint(engine::Point(0, 1));
    effectLabel->setPosition(size.width / 2 - 10, 35);
    addChild(effectLabel);
    // Has to come before setLevel, which reads the technology from this tag. The window also finds
    // the cell in its grid by it.
    setTag(static_cast<int>(type));
    setLevel(level);
    return true;
}

void TechItem::setLevel(std::uint16_t level) {
    // Stored even if no row exists for the level, so a touch works from the level last set and not
    // from the printed text.
    levelLabel->setTag(level);
    const auto type = static_cast<entities::TechnologyType>(getTag());
    const std::string iconName = techIcon(type, level > 0);
    if (!iconName.empty()) {
        // A frame missing from the cache leaves the previous icon in place.
        if (engine::SpriteFrame* frame = engine::FrameCache::getInstance()->frameByName(iconName))
            icon->setFrame(frame);
    }
    const entities::TechnologyTpl* row = techRow(type, level);
    // With no row for this level, the number and effect keep their earlier texts.
    if (!row) return;
    levelLabel->setText(std::to_string(row->level));
    effectLabel->setText(techEffect(type, row->value));
}

void TechItem::onIconClick(engine::Object*) {
    const auto type = static_cast<entities::TechnologyType>(getTag());
    const auto level = static_cast<std::uint16_t>(levelLabel->getTag());
    // The next level's row decides whether an upgrade exists. The sum is wider than 16 bits, so
    // 65535 becomes 65536, which techRow answers with null, instead of wrapping to 0.
    if (techRow(type, level + 1u)) {
        UpgradeBox::open(type, level);
    } else {
        TipText::showStandard(GameUtils::getLocalizedString("tech_max_level"));
    }
}

}  // namespace ui::tech
