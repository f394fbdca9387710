/*
 * Gives the client's numeric codes their own types, for chat, quests, equipment, attributes,
 * armies, spells, guilds, cooldowns and more. The enumerations are unscoped, so a value turns into
 * an integer by itself, while the way back from a packet or table number needs an explicit cast,
 * as in ArmyType(armyType). The fixed underlying type makes that cast well defined for every
 * 32-bit number, so a variable may hold a value that has no enumerator. The enumerators share the
 * namespace's scope, and their prefixes keep them apart.
 */
#pragma once

#include <cstdint>

// Numbered values shared with the server and the XML tables. Each is its own 32-bit unsigned type
// so that getNameFromEnum can overload on it; enumerators are named by the key of their name.
namespace entities {

enum ChatType : uint32_t {
    CHAT_WORLD = 1, CHAT_TEAM = 2, CHAT_PRIVATE = 3, CHAT_GUILD = 4,
    CHAT_SYSTEM = 5, CHAT_MESSAGE = 6, CHAT_ANNOUNCE = 7,
};

enum QuestType : uint32_t {
    QUEST_MAIN = 1, QUEST_DAILY = 2, QUEST_ACTIVITY = 3, QUEST_VIP = 4,
    QUEST_BOUNTY = 5, QUEST_DAILY_ACTIVE = 6,
};

// The numbers 8 and 18 have no enumerator, so a loop from 1 to 31 meets two unnamed values. Keep
// the gaps: closing one would shift the later codes away from the numbers used by the server and
// the tables.
enum QuestCondType : uint32_t {
    QUEST_COND_UPGRADE = 1, QUEST_COND_ARMY_UPGRADE = 2, QUEST_COND_BUILDING_UPGRADE = 3,
    QUEST_COND_TECH_UPGRADE = 4, QUEST_COND_KILL_MONSTER = 5, QUEST_COND_KILL_PLAYER = 6,
    QUEST_COND_FINISH_STORY = 7, QUEST_COND_COLLECT = 9, QUEST_COND_ADD_FRIEND = 10,
    QUEST_COND_JOIN_GUILD = 11, QUEST_COND_GUILD_DONATE = 12, QUEST_COND_FINISH_CD = 13,
    QUEST_COND_STRENGTH = 14, QUEST_COND_INLAY = 15, QUEST_COND_REFINE = 16, QUEST_COND_BUY = 17,
    QUEST_COND_ONLINE = 19, QUEST_COND_GATHER = 20, QUEST_COND_IMPOSE = 21,
    QUEST_COND_CHALLENGE = 22, QUEST_COND_MAKE = 23, QUEST_COND_HUNTER = 24,
    QUEST_COND_HOROSCOPE = 25, QUEST_COND_MAZE_MAX = 26, QUEST_COND_MAZE_ACC = 27,
    QUEST_COND_BOUNTY_ACC = 28, QUEST_COND_DAILY_ACC = 29, QUEST_COND_GUILD_BLESS = 30,
    QUEST_COND_GUILD_SKILL = 31,
};

// The kind of a piece, not the place it is worn: the numbers agree with EquipPositionType only
// from 1 to 4. A ring is type 5 and fits positions 5 and 6, a jewelry is type 6 and fits 7 and 8,
// and a medal is type 7 but position 9, so neither type can be cast to the other.
enum EquipType : uint32_t {
    EQUIP_HEAD = 1, EQUIP_NECKLACE = 2, EQUIP_CLOTH = 3, EQUIP_WEAPON = 4,
    EQUIP_RING = 5, EQUIP_JEWELRY = 6, EQUIP_MEDAL = 7,
};

// The worn grids of the bag: a ring and a jewelry go to either of their pair.
enum EquipPositionType : uint32_t {
    EQUIP_POSITION_HEAD = 1, EQUIP_POSITION_NECKLACE = 2, EQUIP_POSITION_CLOTH = 3, EQUIP_POSITION_WEAPON = 4,
    EQUIP_POSITION_RING_1 = 5, EQUIP_POSITION_RING_2 = 6, EQUIP_POSITION_JEWELRY_1 = 7,
    EQUIP_POSITION_JEWELRY_2 = 8, EQUIP_POSITION_MEDAL = 9,
};

// Numbered on its own, so don't cast it to an attribute or an army nature: PROP_GEMSTONE_CRIT is 5
// while ATTRIBUTE_CRIT is 7, and 2 is physical defence here but magic attack in ArmyNatureType.
enum PropGemstoneType : uint32_t {
    PROP_GEMSTONE_ATTACK_PHYSIC = 1, PROP_GEMSTONE_DEFENCE_PHYSIC = 2,
    PROP_GEMSTONE_ATTACK_MAGIC = 3, PROP_GEMSTONE_DEFEINCE_MAGIC = 4, PROP_GEMSTONE_CRIT = 5,
    PROP_GEMSTONE_HP = 6, PROP_GEMSTONE_COMMAND = 7, PROP_GEMSTONE_BLOCK = 8,
};

enum AttributeType : uint32_t {
    ATTRIBUTE_STRENGTH = 1, ATTRIBUTE_ARMOR = 2, ATTRIBUTE_INTELLENCT = 3, ATTRIBUTE_COMMAND = 4,
    ATTRIBUTE_PHYSIQUE = 5, ATTRIBUTE_HP = 6, ATTRIBUTE_CRIT = 7, ATTRIBUTE_BLOCK = 8,
    ATTRIBUTE_MP_GAME_INIT = 9, ATTRIBUTE_MP_TURN_EACH = 10, ATTRIBUTE_DAMAGE_PVP = 11,
    ATTRIBUTE_REDUCE_REDUCE_PVP = 12, ATTRIBUTE_DAMAGE = 13,
    ATTRIBUTE_REDUCE_PHYSICAL_DEFENCE = 14, ATTRIBUTE_REDUCE_MAGIC_DEFENCE = 15,
    ATTRIBUTE_SAVE_MP_RATE = 16, ATTRIBUTE_SAVE_MP_VALUE = 17, ATTRIBUTE_REDUCE_CRIT = 18,
    ATTRIBUTE_IMMUNE_RATE = 19, ATTRIBUTE_REDUCE_DAMAGE = 20, ATTRIBUTE_CRIT_SCALA = 21,
    ATTRIBUTE_BACKLASH_RATE = 22, ATTRIBUTE_BACKLASH_VALUE = 23, ATTRIBUTE_ATTACK_PHYSIC = 24,
    ATTRIBUTE_DEFENCE_PHYSIC = 25, ATTRIBUTE_ATTACK_MAGIC = 26, ATTRIBUTE_DEFENCE_MAGIC = 27,
    ATTRIBUTE_ARMY_LEAD = 28, ATTRIBUTE_MP_ACTION_EACH = 29, ATTRIBUTE_NO_CRIT = 30,
    ATTRIBUTE_DAMAGE_PER = 31, ATTRIBUTE_HP_INCR_TURN_RATE = 32, ATTRIBUTE_HP_INCR_TURN_DOT = 33,
    ATTRIBUTE_HP_INCR_DAMAGE_RATE = 34, ATTRIBUTE_HP_INCR_DAMAGE_PER = 35,
    ATTRIBUTE_HP_INCR_DAMAGE_MAX = 36, ATTRIBUTE_BACKLASH_MAX = 37,
    ATTRIBUTE_REDUCE_DAMAGE_PER = 38, ATTRIBUTE_BLOCK_ADD_HP_RATE = 39,
    ATTRIBUTE_BLOCK_ADD_HP_PER = 40, ATTRIBUTE_BLOCK_BACKLASH_RATE = 41,
    ATTRIBUTE_BLOCK_BACKLASH_PER = 42, ATTRIBUTE_BLOCK_BACKLASH_MAX = 43,
    ATTRIBUTE_REDUCE_BLOCK = 44, ATTRIBUTE_BLOCK_VALUE = 45,
};

// Each value is a single bit (1, 2, 4), so 3 is no profession; in a mask it would be warrior and
// mage together.
enum ProfessionType : uint32_t { PROFESSION_WARRIOR = 1, PROFESSION_MAGE = 2, PROFESSION_ARCHER = 4 };

// Counts from 0, so a zero-initialized ArmyType is ARMY_SENTRY and zero can't stand for "no army".
enum ArmyType : uint32_t {
    ARMY_SENTRY = 0, ARMY_SWORDSMAN = 1, ARMY_GRIFFIN = 2, ARMY_KNIGHT = 3, ARMY_MOG = 4,
    ARMY_GUARD = 5, ARMY_ANGEL = 6, ARMY_DYSWZ = 7, ARMY_MDS = 8,
};

enum ArmyNatureType : uint32_t {
    ARMY_NATURE_ATTACK_PHYSIC = 1, ARMY_NATURE_ATTACK_MAGIC = 2, ARMY_NATURE_DEFENCE_PHYSIC = 3,
    ARMY_NATURE_DEFENCE_MAGIC = 4, ARMY_NATURE_HP = 5,
};

enum SpellAttackType : uint32_t {
    SPELL_ATTACK_ENEMY_RANDOM_SINGLE = 1, SPELL_ATTACK_TEAMMATE_RANDOM_SINGLE = 2,
    SPELL_ATTACK_ENEMY_FRONT_SINGLE = 3, SPELL_ATTACK_ENEMY_BACK_SINGLE = 4,
    SPELL_ATTACK_ENEMY_RANDOM_TWO = 5, SPELL_ATTACK_ENEMY_RANDOM_TWO2FOUR = 6,
    SPELL_ATTACK_ENEMY_WEAKEST = 7, SPELL_ATTACK_TEAMMATE_WEAKEST = 8,
    SPELL_ATTACK_ENEMY_FRONT_ALL = 9, SPELL_ATTACK_ENEMY_BACK_ALL = 10,
    SPELL_ATTACK_ENEMY_RANDOM_ROW = 11, SPELL_ATTACK_ENEMY_ALL = 12,
    SPELL_ATTACK_TEAMMATE_ALL = 13, SPELL_ATTACK_ENEMY_RANDOM_SINGLE_PLAYER = 14,
    SPELL_ATTACK_SELF = 15,
};

enum ActiveModeType : uint32_t { ACTIVE_MODE_NORMAL = 1, ACTIVE_MODE_HERO = 2, ACTIVE_MODE_HELL = 3 };

// Zero is a real duty here, so a zeroed field can't be read as "no duty".
enum GuildDuty : uint32_t {
    GUILD_DUTY_CHAIR_MAN = 0, GUILD_DUTY_VICE_CHAIR_MAN = 1, GUILD_DUTY_OFFICER = 2, GUILD_DUTY_MEMBER = 3,
};

// The kind of a guild chronicle entry.
enum GuildEvent : uint32_t {
    GUILD_EVENT_JOIN = 1, GUILD_EVENT_FIRE = 2, GUILD_EVENT_MAINTENANCE = 3, GUILD_EVENT_CHANGE = 4,
    GUILD_EVENT_UPGRADE = 5,
};

// Enumerations without a name table.
enum ItemQualityType : uint32_t {};
enum GenderType : uint32_t { GENDER_MALE = 1 };
// Even with no enumerators this is a distinct type that can hold any 32-bit number. It has no
// getNameFromEnum overload, so asking for its name doesn't compile.
enum AttributeSectionType : uint32_t {};
enum BuildingType : uint32_t {};
enum TechnologyType : uint32_t {};
enum BuildingResType : uint32_t {};
// The forced tutorial's step; the tutorial is over at FORCE_NOVICE_DONE.
enum ForceNoviceType : uint32_t { FORCE_NOVICE_DONE = 22 };
// The city's cooldown lists, one entry per kind.
enum CDListType : uint32_t {
    // The numbers 6 and 13 have no enumerator.
    CDLIST_TECHNOLOGY = 1, CDLIST_ARENA = 2, CDLIST_TAX = 3, CDLIST_BUILDING1 = 4, CDLIST_BUILDING2 = 5,
    CDLIST_BOUNTY_ACCEPT = 7, CDLIST_BOUNTY_REFRESH = 8, CDLIST_BOUNTY_FREE_REFRESH = 9,
    CDLIST_GOLD_BUY = 10, CDLIST_SOUL_BUY = 11, CDLIST_ENERGY_GIFT = 12, CDLIST_MYSTERY_SHOP_REFRESH = 14,
};
enum HoroscopeQualityType : uint32_t {};
enum GuildUpgrade : uint32_t {};
enum VipPrivilegeType : uint32_t {};
enum CurrencyType : uint32_t {};
enum FormationType : uint32_t {};
enum GameGridType : uint32_t {};
// Numbered like ActiveModeType but a separate type. Only ActiveModeType has a name overload, so a
// story mode must be cast to it to get a name.
enum StoryModeType : uint32_t { STORY_MODE_NORMAL = 1, STORY_MODE_HERO = 2, STORY_MODE_HELL = 3 };

enum : uint32_t { ITEM_KIND_EQUIP = 1, ITEM_KIND_PROP = 2 };

// Localized name of a value; an empty text for a value without a name.
const char* getNameFromEnum(ChatType value);
// The argument's type picks the overload. A plain integer converts to none of these enumerations,
// so a raw number must be cast to its type first.
const char* getNameFromEnum(QuestType value);
const char* getNameFromEnum(QuestCondType value);
const char* getNameFromEnum(EquipType value);
const char* getNameFromEnum(PropGemstoneType value);
const char* getNameFromEnum(AttributeType value);
const char* getNameFromEnum(ProfessionType value);
const char* getNameFromEnum(ArmyType value);
const char* getNameFromEnum(ArmyNatureType value);
const char* getNameFromEnum(SpellAttackType value);
const char* getNameFromEnum(ActiveModeType value);
const char* getNameFromEnum(GuildDuty value);
const char* getNameFromEnum(GuildEvent value);

}  // namespace entities
