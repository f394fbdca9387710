/*
 * Decodes items from hand-written packet bytes and checks what is computed from items:
 * strengthening costs, recycle prices, scores, sort indexes and clones. The fixture parses the
 * tables before each of its tests, and lookups then go through the global gTemplate. Items come
 * from read(), which advances the cursor of the given Body, or are filled in by hand, partly
 * through equipOf(). The drop test at the end needs no tables but depends on whether a character
 * exists.
 */
#include "entities/ItemInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogLines.h"
#include "PacketBytes.h"
#include "support/TableSet.h"
#include "dal/Character.h"
#include "engine/Clock.h"
#include "entities/DropItem.h"
#include "entities/TemplateLoader.h"

using entities::ItemEquipInfo;
using entities::ItemInfo;
using entities::ItemPropInfo;
using entities::gTemplate;
using entitiestest::Body;

namespace {

class ItemInfoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(set.parse()); }

    // Takes ownership of the raw pointer, which is null for an unknown template or a disagreeing
    // kind. Two calls on one Body read two items in a row.
    static std::unique_ptr<ItemInfo> read(Body& body) {
        return std::unique_ptr<ItemInfo>(ItemInfo::createFromPacket(body.in()));
    }

    static ItemEquipInfo equipOf(uint32_t tplid, uint8_t strength) {
        ItemEquipInfo equip;
        equip.tpl = gTemplate->findItemTpl(tplid);
        equip.strengthLevel = strength;
        return equip;
    }

    support::TableSet set;
};

// grid 2, uid 0x0102030405060708, tplid 1001 (sword), bound, kind 1, strength 3,
// one own attribute (24, 10), five gem slots: empty, closed, ruby 2001, helmet 1002 (no gem), unknown 7777.
const char* kEquipment =
    "02 00  08 07 06 05 04 03 02 01  E9 03 00 00  01  01  03"
    "01 00  18 00 0A 00 00 00"
    "05 00  00 00 00 00  FF FF FF FF  D1 07 00 00  EA 03 00 00  61 1E 00 00";

}  // namespace

TEST_F(ItemInfoTest, EquipmentWithAttributesAndGemSlots) {
    // Numbers are little-endian: E9 03 00 00 is 0x3E9, or 1001. After 16 header bytes come the
    // strength byte, a 2-byte attribute count with 6 bytes per attribute, and a 2-byte slot count
    // with 4 bytes per slot.
    Body body(kEquipment);
    auto item = read(body);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(body.remaining(), 0u);
    EXPECT_EQ(item->grid, 2);
    EXPECT_EQ(item->uid, 0x0102030405060708ull);
    EXPECT_TRUE(item->bound);
    const ItemEquipInfo* equip = item->toItemEquipInfo();
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(item->toItemPropInfo(), nullptr);
    EXPECT_EQ(equip->tpl->tplid, 1001u);
    EXPECT_EQ(equip->strengthLevel, 3);
    ASSERT_EQ(equip->attributes.size(), 1u);
    EXPECT_EQ(equip->attributes[0].type, 24u);
    EXPECT_EQ(equip->attributes[0].value, 10);
    ASSERT_EQ(equip->gemSlots.size(), 5u);
    // Zero means open and empty, FF FF FF FF means closed. A helmet or an unknown id gives the
    // same result as a closed slot, so the helmet shows only in the log line checked below.
    const struct {
        bool open;
        uint32_t gem;
    } slots[] = {{true, 0}, {false, 0}, {true, 2001}, {false, 0}, {false, 0}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(equip->gemSlots[i].open, slots[i].open);
        EXPECT_EQ(equip->gemSlots[i].gem == nullptr ? 0u : equip->gemSlots[i].gem->tplid, slots[i].gem);
    }
    EXPECT_TRUE(entitiestest::logged("bad gem when gemTpl=1002"));
    EXPECT_FALSE(entitiestest::logged("bad gem when gemTpl=7777"));
    EXPECT_EQ(equip->expireTime, 0);
}

