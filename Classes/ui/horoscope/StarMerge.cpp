/*
 * Works out what a merge of stars yields and builds the text that asks for confirmation. Level
 * rows are looked up by the template's quality and a level; a missing row adds nothing to a sum
 * and ends a climb. The functions keep no state of their own, so they can be called in any order.
 */
#include "ui/horoscope/StarMerge.h"

#include <string>
#include <vector>

#include "GameUtils.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/ColorLabel.h"
#include "ui/horoscope/HoroscopeUtils.h"

namespace ui::horoscope {

namespace {

const engine::Rgb kWhite{255, 255, 255};

const entities::HoroscopeLevelTpl* levelRow(const entities::HoroscopeTpl& tpl, std::uint16_t level) {
    return entities::gTemplate->findHoroscopeLevel(static_cast<entities::HoroscopeQualityType>(tpl.quality), level);
}

}  // namespace

std::int64_t StarMerge::levelNeed(const entities::HoroscopeTpl& tpl, std::uint16_t level) {
    const entities::HoroscopeLevelTpl* row = levelRow(tpl, level);
    return row ? row->expNeed : 0;
}

bool StarMerge::hasLevel(const entities::HoroscopeTpl& tpl, std::uint16_t level) { return levelRow(tpl, level); }

// A level 3 star with 20 experience, a template exp of 10 and needs of 100, 200 and 300 for levels
// 1 to 3 gives 630 when lowest is 1.
std::int64_t StarMerge::consumedValue(const entities::HoroscopeTpl& tpl, std::uint16_t level, std::uint32_t experience,
                                      std::uint16_t lowest) {
    std::int64_t value = static_cast<std::int64_t>(experience) + tpl.exp;
    // The counter is a signed int so that the loop also ends with lowest 0; an unsigned one would
    // wrap and never fall below it.
    for (int at = level; at >= lowest; --at) value += levelNeed(tpl, static_cast<std::uint16_t>(at));
    return value;
}

std::uint16_t StarMerge::predictLevel(const entities::HoroscopeTpl& tpl, std::uint16_t level, std::int64_t rest) {
    while (const entities::HoroscopeLevelTpl* next = levelRow(tpl, static_cast<std::uint16_t>(level + 1))) {
        // Exactly enough experience still climbs. From level 2 with 250 to spend and needs of 100
        // and 200 for levels 3 and 4, the first step leaves 150 and the result is 3.
        if (rest - next->expNeed < 0) break;
        rest -= next->expNeed;
        ++level;
    }
    return level;
}

engine::Node* StarMerge::confirmContent(const char* leadKey, const entities::HoroscopeTpl& kept, std::int64_t sum,
                                        std::uint16_t predicted, std::uint16_t current) {
    const std::string tail =
        predicted > current
            ? GameUtils::formatLocalized("horoscope_fusion3", "dd", static_cast<int>(sum), static_cast<int>(predicted))
            : GameUtils::formatLocalized("horoscope_fusion2", "d", static_cast<int>(sum));
    std::vector<LabelInfo> runs;
    if (leadKey) runs.push_back({GameUtils::getLocalizedString(leadKey), kWhite});
    runs.push_back({kept.name, HoroscopeUtils::getColorByQualityType(static_cast<entities::HoroscopeQualityType>(kept.quality))});
    runs.push_back({tail, kWhite});
    ColorLabel* label = ColorLabel::create();
    label->setString(runs, 470, 24, "HelveticaNeue");
    const float half = label->getContentSize().height / 2;
    // A label 48 high ends up at 24 + 15 = 39, one 80 high at 40 + 30 = 70.
    label->setPositionY(half + (half > 30 ? 30 : 15));
    engine::Node* content = engine::Node::create();
    content->addChild(label);
    return content;
}

}  // namespace ui::horoscope
