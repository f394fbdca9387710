// Level, building, technology, make-rule, stamp and misc tables.
#include <gtest/gtest.h>

#include "support/TableSet.h"
#include "entities/PlayerPublicInfo.h"
#include "entities/TemplateLoader.h"

using entities::BuildingType;
using entities::TechnologyType;
using support::parsedWith;
using support::TableSet;

TEST(CityTables, LevelRowsGrowTheListOnlyForward) {
    // A level's experience sits at index level minus 1. In the first case level 4 arrives when the
    // list holds two entries, so index 2 is padded with 1 and 40 lands at index 3. A row whose
    // level the list already covers is ignored, which is why a repeated level keeps its first
    // value.
    const struct {
        const char* name;
        const char* xml;
        std::vector<uint32_t> expected;
    } cases[] = {
        {"gap keeps 1", R"(<l><level need_exp="10">1</level><level need_exp="20">2</level><level need_exp="40">4</level></l>)",
         {10, 20, 1, 40}},
        {"lower after higher is ignored", R"(<l><level need_exp="20">2</level><level need_exp="10">1</level></l>)", {1, 20}},
        {"twice keeps the first", R"(<l><level need_exp="5">1</level><level need_exp="6">1</level></l>)", {5}},
        {"text that is no number is skipped", R"(<l><level need_exp="5">one</level><level need_exp="7">1</level></l>)", {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableSet set;
        EXPECT_EQ(parsedWith(set, "tpl/level.xml", c.xml).levelExp(), c.expected);
    }
    TableSet set;
    parsedWith(set, "tpl/level.xml", R"(<l><level need_exp="10">1</level><level need_exp="20">2</level><level need_exp="40">4</level></l>)");
    entities::PlayerPublicInfo player;
    // Level 3 is the gap in this table, so the player gets the padding value 1.
    player.level = 3;
    EXPECT_EQ(player.getLevelUpExpNeed(), 1u);
}

TEST(CityTables, BuildingSlotsAndOverwrite) {
    TableSet set;
    // Here a repeated type and level replaces the earlier row, unlike the level list, where the
    // first row wins. The row of type -1 must be passed over without disturbing the others.
    const auto& t = parsedWith(set, "tpl/buildings.xml", R"(<b market_open_level="12">
        <building type="2" level="1" cost="5" time="6" value="7" description="first"/>
        <building type="2" level="3" cost="8" time="9" value="10" description="third"/>
        <building type="2" level="3" cost="11" time="12" value="13" description="again"/>
        <building type="-1" level="1" cost="1" time="1" value="1" description="negative type"/></b>)");
    // The opening level comes from an attribute of the root element, and a name that is not there
    // answers 0.
    EXPECT_EQ(t.findFunctionOpen("market_open_level"), 12);
    EXPECT_EQ(t.findFunctionOpen("other"), 0);
    const entities::BuildingTpl* third = t.findBuildingTpl(BuildingType(2), 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->cost, 11u);
    EXPECT_EQ(third->description, "again");
    EXPECT_EQ(third->type, 2);
    EXPECT_EQ(third->level, 3);
    EXPECT_EQ(t.findBuildingTpl(BuildingType(2), 2), nullptr);  // skipped inside the list
    EXPECT_EQ(t.findBuildingTpl(BuildingType(2), 4), nullptr);  // beyond the type's levels
    EXPECT_EQ(t.findBuildingTpl(BuildingType(0), 1), nullptr);  // type slot never filled
    EXPECT_EQ(t.findBuildingTpl(BuildingType(3), 1), nullptr);  // beyond the types
}

TEST(CityTables, TechnologiesUseTechId) {
    TableSet set;
    // Uses the sample tables as they are, without replacing one.
    ASSERT_TRUE(set.parse());
    const entities::TechnologyTpl* tech = entities::gTemplate->findTechnologyTpl(TechnologyType(1), 2);
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(tech->cost, 900u);
    EXPECT_EQ(tech->time, 1800u);
    EXPECT_EQ(tech->value, 4);
    // Type 2 has no level 2 in the sample data, so the lookup gives null rather than a
    // neighbouring row.
    EXPECT_EQ(entities::gTemplate->findTechnologyTpl(TechnologyType(2), 2), nullptr);
}

TEST(WorkshopTables, MakeRulesReadEveryElementFromTheFirstRule) {
    TableSet set;
    // Reading starts at the first rule element and then takes each sibling whatever its name. The
    // leading note is left out, "any" gives rule 11, and the second row for target 10 is dropped,
    // so two rules remain and rule 10 keeps cost 5, not 99.
    const auto& t = parsedWith(set, "tpl/make_rule.xml", R"(<r><note target="1"/>
        <rule target="10" cost="5"><needs><other tplid="9"/><item tplid="1" count="2"/><note/></needs></rule>
        <any target="11" cost="6"/><rule target="10" cost="99"/></r>)");
    ASSERT_EQ(t.makeRules().size(), 2u);
    const entities::MakeRuleTpl& rule = *t.makeRules().at(10);
    EXPECT_EQ(rule.cost, 5u);
    // The materials follow the same pattern: "other" comes before the first item and is skipped,
    // while the note after it counts as a material with tplid 0, since it has no attributes.
    ASSERT_EQ(rule.materials.size(), 2u);
    EXPECT_EQ(rule.materials[0].tplid, 1u);
    EXPECT_EQ(rule.materials[0].count, 2u);
    EXPECT_EQ(rule.materials[1].tplid, 0u);
    EXPECT_TRUE(t.makeRules().at(11)->materials.empty());
}

TEST(WorkshopTables, StampRowsAreKeyedByPosition) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    const auto& t = *entities::gTemplate;
    ASSERT_EQ(t.stampLevels().size(), 5u);
    // The level is the row's position from 0 to 4, not the number in its text, and only the final
    // row is marked as last.
    for (uint16_t level = 0; level < 5; ++level) {
        ASSERT_NE(t.getStampTplByLel(level), nullptr);
        EXPECT_EQ(t.getStampTplByLel(level)->last, level == 4);
    }
    EXPECT_EQ(t.getStampTplByLel(0)->upgrade, 0);  // the row whose text says 1
    EXPECT_EQ(t.getStampTplByLel(1)->holyStoneNeed, 10u);
    // Five rows end at level 4, so level 5 must give null and not read past the list.
    EXPECT_EQ(t.getStampTplByLel(5), nullptr);
}

TEST(WorkshopTables, MiscKeepsOnlyTheStoneTransferPrices) {
    TableSet set;
    // Of the two rows for cost_8 the first wins, so 80 stays. The row for cost_9 and the unrelated
    // "chat" row leave no entry.
    const auto& t = parsedWith(set, "tpl/misc.xml", R"(<m>
        <config name="config_stone_transfer.cost_8" value="80"/>
        <config name="config_stone_transfer.cost_8" value="81"/>
        <config name="config_stone_transfer.cost_9" value="90"/>
        <config name="config_stone_transfer.cost_1" value="10"/>
        <config name="chat" value="1"/></m>)");
    EXPECT_EQ(t.miscValues(), (std::map<uint16_t, uint32_t>{{1, 10}, {8, 80}}));
    // A table without a single matching row still parses and leaves the map empty.
    TableSet none;
    EXPECT_TRUE(parsedWith(none, "tpl/misc.xml", R"(<m><config name="chat" value="1"/></m>)").miscValues().empty());
}
