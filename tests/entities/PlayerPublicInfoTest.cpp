/*
 * Checks how a player's public data is read from packets and what is derived from it: the weapon,
 * the experience needed, and the names for body and weapon. Packet tests build a Body, let the
 * player read it and compare the fields, often also the bytes left over. Template lookups use the
 * global gTemplate, so the fixture parses the tables first. The wallet test at the end needs no
 * tables.
 */
#include "entities/PlayerPublicInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "LogLines.h"
#include "PacketBytes.h"
#include "support/TableSet.h"
#include "dal/AssetsLoader.h"
#include "entities/ItemInfo.h"
#include "entities/PlayerPrivateInfo.h"
#include "entities/TemplateLoader.h"

using entities::PlayerPublicInfo;
using entitiestest::Body;

namespace {

class PlayerPublicInfoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(set.parse()); }
    support::TableSet set;
};

// mage (2), female (2), "Ann", level 7, VIP 3, VIP active, guild 0x11 "Owls", stamp 2, score 1234,
// then the weapon tplid given as the last four bytes
std::string baseBlock(const char* weaponHex) {
    return std::string("02 02  03 00 41 6E 6E  07 00  03 00  01  11 00 00 00  04 00 4F 77 6C 73  02 00  D2 04 00 00 ") +
           weaponHex;
}

}  // namespace

TEST_F(PlayerPublicInfoTest, BaseBlockWithUidAndArea) {
    Body body("2A 00 00 00  05 00 " + baseBlock("E9 03 00 00"));
    PlayerPublicInfo player;
    player.readBaseFromPacket(body.in());
    EXPECT_EQ(body.remaining(), 0u);
    EXPECT_EQ(player.uid, 42u);
    EXPECT_EQ(player.area, 5);
    EXPECT_EQ(player.profession, 2);
    EXPECT_EQ(player.gender, 2);
    EXPECT_EQ(player.nickname, "Ann");
    EXPECT_EQ(player.level, 7);
    EXPECT_EQ(player.vipLevel, 3);
    EXPECT_TRUE(player.vipActive);
    EXPECT_EQ(player.guildId, 0x11u);
    EXPECT_EQ(player.guildName, "Owls");
    EXPECT_EQ(player.stampLevel, 2);
    EXPECT_EQ(player.property.score, 1234u);
    ASSERT_NE(player.weapon, nullptr);
    EXPECT_EQ(player.weapon->tplid, 1001u);
}

TEST_F(PlayerPublicInfoTest, WeaponIsNullWithoutAnEquipmentTemplate) {
    for (const char* weapon : {"00 00 00 00", "D1 07 00 00", "0F 27 00 00"}) {  // 0, a gem, unknown
        SCOPED_TRACE(weapon);
        Body body(baseBlock(weapon));
        PlayerPublicInfo player;
        // This overload takes uid and area from its arguments, so the body starts directly at the
        // profession.
        player.readBaseFromPacket(9, 1, body.in());
        EXPECT_EQ(player.uid, 9u);
        EXPECT_EQ(player.area, 1);
        EXPECT_EQ(player.weapon, nullptr);
    }
}

TEST_F(PlayerPublicInfoTest, PropertyBlockOrderAndWidths) {
    Body body(
        "01 00 02 00 03 00 04 00 05 00  06 00 00 00 07 00 00 00 08 00 00 00 09 00 00 00"
        "0A 00 0B 00  B8 0B 00 00  0D 00  40 E2 01 00");
    // Five 2-byte values, four of 4 bytes, two of 2, then blood in 4, one of 2 and the score in 4
    // make 40 bytes. The values differ, so a wrong width or order shows up in a later field.
    PlayerPublicInfo::Property property;
    property.readFromPacket(body.in());
    EXPECT_EQ(body.remaining(), 0u);
    EXPECT_EQ(property.value1, 1);
    EXPECT_EQ(property.value5, 5);
    EXPECT_EQ(property.value9, 9u);
    EXPECT_EQ(property.value11, 11);
    EXPECT_EQ(property.blood, 3000u);
    EXPECT_EQ(property.value13, 13);
    EXPECT_EQ(property.score, 123456u);
}

TEST_F(PlayerPublicInfoTest, EquipListStopsAtAnUnknownItemAndKeepsWhatWasRead) {
    // three items: ruby x5, an item of unknown template 9999, helmet 1002
    Body body(
        "03 00"
        "01 00  01 00 00 00 00 00 00 00  D1 07 00 00  00  02  05 00"
        "02 00  02 00 00 00 00 00 00 00  0F 27 00 00  00  01  00  00 00  00 00"
        "03 00  03 00 00 00 00 00 00 00  EA 03 00 00  00  01  00  00 00  00 00");
    PlayerPublicInfo player;
    // An entry is planted because reading the equipment list also empties the horoscopes; a caller
    // that wants both must read the equipment first.
    player.horoscopes.push_back(new entities::HoroscopeInfo());
    player.readEquipListFromPacket(body.in());
    ASSERT_EQ(player.equipment.size(), 1u);
    EXPECT_EQ(player.equipment[0]->tpl->tplid, 2001u);
    EXPECT_TRUE(player.horoscopes.empty());
    // The item index in the log counts from 0, and uid is 0 because no base block was read. The
    // reader stops inside the unknown item, so the helmet behind it is not reached.
    EXPECT_TRUE(entitiestest::loggedInOrder(
        {"can not find item tpl when tplid=9999", "equipment list of uid=0 stops at item 1 of 3"}));
}

