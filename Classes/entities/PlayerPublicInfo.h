#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/ItemTpl.h"

namespace client {
class PacketIn;
}

namespace entities {

class ItemInfo;
class ItemEquipInfo;

// One horoscope a player has equipped.
struct HoroscopeInfo {
    uint16_t tplid = 0;
    std::string name;
    int32_t quality = 0;
    uint16_t level = 0;
    int32_t expNeed = 0;  // for the next level
    std::vector<ItemAttribute> attributes;
};

// What any client may know about a player. Owns the items and horoscopes in its lists.
class PlayerPublicInfo {
public:
    // The attribute block: fourteen unsigned values; the twelfth is the blood value (hit
    // points), the last the score.
    struct Property {
        uint16_t value1 = 0;
        uint16_t value2 = 0;
        uint16_t value3 = 0;
        uint16_t value4 = 0;
        uint16_t value5 = 0;
        uint32_t value6 = 0;
        uint32_t value7 = 0;
        uint32_t value8 = 0;
        uint32_t value9 = 0;
        uint16_t value10 = 0;
        uint16_t value11 = 0;
        uint32_t blood = 0;
        uint16_t value13 = 0;
        uint32_t score = 0;

        void readFromPacket(client::PacketIn& packet);
    };

    PlayerPublicInfo() = default;
    ~PlayerPublicInfo();
    PlayerPublicInfo(const PlayerPublicInfo&) = delete;
    PlayerPublicInfo& operator=(const PlayerPublicInfo&) = delete;

    uint32_t uid = 0;
    uint16_t area = 0;
    int32_t profession = 1;  // a ProfessionType
    int32_t gender = 1;      // 1 male, other values female
    std::string nickname;
    uint16_t level = 1;
    uint32_t experience = 0;
    uint16_t vipLevel = 0;
    uint32_t vipExperience = 0;
    int64_t vipEndTime = 0;
    bool vipActive = false;
    uint16_t rankLevel = 1;
    uint32_t rankExperience = 0;
    uint32_t guildId = 0;
    std::string guildName;
    uint16_t stampLevel = 0;
    uint32_t stampExperience = 0;
    const ItemEquipTpl* weapon = nullptr;
    bool self = false;
    int64_t fetchTime = 0;
    Property property;
    std::vector<ItemInfo*> equipment;
    std::vector<HoroscopeInfo*> horoscopes;

    void clear();
    void readBaseFromPacket(uint32_t uid, uint16_t area, client::PacketIn& packet);
    void readBaseFromPacket(client::PacketIn& packet);
    // Replaces both lists with the items read. An item that cannot be read ends the list: its
    // remaining bytes are unknown, so reading on would misread the rest of the packet.
    void readEquipListFromPacket(client::PacketIn& packet);
    void readHoroscopeFromPacket(client::PacketIn& packet);
    void storeEquipList(const std::vector<const ItemEquipInfo*>& items);

    uint32_t getLevelUpExpNeed() const;
    std::string getBodyName() const;
    // The weapon's own frames only once every asset pack is present, else the profession's default.
    std::string getWeaponName() const;

private:
    void readBaseBlock(client::PacketIn& packet);
};

}  // namespace entities
