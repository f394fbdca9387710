// Quest, daily activity, sign-in, level gift, VIP and server event tables.
#include <gtest/gtest.h>

#include <string>

#include "LogLines.h"
#include "support/TableSet.h"
#include "entities/TemplateLoader.h"

using support::parsedWith;
using support::TableSet;

// Quest 3 pays 25 for a guild donation while quest 1 has no such reward, and the getter then
// answers 0 instead of failing.
TEST(QuestTables, QuestsFromTheSampleSet) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    const entities::QuestTpl* first = entities::gTemplate->findQuest(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rewards.size(), 2u);
    EXPECT_TRUE(first->tracked);
    EXPECT_EQ(first->param1, 2);
    const entities::QuestTpl* bounty = entities::gTemplate->findQuest(3);  // an element not named "quest"
    ASSERT_NE(bounty, nullptr);
    EXPECT_EQ(bounty->bountyTitle, "Helper of the guild");
    EXPECT_EQ(bounty->rewards.size(), 2u);  // the unknown tplid 9999 is left out
    EXPECT_EQ(bounty->getGuildDonateReward(), 25);
    EXPECT_EQ(first->getGuildDonateReward(), 0);
}

// Days land in slots 0 to 6. For "1,3,7" slots 1 and 3 open, and 7 opens slot 0, the slot that 0
// itself names in the second case. An 8 is dropped and not wrapped round, or slot 1 would be open
// there. The hours count only as a pair: "20" alone and "1,2,3" both leave 0 and 0.
TEST(QuestTables, ActiveOpenDaysAndHours) {
    const struct {
        const char* days;
        const char* hours;
        std::array<bool, 7> open;
        uint16_t openHour, closeHour;
    } cases[] = {
        {"1,3,7", "10,22", {true, true, false, true, false, false, false}, 10, 22},
        {"0,6,8", "20", {true, false, false, false, false, false, true}, 0, 0},
        {"", "1,2,3", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        TableSet set;
        const std::string xml = std::string(R"(<a><active active_id="1" name="n" bg="b" icon="i" open_wday=")") +
                                c.days + R"(" open_hour=")" + c.hours + R"("/></a>)";
        const auto& t = parsedWith(set, "tpl/actives.xml", xml);
        ASSERT_EQ(t.actives().size(), 1u);
        EXPECT_EQ(t.actives()[0]->openDays, c.open);
        EXPECT_EQ(t.actives()[0]->openHour, c.openHour);
        EXPECT_EQ(t.actives()[0]->closeHour, c.closeHour);
    }
}

TEST(QuestTables, WeeklyDropsFillTwoSetsOfSevenDays) {
    std::string xml = "<w>";
    for (int i = 1; i <= 10; ++i) {
        // The count carries the row's position, so the checks below can tell which row landed on
        // which day. Rows 1 to 7 fill days 1 to 7 of the first set; row 8 starts the second set at
        // day 1, which puts row 10 on day 3.
        xml += R"(<drops><item tplid="2001" count=")" + std::to_string(i) + R"(" need_profession="7"/></drops>)";
    }
    TableSet set;
    const auto& t = parsedWith(set, "tpl/weekly_drops.xml", xml + "</w>");
    ASSERT_EQ(t.signDrops().size(), 7u);
    ASSERT_EQ(t.signDropsSecond().size(), 3u);
    EXPECT_EQ(t.signDrops().at(7)->rewards[0].count, 7u);
    EXPECT_EQ(t.signDropsSecond().at(1)->rewards[0].count, 8u);
    EXPECT_EQ(t.signDropsSecond().at(3)->day, 3);
}

TEST(QuestTables, LevelGiftsAreSixAndASeventhFails) {
    TableSet six;
    ASSERT_TRUE(six.parse());
    std::vector<uint16_t> levels;
    // The gifts come out by rising level, so the collected keys can be compared with a sorted
    // list; a gift too many or too few fails as well.
    for (const auto& [level, gift] : entities::gTemplate->levelGifts()) {
        levels.push_back(level);
    }
    EXPECT_EQ(levels, (std::vector<uint16_t>{5, 10, 15, 20, 25, 30}));
    TableSet seven;
    seven.writeFixture("tpl/level_gift.xml", "level_gift_seven.xml");
    EXPECT_FALSE(seven.parse());
    EXPECT_TRUE(entitiestest::logged("parse level gift template fail!"));
    // VIP levels are read after the level gifts, so a failed gift step leaves them empty.
    EXPECT_TRUE(entities::gTemplate->vipLevels().empty());
}

TEST(QuestTables, VipLevelsAndLotteries) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    const auto& t = *entities::gTemplate;
    const entities::VipLevelTpl* vip = t.findVipLevel(1);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->expNeed, 100u);
    ASSERT_EQ(vip->privileges.size(), 2u);
    EXPECT_EQ(vip->privileges[1].privilege, 16u);
    ASSERT_EQ(vip->weeklyRewards.size(), 1u);
    EXPECT_EQ(vip->weeklyRewards[0].count, 2u);
    EXPECT_TRUE(t.findVipLevel(2)->weeklyRewards.empty());
    ASSERT_NE(t.findLottery(2), nullptr);
    EXPECT_EQ(t.findLottery(2)->item->tplid, 2301u);
    EXPECT_EQ(t.findLottery(3), nullptr);  // its item has no template
}

TEST(QuestTables, DailyActiveTasksAndRewards) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    const auto& t = *entities::gTemplate;
    // Tasks are read by position and rewards by key: at(60) is the entry stored under 60, and it
    // throws if there is none.
    ASSERT_EQ(t.dailyActives().size(), 2u);
    EXPECT_EQ(t.dailyActives()[1]->score, 20);
    EXPECT_EQ(t.dailyActives()[1]->explain, "Finish a maze run");
    EXPECT_EQ(t.dailyActives()[1]->progress, 0);
    ASSERT_EQ(t.dailyRewards().size(), 2u);
    EXPECT_EQ(t.dailyRewards().at(60)->rewards[0].tpl->tplid, 2003u);
}
