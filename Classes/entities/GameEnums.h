#pragma once

#include <cstdint>

// Numbered values of battles, map units and bulletins that have no localized name table.
namespace entities {

enum CreatureType : uint32_t { CREATURE_MONSTER = 1, CREATURE_SOLDIER = 2, CREATURE_PLAYER = 3 };

// Bit set of one hit.
enum DamageType : uint32_t {
    DAMAGE_CRITICAL = 0x2, DAMAGE_BLOCKED = 0x4, DAMAGE_IMMUNE = 0x10, DAMAGE_PASSIVE = 0x20,
};

enum MapUnitType : uint32_t {
    MAP_UNIT_SILVER_BOX = 1, MAP_UNIT_MONSTER = 3, MAP_UNIT_TELEPORT = 5, MAP_UNIT_BUILDING = 6,
    MAP_UNIT_BIG_PRIZE_BOX = 9, MAP_UNIT_PLAYER = 10, MAP_UNIT_PROP = 12,
};

enum GameType : uint32_t { GAME_STORY = 1, GAME_NOVICE = 4, GAME_RIVALRY = 10, GAME_GUILD = 11 };

// The two sides of a battle.
enum TeamType : uint32_t { TEAM_NONE = 0, TEAM_1 = 1, TEAM_2 = 2 };

// Long-war inspires the player buys.
enum InspireType : uint32_t {};

// Server-defined kinds; 7, 9 and 14 stack up to five times.
enum GameBuffType : uint32_t {};
enum CureType : uint32_t {};
enum BulletinType : uint32_t {};

// Capture-mode events, the player's role in them and the interactions, as the server numbers them.
enum SlaveEventType : uint32_t {};
enum SlaveType : uint32_t {};
enum SlaveInteractiveType : uint32_t {};
enum SlaveExpCollectType : uint32_t { SLAVE_EXP_TAKE = 1, SLAVE_EXP_WORK = 2, SLAVE_EXP_CLEAN = 3 };

enum RangeType : uint32_t { RANGE_LEVEL = 1, RANGE_SCORE = 2, RANGE_GUILD = 3 };

}  // namespace entities
