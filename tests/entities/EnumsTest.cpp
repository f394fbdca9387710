/*
 * Pins the text keys that the enum name lookups ask for, and the empty string they answer for
 * values without a name. The overload is chosen by the enum type, so plain numbers are cast to the
 * type under test. Samples cover the larger enums; the two guild enums are walked value by value.
 */
#include "entities/Enums.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace entities;

// Without a localized table the lookup answers the key itself, so the result shows which key was asked.
TEST(EnumNames, KnownValuesAskForTheirKeyOthersAreEmpty) {
    EXPECT_STREQ(getNameFromEnum(ATTRIBUTE_CRIT), "ATTRIBUTE_CRIT");
    EXPECT_STREQ(getNameFromEnum(ATTRIBUTE_BLOCK_VALUE), "ATTRIBUTE_BLOCK_VALUE");
    EXPECT_STREQ(getNameFromEnum(QUEST_COND_GUILD_SKILL), "QUEST_COND_GUILD_SKILL");
    EXPECT_STREQ(getNameFromEnum(QUEST_DAILY_ACTIVE), "QUEST_DAILY_ACTIVE");
    EXPECT_STREQ(getNameFromEnum(CHAT_ANNOUNCE), "CHAT_ANNOUNCE");
    EXPECT_STREQ(getNameFromEnum(EQUIP_MEDAL), "EQUIP_MEDAL");
    // The odd spelling is part of the key. Changing it on one side only would break the lookup.
    EXPECT_STREQ(getNameFromEnum(PROP_GEMSTONE_DEFEINCE_MAGIC), "PROP_GEMSTONE_DEFEINCE_MAGIC");
    EXPECT_STREQ(getNameFromEnum(PROFESSION_ARCHER), "PROFESSION_ARCHER");
    EXPECT_STREQ(getNameFromEnum(ARMY_SENTRY), "ARMY_SENTRY");
    EXPECT_STREQ(getNameFromEnum(ARMY_NATURE_HP), "ARMY_NATURE_HP");
    EXPECT_STREQ(getNameFromEnum(SPELL_ATTACK_SELF), "SPELL_ATTACK_SELF");
    EXPECT_STREQ(getNameFromEnum(ACTIVE_MODE_HELL), "ACTIVE_MODE_HELL");

    // Unnamed values must give an empty string and not null; the comparison with "" would fail on
    // null.
    EXPECT_STREQ(getNameFromEnum(QuestCondType(8)), "");
    EXPECT_STREQ(getNameFromEnum(QuestCondType(18)), "");
    EXPECT_STREQ(getNameFromEnum(AttributeType(0)), "");
    EXPECT_STREQ(getNameFromEnum(AttributeType(46)), "");
    EXPECT_STREQ(getNameFromEnum(ChatType(0)), "");
    EXPECT_STREQ(getNameFromEnum(ProfessionType(3)), "");
    EXPECT_STREQ(getNameFromEnum(ArmyType(9)), "");
}

TEST(EnumNames, GuildDutiesAndChronicleEvents) {
    // The array index is the enum value. Duties start at 0, and the closing empty entry checks the
    // first value past the end.
    const char* duties[] = {"GUILD_DUTY_CHAIR_MAN", "GUILD_DUTY_VICE_CHAIR_MAN", "GUILD_DUTY_OFFICER",
                            "GUILD_DUTY_MEMBER", ""};
    for (uint32_t value = 0; value < std::size(duties); ++value)
        EXPECT_STREQ(getNameFromEnum(GuildDuty(value)), duties[value]) << value;
    // The loop above only casts numbers, so this line ties an enumerator to its number.
    EXPECT_EQ(GUILD_DUTY_OFFICER, 2u);

    // Events start at 1, so value 0 has no name, and neither does 6.
    const char* events[] = {"", "GUILD_EVENT_JOIN", "GUILD_EVENT_FIRE", "GUILD_EVENT_MAINTENANCE",
                            "GUILD_EVENT_CHANGE", "GUILD_EVENT_UPGRADE", ""};
    for (uint32_t value = 0; value < std::size(events); ++value)
        EXPECT_STREQ(getNameFromEnum(GuildEvent(value)), events[value]) << value;
    EXPECT_EQ(GUILD_EVENT_UPGRADE, 5u);
}