TEST_F(ItemInfoTest, MedalReadsOnlyItsExpiryThenTheNextItemFollows) {
    // medal 1007 expiring in 3600 s, then a prop 2001 x5 at grid 9, not bound
    Body body(
        "00 00  01 00 00 00 00 00 00 00  EF 03 00 00  00  01  10 0E 00 00"
        "09 00  02 00 00 00 00 00 00 00  D1 07 00 00  00  02  05 00");
    // The packet carries a duration but the item stores a point in time, so the clock is sampled
    // on both sides of the read. With 1000 before and 1001 after, 4600 to 4601 passes.
    const int64_t before = engine::Clock::nowSeconds();
    auto medal = read(body);
    auto prop = read(body);
    ASSERT_NE(medal, nullptr);
    ASSERT_NE(prop, nullptr);
    // If the medal branch read a strength or a count after its 4 expiry bytes, the prop would
    // start at the wrong offset.
    EXPECT_EQ(body.remaining(), 0u);
    const ItemEquipInfo* equip = medal->toItemEquipInfo();
    ASSERT_NE(equip, nullptr);
    EXPECT_GE(equip->expireTime, before + 3600);
    EXPECT_LE(equip->expireTime, engine::Clock::nowSeconds() + 3600);
    EXPECT_EQ(equip->strengthLevel, 0);
    EXPECT_TRUE(equip->attributes.empty());
    EXPECT_TRUE(equip->gemSlots.empty());
    ASSERT_NE(prop->toItemPropInfo(), nullptr);
    EXPECT_EQ(prop->toItemPropInfo()->count, 5);
    EXPECT_EQ(prop->grid, 9);
    EXPECT_FALSE(prop->bound);
}

TEST_F(ItemInfoTest, PermanentMedalKeepsItsMarker) {
    Body body("00 00  01 00 00 00 00 00 00 00  EF 03 00 00  00  01  FF FF FF FF");
    auto medal = read(body);
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->toItemEquipInfo()->expireTime, ItemEquipInfo::kPermanentMedal);
}

TEST_F(ItemInfoTest, UnknownTemplateOrDisagreeingKindGivesNull) {
    struct Case {
        const char* bytes;
        size_t left;  // bytes of the item not read
        const char* line;
    } cases[] = {
        {"00 00 00 00 00 00 00 00 00 00 0F 27 00 00 00 02 05 00", 2, "can not find item tpl when tplid=9999"},
        {"00 00 00 00 00 00 00 00 00 00 D1 07 00 00 00 01 05 00", 2,
         "item kind 1 does not match tpl kind 2 when tplid=2001"},
        {"00 00 00 00 00 00 00 00 00 00 E9 03 00 00 00 03 05 00", 2,
         "item kind 3 does not match tpl kind 1 when tplid=1001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::logcapture::clear();
        Body body(c.bytes);
        EXPECT_EQ(read(body), nullptr);
        // The 16 header bytes are read before the item is given up, so 2 of the 18 stay behind.
        // The cursor is then still inside this item, not at the start of a next one.
        EXPECT_EQ(body.remaining(), c.left);
        EXPECT_EQ(engine::logcapture::lines(), std::vector<std::string>{c.line});
    }
}

TEST_F(ItemInfoTest, TruncatedItemThrowsFromThePacketReader) {
    // Two attributes are announced, but the bytes end after the type of the first. Running short
    // is an exception, unlike a bad template, which gives null.
    Body body("02 00  08 07 06 05 04 03 02 01  E9 03 00 00  01  01  03  02 00  18 00");
    EXPECT_THROW(read(body), std::out_of_range);
}

// The expected costs follow n x quality x 1.42^level + 500 without the fraction: 1001 at level 1
// has 10 x 2 x 1.42 = 28.4 and costs 528. No fraction here reaches one half, so the cases do not
// tell cutting off from rounding.
TEST_F(ItemInfoTest, StrengthCost) {
    struct Case {
        uint32_t tplid;
        uint16_t level;
        uint32_t cost;
    } cases[] = {
        {1002, 0, 503},  // need level 5: n = 1, quality 3
        {1001, 0, 520},  // need level 12: n = 10, quality 2
        {1001, 1, 528},  // 1.42 x 20 + 500
        {1001, 2, 540},  // 2.0164 x 20 + 500
        {1001, 3, 557},  // 2.863288 x 20 + 500
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tplid << " level " << c.level);
        const auto* tpl = gTemplate->findItemTpl(c.tplid)->toItemEquipTpl();
        EXPECT_EQ(ItemEquipInfo::calculateStrengthCost(*tpl, c.level), c.cost);
    }
}

