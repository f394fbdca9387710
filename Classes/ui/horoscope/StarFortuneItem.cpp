/*
 * Builds a star cell from a button, two labels and two marks, and lets its owner set them one
 * property at a time. init must succeed before the setters are used, since most of them reach
 * straight into the children it creates. The picture comes separately: initWithEffect asks
 * starAnimation for a looping animation and puts it on the button. The cell keeps copies of its
 * level, name, quality and flags for the getters, and knows nothing of the bag or the area that
 * holds it.
 */
#include "ui/horoscope/StarFortuneItem.h"

#include <algorithm>
#include <cctype>

#include "GameUtils.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/horoscope/HoroscopeUtils.h"

namespace ui::horoscope {

namespace {

constexpr float kFontSize = 17;
// Seconds for each animation delay unit: ten frames of one unit each play in one second.
constexpr float kFrameDelay = 0.1f;

// Names reach file paths: letters, digits and underscores only.
bool isPlainName(const std::string& name) {
    // An empty name fails too, as all_of alone would accept it. Taking unsigned char keeps isalnum
    // defined for bytes above 127, which a plain char may hold as negative values.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_';
    });
}

}  // namespace

StarFortuneItem* StarFortuneItem::create() {
    auto* item = new StarFortuneItem();
    if (!item->init()) {
        // The item is not yet in the autorelease pool here, so it is deleted directly. On success
        // the caller has to add it to a parent to keep it.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool StarFortuneItem::init() {
    if (!engine::Node::init()) return false;
    setContentSize(engine::Size(kSide, kSide));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    button = Button::create();
    button->setContentSize(engine::Size(kSide, kSide));
    button->setPosition(engine::Point(26, 26));
    // The button takes no presses until the owner calls setButtonEnable(true).
    button->setEnabled(false);
    addChild(button);
    nameLabel = engine::Label::create("", "HelveticaNeue", kFontSize);
    nameLabel->setPosition(engine::Point(kSide, 20));
    addChild(nameLabel);
    levelLabel = engine::Label::create("", "HelveticaNeue", kFontSize);
    levelLabel->setPosition(engine::Point(kSide, 20));
    levelLabel->setVisible(false);
    addChild(levelLabel);
    lockMark = engine::Sprite::create("ui/horoscope/star_lock.png");
    // An empty sprite stands in when the image cannot be loaded, so setLock can use lockMark
    // without a null check. closedMark below gets the same treatment for setOpen.
    if (!lockMark) lockMark = engine::Sprite::create();
    lockMark->setPosition(engine::Point(75, 75));
    lockMark->setVisible(false);
    addChild(lockMark);
    closedMark = engine::Sprite::create("ui/horoscope/star_bag_lock.png");
    if (!closedMark) closedMark = engine::Sprite::create();
    closedMark->setPosition(engine::Point(kSide, kSide));
    closedMark->setVisible(false);
    addChild(closedMark);
    return true;
}

void StarFortuneItem::setButtonEnable(bool enabled) {
    if (button) button->setEnabled(enabled);
}

void StarFortuneItem::setQualityType(entities::HoroscopeQualityType value) {
    quality = value;
    const engine::Rgb colour = HoroscopeUtils::getColorByQualityType(value);
    nameLabel->setColor(colour);
    levelLabel->setColor(colour);
}

void StarFortuneItem::setLevel(std::uint16_t value) {
    level = value;
    levelLabel->setText(GameUtils::formatLocalized("horoscope_level_content", "d", static_cast<int>(value)));
}

void StarFortuneItem::setOpen(bool value) {
    open = value ? 1 : 0;
    nameLabel->setVisible(value);
    levelLabel->setVisible(value);
    button->setVisible(value);
    closedMark->setVisible(!value);
    setVisible(!value);
}

void StarFortuneItem::setLock(bool value) {
    locked = value ? 1 : 0;
    lockMark->setVisible(value);
}

void StarFortuneItem::setNamePos(const engine::Point& position) { nameLabel->setPosition(position); }

void StarFortuneItem::setName(const std::string& text) {
    name = text;
    nameLabel->setText(text);
}

engine::Animation* StarFortuneItem::starAnimation(const std::string& iconName) {
    if (!isPlainName(iconName)) {
        engine::log("star icon name is not plain: \"%s\"", iconName.c_str());
        return nullptr;
    }
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // The file must be loaded before the lookup, and its animation must be named by the path
    // without the extension: for an icon "abc" the name is "effect/zx/abc".
    cache->addAnimationFile("effect/zx/" + iconName + ".animate.plist");
    engine::Animation* animation = cache->animationByName("effect/zx/" + iconName);
    if (!animation) {
        engine::log("star animation missing: effect/zx/%s", iconName.c_str());
        return nullptr;
    }
    // Set before initWithEffect builds its Animate, which takes its timing from the animation.
    animation->setDelayPerUnit(kFrameDelay);
    return animation;
}

bool StarFortuneItem::initWithEffect(const std::string& iconName) {
    engine::Animation* animation = starAnimation(iconName);
    // On failure the button keeps the image it already had.
    if (!animation) return false;
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    button->setNormalImage(sprite);
    return true;
}

}  // namespace ui::horoscope
