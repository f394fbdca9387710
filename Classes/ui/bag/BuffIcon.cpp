/*
 * Draws one buff as an icon of fixed size with its minutes below, and opens a detail bubble on a
 * click. iconFor() picks the file: types 1 to 5 have five pictures each, chosen by the value, and
 * types 10 and 11 have files of their own. The icon keeps a copy of the buff, from which both
 * updateTime() and the bubble are fed.
 */
#include "ui/bag/BuffIcon.h"

#include <cstdio>

#include "dal/Buff.h"
#include "engine/CharMapLabel.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/DigitLabel.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/BuffTipInfo.h"

namespace ui::bag {

namespace {

constexpr float IconSize = 38;

// The family's step for a value: the first bound it does not pass, 5 above them all.
int stepOf(std::int32_t value, const std::int32_t (&bounds)[4]) {
    // Bounds are inclusive. With 20, 40, 70, 100 a value of 40 gives step 2, 41 gives step 3 and
    // 101 gives step 5.
    for (int i = 0; i < 4; ++i) {
        if (value <= bounds[i]) return i + 1;
    }
    return 5;
}

// The step is padded to two digits: family 1 with step 3 gives "items/icon2030103.png".
std::string familyIcon(int family, int step) {
    char name[40];
    std::snprintf(name, sizeof name, "items/icon2030%d%02d.png", family, step);
    return name;
}

}  // namespace

BuffIcon* BuffIcon::createWithBuffInfo(const entities::BuffInfo& info) {
    auto* icon = new BuffIcon();
    if (!icon->initWithBuffInfo(info)) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

BuffIcon::~BuffIcon() = default;

std::string BuffIcon::iconFor(std::uint8_t type, std::int32_t value) {
    static constexpr std::int32_t Common[4] = {20, 40, 70, 100};
    // Type 4 climbs twice as fast as the others: a value of 40 is step 4 here but step 2 under
    // Common.
    static constexpr std::int32_t Command[4] = {10, 20, 35, 50};
    switch (type) {
        case 1:
        case 2:
        case 3:
        case 5:
            return familyIcon(type, stepOf(value, Common));
        case 4:
            return familyIcon(type, stepOf(value, Command));
        case 10:
            return value <= 100 ? "items/icon2010301.png" : "items/icon2010302.png";
        case 11:
            return "items/icon2010201.png";
        default:
            return "";
    }
}

bool BuffIcon::initWithBuffInfo(const entities::BuffInfo& info) {
    if (!engine::Node::init()) return false;
    buff = info;
    setContentSize(engine::Size(IconSize, IconSize));
    const std::string file = iconFor(info.type, info.value);
    // A type without a file gets no button and so no click, but its minutes are still shown.
    if (!file.empty()) {
        iconButton = Button::create(bagSprite(file), nullptr, Button::Handler(shared::bind(&BuffIcon::onClick, this)));
        const float width = iconButton->getContentSize().width;
        // The guard avoids a division by zero for a picture without width. The scale is uniform,
        // so the height follows the width.
        if (width > 0) iconButton->setScale(IconSize / width);
        addChild(iconButton);
    }
    minutesLabel = DigitLabel::create("0", "ui/chars/main_number.png", 12, 18, '0');
    minutesLabel->setAnchorPoint(engine::Point(1, 0));
    minutesLabel->setPosition(19, -19);
    addChild(minutesLabel);
    updateTime(engine::Clock::nowSeconds());
    return true;
}

void BuffIcon::updateTime(std::int64_t now) {
    const std::uint32_t left = dal::gBuff->getRemainSeconds(buff.seconds, now);
    // Rounds up to whole minutes, so 0 appears only when no time is left: 61 seconds show 2, 60
    // show 1, and 1 still shows 1.
    minutesLabel->setText(unsignedText((left + 59) / 60));
}

void BuffIcon::onClick(engine::Object*) {
    TipInfo::show(iconButton, BuffTipInfo::createWithBuffInfo(buff), true, true);
}

}  // namespace ui::bag
