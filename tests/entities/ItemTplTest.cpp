/*
 * Checks how the item table turns into template objects: which class an item gets, its fields, its
 * suit, and the finders for gems and attribute stars. Each fixture test parses the tables afresh
 * and looks items up through the global gTemplate. The duplicates test parses its own item.xml
 * instead, since it needs two items with one tplid.
 */
#include "entities/ItemTpl.h"

#include <gtest/gtest.h>

#include "support/TableSet.h"
#include "entities/TemplateLoader.h"

using entities::gTemplate;

class ItemTable : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(set.parse()); }
    support::TableSet set;
};

TEST_F(ItemTable, EachKindGetsItsClass) {
    enum View { EQUIP, GEM, BOX, TOKEN, CARD, SPECIAL, SEED };
    const struct {
        uint32_t tplid;
        View view;
        int needLevel;
    } cases[] = {
        {1001, EQUIP, 0}, {2001, GEM, 1}, {2101, BOX, 10}, {2201, TOKEN, 1},
        {2301, CARD, 15}, {2401, SPECIAL, 1}, {2501, SEED, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tplid);
        const entities::ItemTpl* tpl = gTemplate->findItemTpl(c.tplid);
        ASSERT_NE(tpl, nullptr);
        // Comparing both sides as booleans checks each view for each item: the matching one must
        // exist and the others must be null. Whatever is not equipment must also be a prop.
        EXPECT_EQ(tpl->toItemEquipTpl() != nullptr, c.view == EQUIP);
        EXPECT_EQ(tpl->toItemPropTpl() != nullptr, c.view != EQUIP);
        EXPECT_EQ(tpl->toItemPropGemstoneTpl() != nullptr, c.view == GEM);
        EXPECT_EQ(tpl->toItemPropBoxTpl() != nullptr, c.view == BOX);
        EXPECT_EQ(tpl->toItemPropTokenTpl() != nullptr, c.view == TOKEN);
        EXPECT_EQ(tpl->toItemPropCardTpl() != nullptr, c.view == CARD);
        EXPECT_EQ(tpl->toItemPropSpecialTpl() != nullptr, c.view == SPECIAL);
        EXPECT_EQ(tpl->toItemPropSeedTpl() != nullptr, c.view == SEED);
        if (const entities::ItemPropTpl* prop = tpl->toItemPropTpl()) {
            // Equipment does not get here, so the 0 listed for 1001 is not compared.
            EXPECT_EQ(prop->getNeedLevel(), c.needLevel);
        }
    }
    // A prop type without a class leaves no template at all, so the lookup gives null as for an
    // unknown id.
    EXPECT_EQ(gTemplate->findItemTpl(2901), nullptr);  // prop type 9
}

TEST_F(ItemTable, FieldsOfEquipmentAndGems) {
    const entities::ItemEquipTpl* sword = gTemplate->findItemTpl(1001)->toItemEquipTpl();
    EXPECT_EQ(sword->icon, "sword01.png");
    EXPECT_EQ(sword->needLevel, 12);
    EXPECT_EQ(sword->equipType, 4);
    EXPECT_EQ(sword->maxStrength, 10);
    EXPECT_EQ(sword->param3, "sword01");
    ASSERT_EQ(sword->attributes.size(), 2u);
    EXPECT_EQ(sword->attributes[1].type, 7u);
    ASSERT_NE(sword->suit, nullptr);
    EXPECT_EQ(sword->suit->id, 1u);
    EXPECT_EQ(gTemplate->findItemTpl(1003)->toItemEquipTpl()->suit, nullptr);
    const entities::ItemPropGemstoneTpl* jade = gTemplate->findItemTpl(2002)->toItemPropGemstoneTpl();
    EXPECT_EQ(jade->gemType, 6);
    EXPECT_EQ(jade->gemLevel, 1);
    EXPECT_EQ(jade->gemValue, 100);
    EXPECT_EQ(jade->maxStack, 99);
}

TEST_F(ItemTable, SuitKeepsTheFirstBonusRowAndItsMembers) {
    const entities::SuitTpl& suit = *gTemplate->suits().at(1);
    EXPECT_EQ(suit.name, "Iron guard");
    EXPECT_EQ(suit.members, (std::vector<uint32_t>{1001, 1002}));
    ASSERT_EQ(suit.bonus2.size(), 1u);
    EXPECT_EQ(suit.bonus2[0].value, 30);
    EXPECT_EQ(suit.bonus3.size(), 1u);
    EXPECT_TRUE(suit.bonus4.empty());
}

TEST_F(ItemTable, GemstoneAndAttributeStarFinders) {
    EXPECT_EQ(gTemplate->findGemstoneTpl(1, 1)->tplid, 2001u);
    EXPECT_EQ(gTemplate->findGemstoneTpl(1, 2)->tplid, 2003u);
    // Type 6 exists at level 1 as 2002, but a level without a gem gives null, not the nearest one.
    EXPECT_EQ(gTemplate->findGemstoneTpl(6, 4), nullptr);
    using entities::AttributeSectionType;
    using entities::AttributeType;
    EXPECT_EQ(gTemplate->findAttributeStar(AttributeSectionType(1), AttributeType(24), 40), 2);
    EXPECT_EQ(gTemplate->findAttributeStar(AttributeSectionType(2), AttributeType(6), 200), 3);
    // The section takes part in the lookup: 40 of type 24 has 2 stars in section 1 and none in
    // section 2.
    EXPECT_EQ(gTemplate->findAttributeStar(AttributeSectionType(2), AttributeType(24), 40), 0);
}

TEST(ItemTableDuplicates, FirstTemplateOfATplidWins) {
    support::TableSet set;
    // The two items with tplid 5 differ in kind as well as in name. Item 8 has neither a prop nor
    // an equip element and therefore gets no template.
    const auto& t = support::parsedWith(set, "tpl/item.xml", R"(<i>
        <item tplid="5" name="first" icon="a" description="d" quality="1" recycle_price="1"><prop prop_type="5"/></item>
        <item tplid="5" name="second" icon="b" description="d" quality="1" recycle_price="1"><equip/></item>
        <item tplid="8" name="neither" icon="c" description="d" quality="1" recycle_price="1"/></i>)");
    ASSERT_NE(t.findItemTpl(5), nullptr);
    EXPECT_EQ(t.findItemTpl(5)->name, "first");
    EXPECT_EQ(t.findItemTpl(8), nullptr);
}