TEST_F(ItemInfoTest, RecyclePrices) {
    EXPECT_EQ(equipOf(1001, 0).calculateRecyclePrice(), 120u);
    // The sum takes the costs of levels 1 and 2; the 520 of level 0 is not in it.
    EXPECT_EQ(equipOf(1001, 2).calculateRecyclePrice(), 654u);  // 120 + (528 + 540) x 0.5
    EXPECT_EQ(equipOf(1003, 5).calculateRecyclePrice(), 0u);    // price -1 stays 0 when strengthened
    ItemPropInfo prop;
    prop.tpl = gTemplate->findItemTpl(2001);
    prop.count = 5;
    EXPECT_EQ(prop.calculateRecyclePrice(), 50u);
    EXPECT_EQ(prop.calculateSingleRecyclePrice(), 10u);
    prop.tpl = gTemplate->findItemTpl(6);
    EXPECT_EQ(prop.calculateRecyclePrice(), 0u);
    EXPECT_EQ(prop.calculateSingleRecyclePrice(), 0u);
}

TEST_F(ItemInfoTest, AttributeAndGemScores) {
    const ItemEquipInfo equip = equipOf(1001, 0);
    // The weight depends on the type: 10 of type 1 gives 50, of type 5 gives 40, of type 7 gives
    // 10. Type 6 is divided by 5 toward zero, so 12 gives 2 and -12 gives -2. Types 0, 9 and 46
    // count nothing.
    struct AttributeCase {
        uint32_t type;
        int value;
        int strength;
        int score;
    } attributes[] = {
        {6, 12, 0, 2},   {2, 10, 1, 128}, {1, 10, 0, 50}, {3, 10, 0, 50}, {5, 10, 0, 40},
        {7, 10, 0, 10},  {4, 10, 0, 10},  {8, 3, 0, 3},   {24, 10, 2, 22}, {28, 10, 0, 10},
        {9, 10, 0, 0},   {0, 10, 0, 0},   {46, 10, 0, 0}, {6, -12, 0, -2},
    };
    for (const AttributeCase& c : attributes) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << c.value);
        EXPECT_EQ(equip.calculateScore(entities::AttributeType(c.type), c.value, c.strength), c.score);
    }
    struct GemCase {
        uint32_t type;
        int value;
        int score;
    } gems[] = {{1, 10, 10}, {5, 7, 7}, {6, 12, 2}, {8, 3, 3}, {0, 5, 0}, {9, 5, 0}};
    for (const GemCase& c : gems) {
        SCOPED_TRACE(testing::Message() << "gem type " << c.type);
        // The enum type picks the overload: 10 of type 1 gives 10 as a gem but 50 as an attribute.
        EXPECT_EQ(equip.calculateScore(entities::PropGemstoneType(c.type), c.value), c.score);
    }
}

TEST_F(ItemInfoTest, EquipmentScoreAddsTemplateAndOwnAttributes) {
    ItemEquipInfo equip = equipOf(1001, 3);
    equip.attributes.push_back({24, 10});
    // template (24, 40) at strength 3: 67; (7, 5) at strength 3: 21; own (24, 10): 10
    EXPECT_EQ(equip.getScore(), 98u);
}

TEST_F(ItemInfoTest, GemScoreUsesTheStampBonus) {
    ItemEquipInfo equip = equipOf(1001, 0);
    // The open slot without a gem must be passed over, not dereferenced. The bonus applies to the
    // gem value before scoring: at stamp 1, 100 becomes 110, and a fifth of that is 22.
    equip.gemSlots = {{true, gTemplate->findItemTpl(2001)}, {true, nullptr}, {true, gTemplate->findItemTpl(2002)}};
    EXPECT_EQ(equip.getGemScore(0), 30u);   // upgrade 0: 10 + 100 / 5
    EXPECT_EQ(equip.getGemScore(1), 33u);   // upgrade 10: 11 + 110 / 5
    EXPECT_EQ(equip.getGemScore(99), 30u);  // no such stamp row: multiplier 1
    ItemEquipInfo medal = equipOf(1007, 0);
    medal.gemSlots = equip.gemSlots;
    EXPECT_EQ(medal.getGemScore(1), 0u);
}

