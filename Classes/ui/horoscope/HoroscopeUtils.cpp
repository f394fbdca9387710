#include "ui/horoscope/HoroscopeUtils.h"

#include <cstdio>
#include <string>

#include "GameUtils.h"

namespace ui::horoscope {

namespace {

char gText[256];

const char* keep(const std::string& text) {
    std::snprintf(gText, sizeof gText, "%s", text.c_str());
    return gText;
}

const char* singleKey(std::uint32_t type) {
    switch (type) {
        case 13: return "horoscope_attribute_damage";
        case 18: return "horoscope_attribute_reduce_crit";
        case 19: return "horoscope_attribute_damage_immune_rate";
        case 20: return "horoscope_attribute_reduce_damage";
        case 21: return "horoscope_attribute_damage_crit_scala";
        case 31: return "horoscope_attribute_damage_per";
        case 38: return "horoscope_attribute_reduce_damage_per";
        case 44: return "horoscope_attribute_reduce_block";
        default: return nullptr;
    }
}

std::string named(std::uint32_t type, int value) {
    char text[256];
    std::snprintf(text, sizeof text, "%s+%i", entities::getNameFromEnum(static_cast<entities::AttributeType>(type)),
                  value);
    return text;
}

}  // namespace

engine::Rgb HoroscopeUtils::getColorByQualityType(entities::HoroscopeQualityType quality) {
    switch (static_cast<std::uint32_t>(quality)) {
        case 2: return engine::Rgb{90, 255, 0};
        case 3: return engine::Rgb{0, 222, 255};
        case 4: return engine::Rgb{204, 48, 255};
        case 5: return engine::Rgb{255, 150, 0};
        case 6: return engine::Rgb{255, 0, 0};
        default: return engine::Rgb{255, 255, 255};
    }
}

const char* HoroscopeUtils::getAttributeStr(const std::vector<entities::ItemAttribute>& attributes, std::uint8_t level) {
    if (attributes.empty() || attributes.size() > 3) return keep("");
    const auto value = [&](std::size_t i) { return i < attributes.size() ? static_cast<int>(attributes[i].value) : 0; };
    const auto type = [&](std::size_t i) { return i < attributes.size() ? attributes[i].type : 0u; };
    const int l = level;
    const std::uint32_t a = type(0);
    if (a == 34 || a == 35 || a == 36) {
        return keep(GameUtils::formatLocalized("horoscope_attribute_hp_rate_per_max", "ddd", value(0), l * value(1), value(2)));
    }
    if (a == 22 || a == 23 || a == 37) {
        return keep(GameUtils::formatLocalized("horoscope_attribute_backlash_rate_value_max", "ddd", value(0),
                                               l * value(1), value(2)));
    }
    if (attributes.size() >= 2 || a == 0) {
        if (a == 30 && type(1) == 31 && attributes.size() == 2) {
            return keep(GameUtils::formatLocalized("horoscope_attribute_no_crit", "d", l * value(1)));
        }
        return keep(named(a, l * value(0)));
    }
    const char* key = singleKey(a);
    return keep(key ? GameUtils::formatLocalized(key, "d", l * value(0)) : named(a, l * value(0)));
}

}  // namespace ui::horoscope
