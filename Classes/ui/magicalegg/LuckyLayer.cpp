/*
 * Lists the egg service's lucky records as a column of two-line entries. update rebuilds the whole
 * column: it drops the old box, makes a node per record, stacks them and takes the box's size as
 * its own. Within a line the second text starts after the measured end of the first, so captions
 * can vary in length with the language.
 */
#include "ui/magicalegg/LuckyLayer.h"

#include "GameUtils.h"
#include "dal/MagicalEgg.h"
#include "engine/Label.h"
#include "entities/ItemTpl.h"
#include "ui/LayoutBox.h"
#include "ui/SpriteLoad.h"

namespace ui::magicalegg {

namespace {

constexpr float kWidth = 215;
constexpr engine::Rgb kWhite{255, 255, 255};
constexpr engine::Rgb kNameColour{255, 251, 154};

engine::Label* addLine(engine::Node* parent, const std::string& text, const engine::Rgb& colour, float x, float y) {
    engine::Label* label = leftLabel(text, "HelveticaNeue-Bold", 18, colour);
    label->setPosition(engine::Point(x, y));
    parent->addChild(label);
    return label;
}

// Assumes a label anchored at its left edge.
float rightOf(const engine::Label* label) { return label->getPositionX() + label->getContentSize().width; }

}  // namespace

LuckyLayer* LuckyLayer::create() { return engine::createAutoreleased<LuckyLayer>(); }

LuckyLayer::~LuckyLayer() = default;

bool LuckyLayer::init() { return engine::Layer::init(); }

engine::Node* LuckyLayer::getItem(const entities::MagicalEggLucky& record) {
    engine::Node* node = engine::Node::create();
    const float top = 14;
    engine::Label* who = addLine(node, GameUtils::getLocalizedString("magicalegg.congratulation.txt"), kWhite, 0, top);
    addLine(node, record.name, kNameColour, rightOf(who) + 10, top);
    engine::Label* got = addLine(node, GameUtils::getLocalizedString("magicalegg.get.txt"), kWhite, 0, 0);
    // A record without a template keeps its caption but names no item.
    if (record.tpl) {
        const std::string what = GameUtils::formatLocalized("%s X %u", "su", record.tpl->name.c_str(), record.count);
        addLine(node, what, GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(record.tpl->quality)),
                rightOf(got) + 5, 0);
    }
    // The width is fixed and does not follow the text; the height is the upper line's offset plus
    // one label's height.
    node->setContentSize(engine::Size(kWidth, top + got->getContentSize().height));
    return node;
}

void LuckyLayer::update() {
    if (box) box->removeFromParent();
    box = LayoutBox::create();
    for (const entities::MagicalEggLucky& record : dal::gMagicalEgg->lucky) box->addChild(getItem(record));
    box->layoutVertically(10);
    // Needs the layout above, which settles the height. A box 100 high goes to y = 62; placed by
    // its centre, its lower edge stays 12 above the origin whatever the number of records.
    box->setPosition(engine::Point(0, box->getContentSize().height / 2 + 12));
    addChild(box);
    setContentSize(box->getContentSize());
}

}  // namespace ui::magicalegg
