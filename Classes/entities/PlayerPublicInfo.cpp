/*
 * Decodes a player's public record from packets and builds resource names from it. The base block,
 * equipment and horoscopes are read by separate calls, each taking its bytes in wire order.
 * Reading or storing equipment empties both lists first, while reading horoscopes only appends, so
 * equipment has to come before horoscopes. Template lookups go through gTemplate, which may be
 * null.
 */
#include "entities/PlayerPublicInfo.h"

#include "client/PacketIn.h"
#include "dal/AssetsLoader.h"
#include "engine/Log.h"
#include "entities/ItemInfo.h"
#include "entities/TemplateLoader.h"

namespace entities {

namespace {

// The grid whose item storeEquipList takes as the weapon.
constexpr uint16_t kWeaponGrid = 4;

// Null for an unknown profession, which makes the name builders below leave the folder part out.
const char* professionFolder(int32_t profession) {
    switch (profession) {
        case PROFESSION_WARRIOR: return "warrior";
        case PROFESSION_MAGE: return "mage";
        case PROFESSION_ARCHER: return "archer";
        default: return nullptr;
    }
}

const char* genderSuffix(int32_t gender) { return gender == GENDER_MALE ? "m" : "f"; }

// The horoscope entry of a tplid and level, or null when its template or level row is missing.
HoroscopeInfo* makeHoroscope(uint16_t tplid, uint8_t level) {
    const HoroscopeTpl* tpl = gTemplate == nullptr ? nullptr : gTemplate->findHoroscopeTpl(tplid);
    // Also catches a null gTemplate, so the level lookup below can use it without another test.
    if (tpl == nullptr) {
        engine::log("can not find horoscope tpl when tplid=%u", static_cast<unsigned>(tplid));
        return nullptr;
    }
    const HoroscopeLevelTpl* row =
        gTemplate->findHoroscopeLevel(static_cast<HoroscopeQualityType>(tpl->quality), level);
    if (row == nullptr) {
        engine::log("can not find horoscope level when quality=%d level=%u", tpl->quality,
                    static_cast<unsigned>(level));
        return nullptr;
    }
    // The caller takes ownership; readHoroscopeFromPacket stores the entry in horoscopes, where
    // clear() later deletes it.
    auto* info = new HoroscopeInfo();
    info->tplid = tplid;
    info->name = tpl->name;
    info->quality = tpl->quality;
    info->level = level;
    info->expNeed = row->expNeed;
    info->attributes = tpl->attributes;
    return info;
}

}  // namespace

PlayerPublicInfo::~PlayerPublicInfo() { clear(); }

// Emptying the lists after the deletes lets clear() run again, as it does from the destructor,
// without freeing anything twice. weapon is not owned and stays as it is.
void PlayerPublicInfo::clear() {
    for (ItemInfo* item : equipment) {
        delete item;
    }
    equipment.clear();
    for (HoroscopeInfo* horoscope : horoscopes) {
        delete horoscope;
    }
    horoscopes.clear();
}

// Takes uid and area from the caller, so the packet must start at the profession byte.
void PlayerPublicInfo::readBaseFromPacket(uint32_t playerUid, uint16_t playerArea, client::PacketIn& packet) {
    uid = playerUid;
    area = playerArea;
    readBaseBlock(packet);
}

void PlayerPublicInfo::readBaseFromPacket(client::PacketIn& packet) {
    uid = packet.ReadUInt();
    area = packet.ReadUShort();
    readBaseBlock(packet);
}

void PlayerPublicInfo::readBaseBlock(client::PacketIn& packet) {
    profession = packet.ReadByte();
    gender = packet.ReadByte();
    nickname = packet.ReadString();
    level = packet.ReadUShort();
    vipLevel = packet.ReadUShort();
    vipActive = packet.ReadBoolean();
    guildId = packet.ReadUInt();
    guildName = packet.ReadString();
    stampLevel = packet.ReadUShort();
    property.score = packet.ReadUInt();
    // The id is read even without loaded templates, to keep later reads aligned. An id that
    // matches no item leaves weapon null.
    const uint32_t weaponTplid = packet.ReadUInt();
    const ItemTpl* tpl = gTemplate == nullptr ? nullptr : gTemplate->findItemTpl(weaponTplid);
    weapon = tpl == nullptr ? nullptr : tpl->toItemEquipTpl();
}

void PlayerPublicInfo::readEquipListFromPacket(client::PacketIn& packet) {
    clear();
    const uint16_t count = packet.ReadUShort();
    for (uint16_t i = 0; i < count; ++i) {
        ItemInfo* item = ItemInfo::createFromPacket(packet);
        if (item == nullptr) {
            engine::log("equipment list of uid=%u stops at item %u of %u", uid, static_cast<unsigned>(i),
                        static_cast<unsigned>(count));
            return;
        }
        equipment.push_back(item);
    }
}

void PlayerPublicInfo::readHoroscopeFromPacket(client::PacketIn& packet) {
    const uint16_t count = packet.ReadUShort();
    for (uint16_t i = 0; i < count; ++i) {
        // Both values are read before the lookup, so an entry without a template is skipped and
        // the next one still starts at the right byte.
        const uint16_t tplid = packet.ReadUShort();
        const uint8_t horoscopeLevel = packet.ReadByte();
        if (HoroscopeInfo* info = makeHoroscope(tplid, horoscopeLevel)) {
            horoscopes.push_back(info);
        }
    }
}

void PlayerPublicInfo::storeEquipList(const std::vector<const ItemEquipInfo*>& items) {
    // Deletes the current items before copying, so the pointers passed in must not come from this
    // object's own equipment.
    clear();
    weapon = nullptr;
    for (const ItemEquipInfo* item : items) {
        if (item->grid == kWeaponGrid) {
            weapon = item->tpl->toItemEquipTpl();
        }
        // Cloned because clear() deletes what the list holds, while the caller's items stay the
        // caller's.
        equipment.push_back(item->clone());
    }
}

uint32_t PlayerPublicInfo::getLevelUpExpNeed() const {
    // Levels count from 1 and the table from 0, so level 5 reads entry 4. Level 0, a level past
    // the table or missing templates gives 1.
    if (gTemplate == nullptr || level == 0 || level > gTemplate->levelExp().size()) {
        return 1;
    }
    return gTemplate->levelExp()[level - 1];
}

// A male warrior gives "js/warrior_m"; an unknown profession leaves just "m" or "f".
std::string PlayerPublicInfo::getBodyName() const {
    std::string name;
    if (const char* folder = professionFolder(profession)) {
        name = std::string("js/") + folder + "_";
    }
    return name + genderSuffix(gender);
}

std::string PlayerPublicInfo::getWeaponName() const {
    const dal::AssetsLoader* assets = dal::AssetsLoader::instanceIfExists();
    const bool assetsReady = assets != nullptr && assets->isAllAssetsReady();
    std::string name;
    // With param3 "bow7" a male archer gets "bow7/m"; without a weapon, a param3 or the full
    // assets he gets "archer01/m".
    if (weapon != nullptr && !weapon->param3.empty() && assetsReady) {
        name = weapon->param3 + "/";
    } else if (const char* folder = professionFolder(profession)) {
        name = std::string(folder) + "01/";
    }
    return name + genderSuffix(gender);
}

// Reads mix 16 and 32 bits, so a wrong width or order here would shift every value after it.
void PlayerPublicInfo::Property::readFromPacket(client::PacketIn& packet) {
    value1 = packet.ReadUShort();
    value2 = packet.ReadUShort();
    value3 = packet.ReadUShort();
    value4 = packet.ReadUShort();
    value5 = packet.ReadUShort();
    value6 = packet.ReadUInt();
    value7 = packet.ReadUInt();
    value8 = packet.ReadUInt();
    value9 = packet.ReadUInt();
    value10 = packet.ReadUShort();
    value11 = packet.ReadUShort();
    blood = packet.ReadUInt();
    value13 = packet.ReadUShort();
    score = packet.ReadUInt();
}

}  // namespace entities
