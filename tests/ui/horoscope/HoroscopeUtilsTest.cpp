/*
 * Pins down the colours and attribute texts of the horoscope helpers, which need no window but do
 * need the parsed tables. The attribute text depends on the types in the list, on how many there
 * are and on the level that scales the values. The result sits in a buffer shared by all calls, so
 * a caller must copy a text before asking for the next.
 */
#include "ui/horoscope/HoroscopeUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUtils.h"
#include "support/TableSet.h"
#include "testing/EngineFixture.h"

namespace {

using Attributes = std::vector<entities::ItemAttribute>;
using ui::horoscope::HoroscopeUtils;

class HoroscopeUtilsTest : public ::testing::Test {
protected:
    HoroscopeUtilsTest() {
        // Cached data from an earlier test is dropped before the tables are parsed; the members
        // are already built when this body runs.
        GameUtils::purgeGameUtils();
        tables.parse();
    }
    ~HoroscopeUtilsTest() override { GameUtils::purgeGameUtils(); }

    static std::string name(std::uint32_t type) {
        return entities::getNameFromEnum(static_cast<entities::AttributeType>(type));
    }

    // Declared before the tables, so it is built first and destroyed last.
    engine::testing::EngineFixture engine;
    support::TableSet tables;
};

TEST_F(HoroscopeUtilsTest, QualityColours) {
    // Qualities 2 to 6 have colours of their own; 0, 1 and the out-of-range 7 fall back to white.
    const struct {
        std::uint32_t quality;
        engine::Rgb colour;
    } cases[] = {{0, {255, 255, 255}}, {1, {255, 255, 255}}, {2, {90, 255, 0}},   {3, {0, 222, 255}},
                 {4, {204, 48, 255}},  {5, {255, 150, 0}},   {6, {255, 0, 0}},    {7, {255, 255, 255}}};
    for (const auto& c : cases)
        EXPECT_EQ(HoroscopeUtils::getColorByQualityType(static_cast<entities::HoroscopeQualityType>(c.quality)), c.colour)
            << c.quality;
}

TEST_F(HoroscopeUtilsTest, AttributeTextsByRule) {
    const struct {
        const char* what;
        Attributes attributes;
        std::uint8_t level;
        std::string text;
    } cases[] = {
        {"none", {}, 3, ""},
        {"four", {{13, 1}, {13, 1}, {13, 1}, {13, 1}}, 3, ""},
        {"heal rate", {{34, 10}, {0, 5}, {0, 90}}, 2, "10% chance to heal 10 HP per turn, up to 90"},
        {"heal rate of one reads zeros", {{36, 10}}, 2, "10% chance to heal 0 HP per turn, up to 0"},
        {"backlash", {{22, 7}, {0, 3}, {0, 40}}, 4, "7% chance to strike back for 12, up to 40"},
        {"backlash of two", {{37, 7}, {0, 3}}, 4, "7% chance to strike back for 12, up to 0"},
        {"no crit", {{30, 1}, {31, 5}}, 4, "Cannot be struck critically, damage +20%"},
        {"no crit with a third", {{30, 1}, {31, 5}, {1, 1}}, 4, name(30) + "+4"},
        {"two others show the first", {{1, 6}, {2, 9}}, 3, name(1) + "+18"},
        {"type 0 alone", {{0, 6}}, 3, "+18"},
        {"damage", {{13, 25}}, 2, "Damage +50"},
        {"reduce crit", {{18, 1}}, 5, "Critical chance taken -5"},
        {"immune rate", {{19, 2}}, 2, "Damage immunity chance +4"},
        {"reduce damage", {{20, 3}}, 2, "Damage taken -6"},
        {"crit scale", {{21, 4}}, 2, "Critical damage +8"},
        {"damage per", {{31, 5}}, 2, "Damage +10%"},
        {"reduce damage per", {{38, 6}}, 2, "Damage taken -12%"},
        {"reduce block", {{44, 7}}, 2, "Block chance taken -14"},
        {"other single", {{6, 100}}, 3, name(6) + "+300"},
    };
    for (const auto& c : cases) EXPECT_EQ(HoroscopeUtils::getAttributeStr(c.attributes, c.level), c.text) << c.what;
}

TEST_F(HoroscopeUtilsTest, TextsShareOneBuffer) {
    const char* first = HoroscopeUtils::getAttributeStr({{13, 1}}, 1);
    const std::string copied = first;
    const char* second = HoroscopeUtils::getAttributeStr({{20, 1}}, 1);
    // Both are char pointers, so this compares addresses and not texts.
    EXPECT_EQ(first, second);
    EXPECT_EQ(copied, "Damage +1");
    EXPECT_STREQ(first, "Damage taken -1");
}

TEST_F(HoroscopeUtilsTest, LongTextsStayWithinTheBuffer) {
    // The largest values and level 255 make the longest text. Only its length and opening are
    // checked, since the scaled numbers go beyond 32 bits.
    const std::string text = HoroscopeUtils::getAttributeStr({{34, 2147483647}, {0, 2147483647}, {0, -2147483647}}, 255);
    EXPECT_LT(text.size(), 256u);
    EXPECT_EQ(text.rfind("2147483647% chance", 0), 0u);
}

}  // namespace
