/*
 * Builds the parts of an equipment panel as free functions that add nodes to the panel they are
 * given and hand back the pointers the caller needs later. The background comes first, because
 * that call adds the sprite sheets and gives the panel its size. The head labels start empty and
 * get their texts from showHead, which can be called again whenever the player's data changes. The
 * slot array and SlotPlaces run in parallel, so an index means the same slot in both.
 */
#include "ui/bag/EquipmentParts.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/PlayerPublicInfo.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/TipText.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/vip/VipTag.h"
#include "ui/vip/VipWindow.h"

namespace ui::bag {

namespace {

struct SlotPlace {
    entities::EquipPositionType position;
    const char* background;
    float x;
    float y;
};

// Two columns, at x -126 and 217, with rows 85 apart from 204 downwards. The table needs as many
// rows as EquipSlots has elements, since addEquipSlots and slotAt index it up to slots.size().
const SlotPlace SlotPlaces[] = {
    {entities::EQUIP_POSITION_HEAD, "ui/bag/slot_head.png", -126, 204},
    {entities::EQUIP_POSITION_NECKLACE, "ui/bag/slot_necklace.png", -126, 119},
    {entities::EQUIP_POSITION_CLOTH, "ui/bag/slot_cloth.png", -126, 34},
    {entities::EQUIP_POSITION_WEAPON, "ui/bag/slot_weapon.png", -126, -51},
    {entities::EQUIP_POSITION_MEDAL, "ui/bag/slot_medal.png", -126, -136},
    {entities::EQUIP_POSITION_RING_1, "ui/bag/slot_ring.png", 217, 204},
    {entities::EQUIP_POSITION_RING_2, "ui/bag/slot_ring.png", 217, 119},
    {entities::EQUIP_POSITION_JEWELRY_1, "ui/bag/slot_jewelry.png", 217, 34},
    {entities::EQUIP_POSITION_JEWELRY_2, "ui/bag/slot_jewelry.png", 217, -51},
};
constexpr float HeadY = 217;

// A left anchored label keeps its left edge at the given point and grows to the right, so a longer
// text does not run back over the caption before it.
engine::Label* addBoldLabel(engine::Node& panel, float size, const engine::Point& at, bool leftAnchored) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue-Bold", size);
    if (leftAnchored) label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(at);
    panel.addChild(label);
    return label;
}

engine::Sprite* addCaption(engine::Node& panel, const char* name, const engine::Point& at) {
    engine::Sprite* caption = bagSprite(name);
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    caption->setPosition(at);
    panel.addChild(caption);
    return caption;
}

// Holds only for a left anchored node, whose x is its left edge: a caption at -180 that is 30
// wide, with a gap of 12, gives -138.
float rightEdge(const engine::Node* node, float gap) {
    return node->getPositionX() + node->getContentSize().width + gap;
}

void onDress(engine::Object*) {
    playClickSound();
    TipText::showStandard(GameUtils::getLocalizedString("function_uncomplete"));
}

}  // namespace

void addEquipmentBackground(engine::Node& panel) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_STAMP);
    engine::Sprite* background = bagSprite("ui/bag/bg_equipment.png");
    panel.addChild(background);
    panel.setContentSize(background->getContentSize());
}

EquipmentHead addEquipmentHead(engine::Node& panel) {
    EquipmentHead head;
    engine::Sprite* levelCaption = addCaption(panel, "ui/bag/txt_lv.png", {-180, HeadY});
    head.level = addBoldLabel(panel, 18, {rightEdge(levelCaption, 12), HeadY}, true);
    head.nickname = addBoldLabel(panel, 20, {0, HeadY}, false);
    head.guildSprite = addCaption(panel, "ui/bag/txt_guild.png", {60, HeadY});
    // The place comes from the caption's width once, here; showHead changes the text but not the
    // position.
    head.guild = addBoldLabel(panel, 16, {rightEdge(head.guildSprite, 7), HeadY}, true);
    head.vipTag = vip::VipTag::create();
    head.vipTag->setPosition(70, 162);
    head.vipTag->setClickHandler(shared::function<void()>(shared::bind(&openVipWindow)));
    panel.addChild(head.vipTag);
    return head;
}

EquipSlots addEquipSlots(engine::Node& panel, const std::function<ClickableNode::Handler()>& makeHandler) {
    EquipSlots slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ItemSlot* slot = ItemSlot::create();
        // Set before displayEmpty, which draws the frame of this name. displayItem draws it too,
        // so the slot's own art stays behind a worn item.
        slot->emptyFrameName = SlotPlaces[i].background;
        slot->displayEmpty();
        slot->setPosition(SlotPlaces[i].x, SlotPlaces[i].y);
        slot->setTouchPriority(-128);
        slot->setClickHandler(makeHandler());
        panel.addChild(slot);
        slots[i] = slot;
    }
    return slots;
}

engine::CharMapLabel* addScoreBar(engine::Node& panel, float y) {
    engine::Sprite* bar = bagSprite("ui/bag/score_bg1.png");
    bar->setPosition(0, y);
    panel.addChild(bar);
    engine::CharMapLabel* label = DigitLabel::create("0", "ui/chars/bag_score_num.png", 18, 24, '0');
    // Left anchored so that the first digit stays put while the score gains digits.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(15, y - 8);
    panel.addChild(label);
    return label;
}

void addDressButton(engine::Node& panel) {
    Button* dress = Button::create(bagSprite("ui/bag/dress_n.png"), bagSprite("ui/bag/dress_p.png"),
                                   Button::Handler(shared::bind(&onDress)));
    dress->setPosition(175, -179);
    dress->setTouchPriority(-128);
    dress->setVisible(false);
    panel.addChild(dress);
}

// guildShown switches only the caption; the guild label takes guildName either way.
void showHead(const EquipmentHead& head, const entities::PlayerPublicInfo& info, bool guildShown) {
    head.level->setText(unsignedText(info.level));
    head.nickname->setText(info.nickname);
    head.guild->setText(info.guildName);
    head.guildSprite->setVisible(guildShown);
    head.vipTag->setLevel(info.vipLevel, info.vipActive, true);
}

ItemSlot* slotAt(const EquipSlots& slots, entities::EquipPositionType position) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Matches the position instead of indexing by its number, because the slots follow the
        // order of the table: the medal is found in row 4, which gives slots[4].
        if (SlotPlaces[i].position == position) return slots[i];
    }
    return nullptr;
}

void openVipWindow() { vip::VipWindow::open(); }

}  // namespace ui::bag
