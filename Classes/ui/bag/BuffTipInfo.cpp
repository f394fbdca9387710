/*
 * Shows two lines for a buff: what it gives and the time it still runs. The effect line is written
 * once at creation, while updateTime() rewrites the time line on every tick from the stored
 * seconds.
 */
#include "ui/bag/BuffTipInfo.h"

#include "GameUtils.h"
#include "dal/Buff.h"
#include "engine/Label.h"
#include "entities/BuffInfo.h"
#include "shared/MachTimer.h"

namespace ui::bag {

namespace {

const engine::Rgb EffectColour{235, 255, 0};
constexpr float LineY = 16;

// Covers the same types as BuffIcon::iconFor(), so a new type needs an entry in both. Null makes
// effectText() return an empty string.
const char* effectKey(std::uint8_t type) {
    switch (type) {
        case 1: return "buff.strength";
        case 2: return "buff.armor";
        case 3: return "buff.intellenct";
        case 4: return "buff.command";
        case 5: return "buff.physique";
        case 10: return "buff.exp";
        case 11: return "buff.fame";
        default: return nullptr;
    }
}

}  // namespace

BuffTipInfo* BuffTipInfo::createWithBuffInfo(const entities::BuffInfo& info) {
    auto* tip = new BuffTipInfo();
    if (!tip->initWithBuffInfo(info)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

BuffTipInfo::~BuffTipInfo() = default;

std::string BuffTipInfo::effectText(std::uint8_t type, std::int32_t value) {
    const char* key = effectKey(type);
    return key ? GameUtils::formatLocalized(key, "d", static_cast<int>(value)) : "";
}

bool BuffTipInfo::initWithBuffInfo(const entities::BuffInfo& info) {
    if (!engine::Node::init()) return false;
    // This is the buff's own value, not the time left; getRemainSeconds() works that out afresh on
    // each tick.
    seconds = info.seconds;
    engine::Label* effect = engine::Label::create(effectText(info.type, info.value), "HelveticaNeue", 22);
    effect->setColor(EffectColour);
    effect->setAnchorPoint(engine::Point(0, 0.5f));
    const float width = effect->getContentSize().width;
    // Both lines are anchored at their left edge and start at the same x, so the effect line is
    // centred and the time line is flush with its start. An effect 200 wide puts both at -100. The
    // bubble's width also comes from the effect line alone.
    effect->setPosition(-width / 2, LineY);
    addChild(effect);
    timeLabel = engine::Label::create("", "HelveticaNeue", 18);
    timeLabel->setAnchorPoint(engine::Point(0, 0.5f));
    timeLabel->setPosition(-width / 2, -LineY);
    addChild(timeLabel);
    setContentSize(engine::Size(width, 60));
    // Fills the label, created empty, without waiting for the timer's first tick.
    updateTime(0);
    schedule(&BuffTipInfo::updateTime, 1.0f);
    return true;
}

void BuffTipInfo::updateTime(float) {
    const auto left = static_cast<int>(dal::gBuff->getRemainSeconds(seconds));
    timeLabel->setText(GameUtils::formatLocalized("buff.remain_time", "s", shared::MachTimer::formatTime(left)));
}

}  // namespace ui::bag
