/*
 * Turns enum values into localized display names. Each enum has a constant table of number and
 * string key, and its getNameFromEnum overload passes that table to one shared search, which asks
 * GameUtils for the text. The tables hold keys and not texts, so the localized string is looked up
 * again on every call.
 */
#include "entities/Enums.h"

#include <array>
#include <cstddef>
#include <utility>

#include "GameUtils.h"

namespace entities {
namespace {

using KeyRow = std::pair<uint32_t, const char*>;

// Searches the rows from the front and localizes the first match, so row order has no effect on
// the result as long as the numbers in a table are unique. Comparing numbers instead of indexing
// allows tables with gaps or bit values. A negative enum value converts to a large unsigned number
// and matches no row.
template <std::size_t N>
const char* localizedName(const std::array<KeyRow, N>& table, uint32_t value) {
    for (const auto& [number, key] : table) {
        if (number == value) {
            return GameUtils::getLocalizedString(key);
        }
    }
    // An unknown value gives an empty string and not null, so callers can use the result as text
    // without a check.
    return "";
}

// The array size must equal the number of rows, here and in the tables below. A larger size would
// add rows of number 0 with a null key, and value 0 would then match one of them. As it stands, 0
// has no row, so a ChatInfo whose chatType was never set gets an empty name.
constexpr std::array<KeyRow, 7> kChatKeys{{
    {1, "CHAT_WORLD"}, {2, "CHAT_TEAM"}, {3, "CHAT_PRIVATE"}, {4, "CHAT_GUILD"},
    {5, "CHAT_SYSTEM"}, {6, "CHAT_MESSAGE"}, {7, "CHAT_ANNOUNCE"},
}};

constexpr std::array<KeyRow, 6> kQuestKeys{{
    {1, "QUEST_MAIN"}, {2, "QUEST_DAILY"}, {3, "QUEST_ACTIVITY"}, {4, "QUEST_VIP"},
    {5, "QUEST_BOUNTY"}, {6, "QUEST_DAILY_ACTIVE"},
}};

// The numbers run from 1 to 31 without 8 and 18, which is why there are 29 rows; those two values
// give an empty name. Row position and number part after 7: the eighth row is number 9.
constexpr std::array<KeyRow, 29> kQuestCondKeys{{
    {1, "QUEST_COND_UPGRADE"}, {2, "QUEST_COND_ARMY_UPGRADE"}, {3, "QUEST_COND_BUILDING_UPGRADE"},
    {4, "QUEST_COND_TECH_UPGRADE"}, {5, "QUEST_COND_KILL_MONSTER"}, {6, "QUEST_COND_KILL_PLAYER"},
    {7, "QUEST_COND_FINISH_STORY"}, {9, "QUEST_COND_COLLECT"}, {10, "QUEST_COND_ADD_FRIEND"},
    {11, "QUEST_COND_JOIN_GUILD"}, {12, "QUEST_COND_GUILD_DONATE"}, {13, "QUEST_COND_FINISH_CD"},
    {14, "QUEST_COND_STRENGTH"}, {15, "QUEST_COND_INLAY"}, {16, "QUEST_COND_REFINE"},
    {17, "QUEST_COND_BUY"}, {19, "QUEST_COND_ONLINE"}, {20, "QUEST_COND_GATHER"},
    {21, "QUEST_COND_IMPOSE"}, {22, "QUEST_COND_CHALLENGE"}, {23, "QUEST_COND_MAKE"},
    {24, "QUEST_COND_HUNTER"}, {25, "QUEST_COND_HOROSCOPE"}, {26, "QUEST_COND_MAZE_MAX"},
    {27, "QUEST_COND_MAZE_ACC"}, {28, "QUEST_COND_BOUNTY_ACC"}, {29, "QUEST_COND_DAILY_ACC"},
    {30, "QUEST_COND_GUILD_BLESS"}, {31, "QUEST_COND_GUILD_SKILL"},
}};

constexpr std::array<KeyRow, 7> kEquipKeys{{
    {1, "EQUIP_HEAD"}, {2, "EQUIP_NECKLACE"}, {3, "EQUIP_CLOTH"}, {4, "EQUIP_WEAPON"},
    {5, "EQUIP_RING"}, {6, "EQUIP_JEWELRY"}, {7, "EQUIP_MEDAL"},
}};

// Keys are passed on exactly as spelled here, so changing a letter asks for a different string.
constexpr std::array<KeyRow, 8> kGemstoneKeys{{
    {1, "PROP_GEMSTONE_ATTACK_PHYSIC"}, {2, "PROP_GEMSTONE_DEFENCE_PHYSIC"},
    {3, "PROP_GEMSTONE_ATTACK_MAGIC"}, {4, "PROP_GEMSTONE_DEFEINCE_MAGIC"},
    {5, "PROP_GEMSTONE_CRIT"}, {6, "PROP_GEMSTONE_HP"}, {7, "PROP_GEMSTONE_COMMAND"},
    {8, "PROP_GEMSTONE_BLOCK"},
}};

// A new attribute needs its row here and a larger array size; with the size left at 45, an extra
// row does not compile.
constexpr std::array<KeyRow, 45> kAttributeKeys{{
    {1, "ATTRIBUTE_STRENGTH"}, {2, "ATTRIBUTE_ARMOR"}, {3, "ATTRIBUTE_INTELLENCT"},
    {4, "ATTRIBUTE_COMMAND"}, {5, "ATTRIBUTE_PHYSIQUE"}, {6, "ATTRIBUTE_HP"},
    {7, "ATTRIBUTE_CRIT"}, {8, "ATTRIBUTE_BLOCK"}, {9, "ATTRIBUTE_MP_GAME_INIT"},
    {10, "ATTRIBUTE_MP_TURN_EACH"}, {11, "ATTRIBUTE_DAMAGE_PVP"},
    {12, "ATTRIBUTE_REDUCE_REDUCE_PVP"}, {13, "ATTRIBUTE_DAMAGE"},
    {14, "ATTRIBUTE_REDUCE_PHYSICAL_DEFENCE"}, {15, "ATTRIBUTE_REDUCE_MAGIC_DEFENCE"},
    {16, "ATTRIBUTE_SAVE_MP_RATE"}, {17, "ATTRIBUTE_SAVE_MP_VALUE"},
    {18, "ATTRIBUTE_REDUCE_CRIT"}, {19, "ATTRIBUTE_IMMUNE_RATE"},
    {20, "ATTRIBUTE_REDUCE_DAMAGE"}, {21, "ATTRIBUTE_CRIT_SCALA"},
    {22, "ATTRIBUTE_BACKLASH_RATE"}, {23, "ATTRIBUTE_BACKLASH_VALUE"},
    {24, "ATTRIBUTE_ATTACK_PHYSIC"}, {25, "ATTRIBUTE_DEFENCE_PHYSIC"},
    {26, "ATTRIBUTE_ATTACK_MAGIC"}, {27, "ATTRIBUTE_DEFENCE_MAGIC"},
    {28, "ATTRIBUTE_ARMY_LEAD"}, {29, "ATTRIBUTE_MP_ACTION_EACH"}, {30, "ATTRIBUTE_NO_CRIT"},
    {31, "ATTRIBUTE_DAMAGE_PER"}, {32, "ATTRIBUTE_HP_INCR_TURN_RATE"},
    {33, "ATTRIBUTE_HP_INCR_TURN_DOT"}, {34, "ATTRIBUTE_HP_INCR_DAMAGE_RATE"},
    {35, "ATTRIBUTE_HP_INCR_DAMAGE_PER"}, {36, "ATTRIBUTE_HP_INCR_DAMAGE_MAX"},
    {37, "ATTRIBUTE_BACKLASH_MAX"}, {38, "ATTRIBUTE_REDUCE_DAMAGE_PER"},
    {39, "ATTRIBUTE_BLOCK_ADD_HP_RATE"}, {40, "ATTRIBUTE_BLOCK_ADD_HP_PER"},
    {41, "ATTRIBUTE_BLOCK_BACKLASH_RATE"}, {42, "ATTRIBUTE_BLOCK_BACKLASH_PER"},
    {43, "ATTRIBUTE_BLOCK_BACKLASH_MAX"}, {44, "ATTRIBUTE_REDUCE_BLOCK"},
    {45, "ATTRIBUTE_BLOCK_VALUE"},
}};

// The numbers are single bits, not a sequence, so 3 is no profession of its own. A combined mask
// such as 7, the default of DropItem::needProfession, matches no row and gives an empty name.
constexpr std::array<KeyRow, 3> kProfessionKeys{{
    {1, "PROFESSION_WARRIOR"}, {2, "PROFESSION_MAGE"}, {4, "PROFESSION_ARCHER"},
}};

// Numbering starts at 0 here, so 0 names a real unit and cannot stand for "none".
constexpr std::array<KeyRow, 9> kArmyKeys{{
    {0, "ARMY_SENTRY"}, {1, "ARMY_SWORDSMAN"}, {2, "ARMY_GRIFFIN"}, {3, "ARMY_KNIGHT"},
    {4, "ARMY_MOG"}, {5, "ARMY_GUARD"}, {6, "ARMY_ANGEL"}, {7, "ARMY_DYSWZ"}, {8, "ARMY_MDS"},
}};

// Starts at 1, so the default type 0 of an ArmyNatureTpl has no name.
constexpr std::array<KeyRow, 5> kArmyNatureKeys{{
    {1, "ARMY_NATURE_ATTACK_PHYSIC"}, {2, "ARMY_NATURE_ATTACK_MAGIC"},
    {3, "ARMY_NATURE_DEFENCE_PHYSIC"}, {4, "ARMY_NATURE_DEFENCE_MAGIC"}, {5, "ARMY_NATURE_HP"},
}};

// ArmyTpl holds this number as a plain int32_t, which must be cast to SpellAttackType to select
// the right overload. Its default 0 has no row.
constexpr std::array<KeyRow, 15> kSpellAttackKeys{{
    {1, "SPELL_ATTACK_ENEMY_RANDOM_SINGLE"}, {2, "SPELL_ATTACK_TEAMMATE_RANDOM_SINGLE"},
    {3, "SPELL_ATTACK_ENEMY_FRONT_SINGLE"}, {4, "SPELL_ATTACK_ENEMY_BACK_SINGLE"},
    {5, "SPELL_ATTACK_ENEMY_RANDOM_TWO"}, {6, "SPELL_ATTACK_ENEMY_RANDOM_TWO2FOUR"},
    {7, "SPELL_ATTACK_ENEMY_WEAKEST"}, {8, "SPELL_ATTACK_TEAMMATE_WEAKEST"},
    {9, "SPELL_ATTACK_ENEMY_FRONT_ALL"}, {10, "SPELL_ATTACK_ENEMY_BACK_ALL"},
    {11, "SPELL_ATTACK_ENEMY_RANDOM_ROW"}, {12, "SPELL_ATTACK_ENEMY_ALL"},
    {13, "SPELL_ATTACK_TEAMMATE_ALL"}, {14, "SPELL_ATTACK_ENEMY_RANDOM_SINGLE_PLAYER"},
    {15, "SPELL_ATTACK_SELF"},
}};

// The same numbers 1 to 3 that ActiveGroupInfo::AddToGroup accepts; that method subtracts 1 for
// its slot, while this table uses the mode itself.
constexpr std::array<KeyRow, 3> kActiveModeKeys{{
    {1, "ACTIVE_MODE_NORMAL"}, {2, "ACTIVE_MODE_HERO"}, {3, "ACTIVE_MODE_HELL"},
}};

// Because 0 is the chairman, a zeroed duty reads as the highest row and not as unset.
constexpr std::array<KeyRow, 4> kGuildDutyKeys{{
    {0, "GUILD_DUTY_CHAIR_MAN"}, {1, "GUILD_DUTY_VICE_CHAIR_MAN"}, {2, "GUILD_DUTY_OFFICER"},
    {3, "GUILD_DUTY_MEMBER"},
}};

constexpr std::array<KeyRow, 5> kGuildEventKeys{{
    {1, "GUILD_EVENT_JOIN"}, {2, "GUILD_EVENT_FIRE"}, {3, "GUILD_EVENT_MAINTENANCE"},
    {4, "GUILD_EVENT_CHANGE"}, {5, "GUILD_EVENT_UPGRADE"},
}};

// Value 0 is a real technology, so a default TechnologyTpl already reads as the gold one.
constexpr std::array<KeyRow, 12> kTechnologyKeys{{
    {0, "TECHNOLOGY_GOLD"}, {1, "TECHNOLOGY_ARMY_HP"}, {2, "TECHNOLOGY_ARMY_ATTACK_PHYSIC"},
    {3, "TECHNOLOGY_ARMY_ATTACK_MAGIC"}, {4, "TECHNOLOGY_ARMY_DEFENCE_PHYSIC"}, {5, "TECHNOLOGY_ARMY_DEFENCE_MAGIC"},
    {6, "TECHNOLOGY_ATTACK_PHYSIC"}, {7, "TECHNOLOGY_ATTACK_MAGIC"}, {8, "TECHNOLOGY_DEFENCE_PHYSIC"},
    {9, "TECHNOLOGY_DEFENCE_MAGIC"}, {10, "TECHNOLOGY_HP"}, {11, "TECHNOLOGY_ARMY_LEAD"},
}};

}  // namespace

// The argument's enum type selects the table: 1 gives CHAT_WORLD as a ChatType but QUEST_MAIN as a
// QuestType. A plain integer fits none of the overloads and must be cast first. A further enum
// needs both a table and an overload here.
const char* getNameFromEnum(ChatType value) { return localizedName(kChatKeys, value); }
const char* getNameFromEnum(QuestType value) { return localizedName(kQuestKeys, value); }
const char* getNameFromEnum(QuestCondType value) { return localizedName(kQuestCondKeys, value); }
const char* getNameFromEnum(EquipType value) { return localizedName(kEquipKeys, value); }
const char* getNameFromEnum(PropGemstoneType value) { return localizedName(kGemstoneKeys, value); }
const char* getNameFromEnum(AttributeType value) { return localizedName(kAttributeKeys, value); }
const char* getNameFromEnum(ProfessionType value) { return localizedName(kProfessionKeys, value); }
const char* getNameFromEnum(ArmyType value) { return localizedName(kArmyKeys, value); }
const char* getNameFromEnum(ArmyNatureType value) { return localizedName(kArmyNatureKeys, value); }
const char* getNameFromEnum(SpellAttackType value) { return localizedName(kSpellAttackKeys, value); }
const char* getNameFromEnum(ActiveModeType value) { return localizedName(kActiveModeKeys, value); }
const char* getNameFromEnum(GuildDuty value) { return localizedName(kGuildDutyKeys, value); }
const char* getNameFromEnum(GuildEvent value) { return localizedName(kGuildEventKeys, value); }
const char* getNameFromEnum(TechnologyType value) { return localizedName(kTechnologyKeys, value); }

}  // namespace entities
