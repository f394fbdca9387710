#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/ItemTpl.h"

// Horoscope, shop, rank, guild, nature, score-advice and share tables.
namespace entities {

struct HoroscopeTpl {
    uint16_t tplid = 0;
    std::string name;
    int32_t quality = 0;  // a HoroscopeQualityType
    int32_t needProfession = 0;
    std::string icon;
    int32_t marketSort = 0;
    int32_t marketScore = 0;  // 0: not sold in the horoscope market
    int32_t recyclePrice = 0;
    int32_t exp = 0;  // given when the stone is consumed
    std::vector<ItemAttribute> attributes;
};

struct HoroscopeLevelTpl {
    uint16_t level = 0;
    int32_t quality = 0;
    int32_t expNeed = 0;
};

struct MazeGoodsInfo {
    const ItemTpl* item = nullptr;  // null when the tplid names no template
    int32_t price = 0;
    int32_t mode = 0;
    uint16_t needStep = 0;
    int8_t needProfession = 0;
};

struct RankGoodsTpl {
    uint32_t tplid = 0;
    uint32_t price = 0;
    int8_t needProfession = 0;
    uint16_t needRank = 0;
    uint16_t sort = 0;
    const ItemTpl* item = nullptr;  // never null in the store
};

struct RankLevelTpl {
    std::string name;
    int32_t expNeed = 0;
    uint16_t level = 0;
};

struct GuildLevelTpl {
    uint32_t id = 0;
    int32_t type = 0;  // a GuildUpgrade
    uint8_t level = 0;
    std::string name;
    uint32_t needBuilding = 0;
    int32_t consume = 0;
    int32_t param1 = 0;
    uint16_t param2 = 0;
    std::string resKey;
    std::string description;
};

struct GuildMarketTpl {
    uint32_t id = 0;
    uint32_t tplid = 0;
    uint8_t needLevel = 0;
    uint32_t consume = 0;
    uint32_t available = 0;  // written by the guild service's copy
    const ItemTpl* item = nullptr;
};

struct GuildBlessingTpl {
    uint32_t id = 0;
    uint32_t probability = 0;
    int32_t dropId = 0;
};

struct NatureTpl {
    int32_t natureId = 0;
    int32_t groupId = 0;
    std::string name;
    std::string description;
    uint16_t level = 0;
    uint16_t needNatureLevel = 0;
    int32_t needProfession = 0;
};

struct NatureLevelTpl {
    uint16_t level = 0;
    uint64_t expNeed = 0;
    uint64_t goldNeed = 0;
    uint32_t reserved1 = 0;
    uint32_t reserved2 = 0;
};

struct ScoreAdvanceTpl {
    uint16_t level = 0;
    int32_t equip = 0;
    int32_t strengthen = 0;
    int32_t tech = 0;
    int32_t gem = 0;
    int32_t star = 0;
    int32_t guild = 0;
    int32_t refine = 0;
    int32_t stamp = 0;
};

struct MysteryShopItem {
    const ItemTpl* item = nullptr;  // null when the tplid names no template
    uint32_t tplid = 0;
    uint8_t type = 0;
    int32_t priceDiamond = 0;
    int32_t priceScore = 0;
    bool lucky = false;
};

struct FbShareInfo {
    uint32_t id = 0;
    std::string name;
    std::string caption;
    std::string description;
    std::string link;
    std::string picture;
    std::string tips;
};

}  // namespace entities