TEST_F(ItemInfoTest, WorkshopSortIndex) {
    ItemEquipInfo sword = equipOf(1001, 0);
    sword.grid = 2;
    EXPECT_EQ(sword.getWorkshopSortIndex(), 4000 + 1200 + 12);
    sword.grid = 20;
    EXPECT_EQ(sword.getWorkshopSortIndex(), 2000 + 1200 + 12);
    // Not being bound adds 1. For the gems the other terms agree with level plus 20 x type: 2003
    // has type 1 and level 2, 2002 has type 6 and level 1.
    struct PropCase {
        uint32_t tplid;
        bool bound;
        uint16_t index;
    } props[] = {
        {2003, false, 1 + 2 + 20}, {2003, true, 2 + 20}, {2002, false, 1 + 1 + 120},
        {2201, false, 1 + 7},      {2202, false, 1},     {2301, true, 0},
    };
    for (const PropCase& c : props) {
        SCOPED_TRACE(c.tplid);
        ItemPropInfo prop;
        prop.tpl = gTemplate->findItemTpl(c.tplid);
        prop.bound = c.bound;
        EXPECT_EQ(prop.getWorkshopSortIndex(), c.index);
    }
}

TEST_F(ItemInfoTest, CloneCopiesEverythingButTheMedalExpiry) {
    Body body(kEquipment);
    auto item = read(body);
    ASSERT_NE(item, nullptr);
    // The sword is no medal and had 0 here; a value is planted so that the 0 in the copy shows the
    // field was left out.
    item->toItemEquipInfo()->expireTime = 77;
    std::unique_ptr<ItemInfo> copy(item->clone());
    const ItemEquipInfo* equip = copy->toItemEquipInfo();
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->tpl, item->tpl);
    EXPECT_EQ(equip->uid, item->uid);
    EXPECT_EQ(equip->grid, item->grid);
    EXPECT_TRUE(equip->bound);
    EXPECT_EQ(equip->strengthLevel, 3);
    EXPECT_EQ(equip->attributes.size(), 1u);
    EXPECT_EQ(equip->gemSlots.size(), 5u);
    EXPECT_EQ(equip->expireTime, 0);

    ItemPropInfo prop;
    prop.tpl = gTemplate->findItemTpl(2001);
    prop.count = 9;
    std::unique_ptr<ItemInfo> propCopy(prop.clone());
    ASSERT_NE(propCopy->toItemPropInfo(), nullptr);
    EXPECT_EQ(propCopy->toItemPropInfo()->count, 9);
}

TEST(DropItemTest, NeedProfessionAgainstTheLoggedInCharacter) {
    const auto usable = [](int32_t mask) { return entities::DropItem{nullptr, 1, mask}.checkNeedProfession(); };
    const int32_t masks[] = {7, 1, 2, 4, 6, 0};
    for (int32_t mask : masks) {
        SCOPED_TRACE(mask);
        EXPECT_FALSE(usable(mask));  // nobody logged in
    }
    struct Case {
        int32_t profession;
        int32_t mask;
        bool usable;
    } cases[] = {
        {1, 7, true},  {2, 7, true},  {4, 7, true}, {1, 1, true},  {1, 2, false}, {2, 2, true},
        {4, 2, false}, {4, 4, true},  {2, 6, true}, {1, 6, false}, {4, 0, false}, {1, 5, true},
    };
    // Its existence is what counts as being logged in, so it must be created after the loop above.
    dal::Character character;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profession << " needs " << c.mask);
        character.selfInfo.profession = c.profession;
        // Masks act as bit sets: 6 is 2 + 4, so profession 2 passes and 1 does not.
        EXPECT_EQ(usable(c.mask), c.usable);
    }
}
