/*
 * Builds a badge from a two-picture button with a digit label on top, and swaps the pictures
 * between colour and grey as the level state changes. A click goes from the button through onClick
 * to the handler the owner set. init has to succeed before the other methods run, since they work
 * on the button and label it makes.
 */
#include "ui/vip/VipTag.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/CharMapLabel.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/bag/BagArt.h"

namespace ui::vip {

namespace {

constexpr const char* NormalFrame = "ui/common/vip_tag_n.png";
constexpr const char* SelectedFrame = "ui/common/vip_tag_p.png";
const engine::Point DigitsPlace(25, -14);
constexpr float ClickRegionFactor = 1.2f;

engine::Sprite* picture(const char* name, bool grey) {
    engine::Sprite* sprite = bag::bagSprite(name);
    return grey ? GameUtils::spriteBecomeGray(sprite) : sprite;
}

}  // namespace

VipTag* VipTag::create() { return engine::createAutoreleased<VipTag>(); }

bool VipTag::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    button = Button::create(picture(NormalFrame, false), picture(SelectedFrame, false),
                            Button::Handler(shared::bind(&VipTag::onClick, this)));
    levelLabel = DigitLabel::create("0", "ui/chars/vip_level_num.png", 23, 22, '0');
    if (!button) {
        engine::log("vip badge: its pictures are missing");
        return false;
    }
    button->setClickRegionFactor(ClickRegionFactor, DIRECTION_CENTER);
    addChild(button);
    levelLabel->setPosition(DigitsPlace);
    addChild(levelLabel);
    setContentSize(button->getContentSize());
    return true;
}

void VipTag::setLevel(std::uint16_t level, bool showLevel, bool grayWhenHidden) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    levelLabel->setText(bag::unsignedText(level));
    levelLabel->setVisible(showLevel);
    const bool grey = !showLevel && grayWhenHidden;
    // gray tells which pictures the button holds now, so they are rebuilt only on a change. It
    // starts false, which matches the coloured pictures from init; setLevel(3, false, true) turns
    // them grey, and a second such call stops here.
    if (grey == gray) return;
    gray = grey;
    button->setNormalImage(picture(NormalFrame, grey));
    button->setSelectedImage(picture(SelectedFrame, grey));
}

void VipTag::setClickHandler(const shared::function<void()>& handler) { clickHandler = handler; }

void VipTag::setClickRegionFactor(float factor, DirectionType direction) {
    button->setClickRegionFactor(factor, direction);
}

void VipTag::onClick(engine::Object*) {
    // The handler may be unset; the click sound plays either way.
    if (clickHandler) clickHandler();
    playClickSound();
}

}  // namespace ui::vip
