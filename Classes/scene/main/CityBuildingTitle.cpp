/*
 * Lays out a name plate in a row around the node's origin: an "Lvl" label, a digit label and the
 * title over a background sprite. The factory builds the children once, and setLevel then switches
 * between the full row and the title alone, moving the title each time to fit the number's width.
 */
#include "scene/main/CityBuildingTitle.h"

#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/DigitLabel.h"

namespace scene::main {

namespace {
constexpr engine::Rgb kTitleColour{250, 206, 0};
constexpr float kTitleGap = 15;
}  // namespace

CityBuildingTitle* CityBuildingTitle::create(const std::string& title, std::int16_t level) {
    auto* node = new CityBuildingTitle();
    if (!node->initWithTitleAndLevel(title, level)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CityBuildingTitle::initWithTitleAndLevel(const std::string& title, std::int16_t value) {
    if (!engine::Node::init()) return false;
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    background = engine::Sprite::create("scene/main/building/title_bg.png");
    levelNumber = ui::DigitLabel::create("1", "ui/chars/building_level_num.png", 14, 18, '0');
    if (!background) return false;
    addChild(background);
    lvlLabel = engine::Label::create("Lvl ", "HelveticaNeue-Bold", 24);
    lvlLabel->setColor(kTitleColour);
    lvlLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // Places the label 40 units in from the left edge of a background centred on the origin: a 200
    // wide plate gives 40 - 100 = -60.
    lvlLabel->setPositionX(40 - background->getContentSize().width / 2);
    addChild(lvlLabel);
    levelNumber->setScale(1.3f);
    levelNumber->setAnchorPoint(engine::Point(0, 0.5f));
    levelNumber->setPositionX(lvlLabel->getPositionX() + lvlLabel->getContentSize().width);
    addChild(levelNumber);
    titleLabel = engine::Label::create(title, "HelveticaNeue-Bold", 24);
    titleLabel->setColor(kTitleColour);
    titleLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(titleLabel);
    // Comes last because setLevel uses both labels and the digits, and measures the title.
    setLevel(value);
    return true;
}

void CityBuildingTitle::setLevel(std::int16_t value) {
    level = value;
    bool shown = value != kNoLevel;
    levelNumber->setVisible(shown);
    lvlLabel->setVisible(shown);
    if (!shown) {
        titleLabel->setPositionX(0);
        return;
    }
    levelNumber->setText(std::to_string(value));
    float numberWidth = levelNumber->getContentSize().width * levelNumber->getScaleX();
    // The title is anchored at its middle, so half its width is added to keep the gap at its left
    // edge. With the number at -20 and 26 wide, a 100 wide title goes to -20 + 26 + 50 + 15 = 71
    // and starts at 21.
    titleLabel->setPositionX(levelNumber->getPositionX() + numberWidth + titleLabel->getContentSize().width / 2 +
                             kTitleGap);
}

}  // namespace scene::main