TEST_F(PlayerPublicInfoTest, HoroscopesWithoutTemplateOrLevelRowAreSkipped) {
    // (2, level 1) known; (99, 1) no template; (3, level 5) no level row; (1, level 2) known
    Body body("04 00  02 00 01  63 00 01  03 00 05  01 00 02");
    PlayerPublicInfo player;
    player.readHoroscopeFromPacket(body.in());
    // Skipped entries are still consumed, 3 bytes each, so the entries after them stay aligned.
    EXPECT_EQ(body.remaining(), 0u);
    ASSERT_EQ(player.horoscopes.size(), 2u);
    const entities::HoroscopeInfo& bull = *player.horoscopes[0];
    EXPECT_EQ(bull.tplid, 2);
    EXPECT_EQ(bull.name, "Star of the bull");
    EXPECT_EQ(bull.quality, 2);
    EXPECT_EQ(bull.level, 1);
    EXPECT_EQ(bull.expNeed, 200);
    EXPECT_EQ(bull.attributes.size(), 2u);
    EXPECT_EQ(player.horoscopes[1]->expNeed, 300);
    EXPECT_TRUE(entitiestest::logged("can not find horoscope tpl when tplid=99"));
    EXPECT_TRUE(entitiestest::logged("can not find horoscope level when quality=2 level=5"));
}

TEST_F(PlayerPublicInfoTest, StoreEquipListClonesAndTakesTheWeaponFromGridFour) {
    entities::ItemEquipInfo sword;
    sword.tpl = entities::gTemplate->findItemTpl(1001);
    sword.grid = 4;
    entities::ItemEquipInfo helmet;
    helmet.tpl = entities::gTemplate->findItemTpl(1002);
    helmet.grid = 1;
    PlayerPublicInfo player;
    // The items live on the stack, so the player must store clones, not these pointers. The sword
    // comes second, which shows that the weapon is chosen by grid and not by position.
    player.storeEquipList({&helmet, &sword});
    ASSERT_EQ(player.equipment.size(), 2u);
    EXPECT_NE(player.equipment[1], &sword);
    EXPECT_EQ(player.equipment[1]->tpl, sword.tpl);
    ASSERT_NE(player.weapon, nullptr);
    EXPECT_EQ(player.weapon->tplid, 1001u);
    // A second call replaces the list instead of adding to it, and the weapon is cleared when no
    // item is at grid 4.
    player.storeEquipList({&helmet});
    EXPECT_EQ(player.weapon, nullptr);
    EXPECT_EQ(player.equipment.size(), 1u);
}

TEST_F(PlayerPublicInfoTest, LevelUpExperience) {
    PlayerPublicInfo player;
    // Levels 0 and 11, on either side of the known range, fall back to 1 instead of 0 or an error.
    const struct {
        uint16_t level;
        uint32_t need;
    } cases[] = {{1, 100}, {3, 480}, {10, 9000}, {11, 1}, {0, 1}};
    for (const auto& c : cases) {
        player.level = c.level;
        EXPECT_EQ(player.getLevelUpExpNeed(), c.need) << c.level;
    }
}

TEST_F(PlayerPublicInfoTest, BodyName) {
    // Gender 1 gives m, while 0 and 2 both give f. Profession 3 matches no body, which leaves the
    // letter alone without the js/ part.
    const struct {
        int32_t profession;
        int32_t gender;
        const char* name;
    } cases[] = {
        {1, 1, "js/warrior_m"}, {2, 2, "js/mage_f"}, {4, 0, "js/archer_f"}, {3, 1, "m"},
    };
    for (const auto& c : cases) {
        PlayerPublicInfo player;
        player.profession = c.profession;
        player.gender = c.gender;
        EXPECT_EQ(player.getBodyName(), c.name);
    }
}

TEST_F(PlayerPublicInfoTest, WeaponNameNeedsTheWeaponsFramesAndEveryAssetPack) {
    entities::ItemEquipTpl sword;
    sword.param3 = "sword07";
    entities::ItemEquipTpl plain;
    // The weapon's own name needs both a param3 and every asset pack. If either is missing, the
    // profession's default is used, and for profession 3 only the letter remains.
    const struct {
        const entities::ItemEquipTpl* weapon;
        bool loaderWithEveryPack;
        int32_t profession;
        int32_t gender;
        const char* name;
    } cases[] = {
        {&sword, true, 1, 1, "sword07/m"},   {&sword, false, 1, 1, "warrior01/m"}, {nullptr, true, 2, 2, "mage01/f"},
        {&plain, true, 4, 1, "archer01/m"},  {nullptr, false, 3, 2, "f"},
    };
    for (const auto& c : cases) {
        if (c.loaderWithEveryPack) dal::AssetsLoader::getInstance();  // no sections: every pack is present
        PlayerPublicInfo player;
        player.weapon = c.weapon;
        player.profession = c.profession;
        player.gender = c.gender;
        EXPECT_EQ(player.getWeaponName(), c.name);
        // The singleton would outlive this turn, and a following case marked false would still
        // find it.
        dal::AssetsLoader::destroyInstance();
    }
}

TEST(PlayerPrivateInfo, WalletReadsFiveBalancesInOrder) {
    Body body("01 00 00 00  02 00 00 00  03 00 00 00  04 01 00 00  05 00 00 80");
    entities::PlayerPrivateInfo::Wallet wallet;
    wallet.readFromPacket(body.in());
    EXPECT_EQ(wallet.gold, 1u);
    EXPECT_EQ(wallet.soul, 2u);
    EXPECT_EQ(wallet.crystal, 3u);
    EXPECT_EQ(wallet.diamonds, 260u);
    EXPECT_EQ(wallet.boundDiamonds, 0x80000005u);
    Body shortBody("01 00 00 00");
    // Gold is assigned before the read of soul runs out of bytes, so a throw does not roll the
    // wallet back.
    EXPECT_THROW(wallet.readFromPacket(shortBody.in()), std::out_of_range);
    EXPECT_EQ(wallet.gold, 1u);  // what was read before stays
}
