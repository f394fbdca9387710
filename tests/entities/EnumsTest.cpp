#include "entities/Enums.h"

#include <gtest/gtest.h>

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
    EXPECT_STREQ(getNameFromEnum(PROP_GEMSTONE_DEFEINCE_MAGIC), "PROP_GEMSTONE_DEFEINCE_MAGIC");
    EXPECT_STREQ(getNameFromEnum(PROFESSION_ARCHER), "PROFESSION_ARCHER");
    EXPECT_STREQ(getNameFromEnum(ARMY_SENTRY), "ARMY_SENTRY");
    EXPECT_STREQ(getNameFromEnum(ARMY_NATURE_HP), "ARMY_NATURE_HP");
    EXPECT_STREQ(getNameFromEnum(SPELL_ATTACK_SELF), "SPELL_ATTACK_SELF");
    EXPECT_STREQ(getNameFromEnum(ACTIVE_MODE_HELL), "ACTIVE_MODE_HELL");

    EXPECT_STREQ(getNameFromEnum(QuestCondType(8)), "");
    EXPECT_STREQ(getNameFromEnum(QuestCondType(18)), "");
    EXPECT_STREQ(getNameFromEnum(AttributeType(0)), "");
    EXPECT_STREQ(getNameFromEnum(AttributeType(46)), "");
    EXPECT_STREQ(getNameFromEnum(ChatType(0)), "");
    EXPECT_STREQ(getNameFromEnum(ProfessionType(3)), "");
    EXPECT_STREQ(getNameFromEnum(ArmyType(9)), "");
}
