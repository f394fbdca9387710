/*
 * Turns a star quality into a colour and a star's attribute list into one line of text at a given
 * level. getAttributeStr reads up to three attributes, then either fills a localized pattern
 * chosen by type or falls back to a name and amount. Each of its paths ends in keep or namedBonus,
 * which write sharedText, so the returned pointer stays the same while the text behind it changes.
 */
#include "ui/horoscope/HoroscopeUtils.h"

#include <cstdio>
#include <string>

#include "GameUtils.h"

namespace ui::horoscope {

namespace {

constexpr size_t kTextBytes = 256;
char sharedText[kTextBytes];

struct Attribute {
    std::uint32_t type = 0;
    int value = 0;
};

// Absent attributes read as type 0, value 0.
Attribute attributeAt(const std::vector<entities::ItemAttribute>& attributes, size_t index) {
    if (index >= attributes.size()) return {};
    return {attributes[index].type, attributes[index].value};
}

// Null means the type has no pattern of its own, and getAttributeStr then falls back to
// namedBonus.
const char* singleAttributeKey(std::uint32_t type) {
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

// Wraps as the 32-bit product the texts always showed, without signed overflow.
int scaled(std::uint8_t level, int value) { return static_cast<int>(static_cast<std::int64_t>(level) * value); }

// Copies the text because the strings passed in are often temporaries whose c_str() would dangle
// after the return. Text beyond 255 bytes is cut off.
const char* keep(const std::string& text) {
    std::snprintf(sharedText, sizeof sharedText, "%s", text.c_str());
    return sharedText;
}

const char* namedBonus(std::uint32_t type, int amount) {
    const char* name = entities::getNameFromEnum(static_cast<entities::AttributeType>(type));
    std::snprintf(sharedText, sizeof sharedText, "%s+%i", name, amount);
    return sharedText;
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

const char* HoroscopeUtils::getAttributeStr(const std::vector<entities::ItemAttribute>& attributes,
                                            std::uint8_t level) {
    const size_t count = attributes.size();
    if (count < 1 || count > 3) return keep("");
    const Attribute a = attributeAt(attributes, 0);
    const Attribute b = attributeAt(attributes, 1);
    const Attribute c = attributeAt(attributes, 2);
    // Only the second value grows with the level: values 10, 5 and 100 at level 3 fill the pattern
    // with 10, 15 and 100. A missing second or third attribute shows as 0.
    if (a.type >= 34 && a.type <= 36)
        return keep(GameUtils::formatLocalized("horoscope_attribute_hp_rate_per_max", "ddd", a.value, scaled(level, b.value),
                                               c.value));
    if (a.type == 22 || a.type == 23 || a.type == 37)
        return keep(GameUtils::formatLocalized("horoscope_attribute_backlash_rate_value_max", "ddd", a.value,
                                               scaled(level, b.value), c.value));
    if (count >= 2 || a.type == 0) {
        // This pair shows its second attribute; other lists that get here show only their first.
        if (a.type == 30 && b.type == 31 && count == 2)
            return keep(GameUtils::formatLocalized("horoscope_attribute_no_crit", "d", scaled(level, b.value)));
        return namedBonus(a.type, scaled(level, a.value));
    }
    if (const char* key = singleAttributeKey(a.type)) return keep(GameUtils::formatLocalized(key, "d", scaled(level, a.value)));
    return namedBonus(a.type, scaled(level, a.value));
}

}  // namespace ui::horoscope
