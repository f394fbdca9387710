#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "entities/DropItem.h"

namespace entities {

class ItemTpl;

// A quest of "tpl/quest.xml".
struct QuestTpl {
    uint32_t questId = 0;
    std::string name;
    std::string description;
    int32_t type = 0;      // a QuestType
    int32_t condType = 0;  // a QuestCondType
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
    uint32_t count = 0;  // how often the condition must be met
    bool tracked = false;
    std::vector<DropItem> rewards;
    std::string bountyTitle;
    int32_t dailyExtra = 0;

    // Sum of the counts of the reward lines whose item has tplid 6 (guild contribution).
    int getGuildDonateReward() const;
};

// One daily activity task.
struct DailyTpl {
    uint16_t questId = 0;
    uint32_t questType = 0;
    uint16_t total = 0;
    uint16_t score = 0;
    std::string explain;
    uint16_t progress = 0;       // kept by the daily service
    uint32_t completionKey = 0;  // kept by the daily service
};

// A daily activity reward tier, keyed by the score it needs.
struct RewardTpl {
    uint16_t score = 0;
    std::vector<DropItem> rewards;
};

struct SignDropInfo {
    uint8_t day = 0;  // 1 to 7
    std::vector<DropItem> rewards;
};

struct LevelGiftInfo {
    uint16_t level = 0;  // 5, 10, 15, 20, 25 or 30
    std::vector<DropItem> rewards;
};

struct VipPrivilegeTpl {
    uint32_t privilege = 0;  // a VipPrivilegeType
    uint32_t value = 0;
};

struct VipLevelTpl {
    uint16_t level = 0;
    uint32_t expNeed = 0;
    uint32_t weeklyDropId = 0;
    std::vector<DropItem> weeklyRewards;
    std::vector<VipPrivilegeTpl> privileges;
};

struct VipLotteryTpl {
    uint32_t id = 0;
    uint8_t type = 0;
    const ItemTpl* item = nullptr;  // never null in the store
    uint32_t itemCount = 0;
};

// One timed server event.
struct ActiveTpl {
    uint16_t activeId = 0;
    std::string name;
    int32_t mode = 0;  // an ActiveModeType
    uint16_t cost = 0;
    std::array<bool, 7> openDays{};  // index 0 to 6
    uint16_t openHour = 0;
    uint16_t closeHour = 0;
    uint16_t times = 0;
    std::string background;
    std::string icon;
    std::vector<DropItem> rewards;
};

}  // namespace entities
