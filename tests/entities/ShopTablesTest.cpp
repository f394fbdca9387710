// Horoscope, shop, rank, guild, nature, score-advice and share tables.
#include <gtest/gtest.h>

#include <memory>

#include "LogLines.h"
#include "support/TableSet.h"
#include "entities/TemplateLoader.h"

using entities::gTemplate;
using support::parsedWith;
using support::TableSet;

// Gives each test of this group a freshly parsed sample set. If the assertion in SetUp fails, the
// test body is skipped, so the bodies may use gTemplate without checking it first.
class ShopTables : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(set.parse()); }
    TableSet set;
};

TEST_F(ShopTables, HoroscopeMarketHoldsScoredStonesBySort) {
    // The order follows the sort value and not the id, which is why stone 3 comes before stone 2.
    const auto& market = gTemplate->horoscopeMarket();
    ASSERT_EQ(market.size(), 2u);
    EXPECT_EQ(market[0]->tplid, 3);  // sort 1
    EXPECT_EQ(market[1]->tplid, 2);  // sort 3
    EXPECT_EQ(gTemplate->findHoroscopeTpl(2)->attributes.size(), 2u);
    EXPECT_EQ(gTemplate->findHoroscopeLevel(entities::HoroscopeQualityType(1), 2)->expNeed, 300);
    EXPECT_EQ(gTemplate->findHoroscopeLevel(entities::HoroscopeQualityType(3), 1), nullptr);
}

TEST_F(ShopTables, MazeAndRankShops) {
    const auto& maze = gTemplate->mazeShop();
    ASSERT_EQ(maze.size(), 3u);
    EXPECT_EQ(maze[2]->item, nullptr);  // unknown tplid stays, with a null item
    // The mask selects goods by profession. The counts 2, 2 and 1 add up to 5 over three goods, so
    // some goods answer to more than one mask. Mask 0 matches nothing and still yields a list, an
    // empty one.
    const struct {
        uint8_t mask;
        size_t count;
    } cases[] = {{2, 2}, {1, 2}, {4, 1}, {0, 0}};
    for (const auto& c : cases) {
        // The caller owns the returned vector and has to delete it, here through unique_ptr. The
        // goods it points to are not deleted with it and stay with the store.
        std::unique_ptr<std::vector<const entities::MazeGoodsInfo*>> goods(
            gTemplate->fetchMazeShopItemWithProfession(c.mask));
        EXPECT_EQ(goods->size(), c.count) << int(c.mask);
    }
    const auto& rank = gTemplate->rankShop();
    ASSERT_EQ(rank.size(), 2u);  // unknown tplid left out
    EXPECT_EQ(rank[0]->tplid, 2002u);
    EXPECT_EQ(rank[1]->tplid, 1007u);
    EXPECT_EQ(gTemplate->findRankLevelTpl(2)->name, "Soldier");
}

TEST_F(ShopTables, GuildTables) {
    // Two lookups share this name: level plus upgrade kind here, and the plain id further down.
    // The explicit argument types select the overload.
    const entities::GuildLevelTpl* hall2 = gTemplate->findGuildLevelTpl(uint8_t(2), entities::GuildUpgrade(1));
    ASSERT_NE(hall2, nullptr);
    EXPECT_EQ(hall2->id, 102u);
    EXPECT_EQ(hall2->consume, 5000);
    EXPECT_EQ(gTemplate->findGuildLevelTpl(uint8_t(2), entities::GuildUpgrade(2)), nullptr);
    EXPECT_EQ(gTemplate->findGuildLevelTpl(601u)->param2, 1);
    ASSERT_EQ(gTemplate->guildMarket().size(), 4u) << "goods of mall levels 1 to 4";
    EXPECT_EQ(gTemplate->guildMarket()[1]->item->tplid, 2301u);
    EXPECT_EQ(gTemplate->guildMarket()[3]->needLevel, 4);
    EXPECT_EQ(gTemplate->guildBlessings().at(2)->probability, 3000u);
}

TEST_F(ShopTables, NaturesByIdAndByGroup) {
    EXPECT_EQ(gTemplate->findNatureTpl(uint16_t(12))->level, 2);
    EXPECT_EQ(gTemplate->getNatureCountByGroup(1), 2);
    EXPECT_EQ(gTemplate->getNatureCountByGroup(5), 0);
    EXPECT_EQ(gTemplate->natureLevels().at(2)->goldNeed, 3000u);
    TableSet set2;
    // Id 9 stands before id 3 on purpose: the lookup by group and level returns 3, so the id
    // decides and not the position in the file. 65539 is 65536 + 3 and becomes 3 in 16 bits, where
    // the second row already holds the key.
    const auto& t = parsedWith(set2, "tpl/nature.xml", R"(<n><natures>
        <nature nature_id="9" group_id="4" name="a" description="d" level="1"/>
        <nature nature_id="3" group_id="4" name="b" description="d" level="1"/>
        <nature nature_id="65539" group_id="4" name="c" description="d" level="2"/></natures></n>)");
    EXPECT_EQ(t.findNatureTpl(uint16_t(4), uint16_t(1))->natureId, 3);  // lowest id among equal matches
    EXPECT_EQ(t.findNatureTpl(uint16_t(3))->name, "b");                  // 65539 shares the low 16 bits: dropped
    // The dropped row was the only one with level 2 in group 4, so this lookup finds nothing.
    EXPECT_EQ(t.findNatureTpl(uint16_t(4), uint16_t(2)), nullptr);
}

TEST_F(ShopTables, ScoreAdviceMysteryShopAndShares) {
    const entities::ScoreAdvanceTpl& advance = *gTemplate->scoreAdvances().at(20);
    EXPECT_EQ(advance.equip, 1500);
    EXPECT_EQ(advance.stamp, 150);
    const entities::MysteryShopItem* lucky = gTemplate->findMysteryShopItemTpl(2003);
    ASSERT_NE(lucky, nullptr);
    EXPECT_TRUE(lucky->lucky);
    EXPECT_EQ(lucky->item->tplid, 2003u);
    EXPECT_FALSE(gTemplate->findMysteryShopItemTpl(2301)->lucky);
    EXPECT_EQ(gTemplate->findFbShare(15)->tips, "Share to get a gift");
    EXPECT_EQ(gTemplate->findFbShare(16), nullptr);
}

TEST(ShareTable, EmptyTipsIsAnAssertionAndTheRowIsKept) {
    TableSet set;
    engine::logcapture::clear();
    const auto& t = parsedWith(set, "tpl/fbshare.xml",
                               R"(<s><share id="4" name="n" caption="c" description="d" link="l" picture="p" tips=""/></s>)");
    EXPECT_NE(t.findFbShare(4), nullptr);
    bool asserted = false;
    for (const std::string& line : engine::logcapture::assertionLines()) {
        // Both pieces have to stand in the same assertion line. The message is matched letter for
        // letter, "fbshar.xml" included, so a change to the loader's text must be made here too.
        asserted |= line.find("TemplateLoader") != std::string::npos &&
                    line.find("parseFbShare: fbshar.xml tips:null") != std::string::npos;
    }
    EXPECT_TRUE(asserted);
}
