/*
 * Tests the weekly gift window, which shows this VIP level's gift in one row and the next level's
 * in another, and lets the player take the gift when it is due. The fixture writes its own level
 * table, then vip() delivers a level and a gift time before the window is opened. The helpers
 * filled() and glowing() reduce a row to a count. Taking the gift sends a request, and its answer
 * moves the gift time on, which disables the button and ends the glow.
 */
#include "ui/vip/VipWeek.h"

#include <string>
#include <vector>

#include "dal/Bag.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/bag/ItemSlot.h"
#include "ui/vip/WeekItem.h"

namespace {

using ui::vip::VipWeek;

// Levels 4, 5 and 9 with gifts of two, six and one drops; no level 6 or 10.
class VipWeekTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        // Written before the base set-up runs. Six drops at level 5 are one more than a row can
        // hold, and the gaps at 6 and 10 leave levels 5 and 9 without a next gift.
        tables.write("tpl/vip.xml", R"(<?xml version="1.0" encoding="utf-8"?><vip><levels>
            <level level="4" exp_need="100" weekly_dropid="1"><weekly_drops><drops>
              <item tplid="2001" count="2" need_profession="7"/><item tplid="2301" count="1" need_profession="7"/>
            </drops></weekly_drops></level>
            <level level="5" exp_need="100" weekly_dropid="1"><weekly_drops><drops>
              <item tplid="2001" count="1" need_profession="7"/><item tplid="2001" count="2" need_profession="7"/>
              <item tplid="2001" count="3" need_profession="7"/><item tplid="2001" count="4" need_profession="7"/>
              <item tplid="2001" count="5" need_profession="7"/><item tplid="2001" count="6" need_profession="7"/>
            </drops></weekly_drops></level>
            <level level="9" exp_need="100" weekly_dropid="1"><weekly_drops><drops>
              <item tplid="2301" count="9" need_profession="7"/></drops></weekly_drops></level>
            </levels><lotteries/></vip>)");
        CityWindowFixture::SetUp();
    }
    void vip(int level, long long weekly) {
        // The level and the running VIP come in one message and the gift time, as an absolute
        // time, in the other.
        deliver(R"({"message": "character", "vip_level": )" + std::to_string(level) + R"(, "vip_seconds": 86400})");
        deliver(R"({"message": "vip_info", "kind": 1, "seconds": 86400, "weekly": )" + std::to_string(weekly) + "}");
    }
    static std::int64_t now() { return engine::Clock::nowSeconds(); }
    static int filled(const std::array<ui::vip::WeekItem*, VipWeek::kCells>& row) {
        // Adds 1 for each cell with a slot, since a true comparison counts as 1.
        int n = 0;
        for (auto* cell : row) n += cell->getSlot() != nullptr;
        return n;
    }
    static int glowing(const std::array<ui::vip::WeekItem*, VipWeek::kCells>& row) {
        int n = 0;
        for (auto* cell : row) n += cell->getGlow() != nullptr;
        return n;
    }
};

TEST_F(VipWeekTest, RowsShowThisLevelsAndTheNextLevelsGift) {
    // Level 4 shows its two drops and five of level 5's six. Level 5 has an empty next row but no
    // cover, so a missing next level is not enough for the cover; level 9 gets it.
    struct Case {
        int level;
        int current, next;
        bool cover;
    } cases[] = {{4, 2, 5, false}, {5, 5, 0, false}, {9, 1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Ten seconds overdue, so every filled cell of the current row glows; the next row never
        // does.
        vip(c.level, now() - 10);
        VipWeek* window = VipWeek::open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(filled(window->getCurrentRow()), c.current) << "at most five";
        EXPECT_EQ(glowing(window->getCurrentRow()), c.current);
        EXPECT_EQ(filled(window->getNextRow()), c.next);
        EXPECT_EQ(glowing(window->getNextRow()), 0);
        EXPECT_EQ(window->getMaxCover() != nullptr, c.cover);
        window->closeWindow(false);
        // Lets the closed window leave, so the next case opens a new one.
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(VipWeekTest, AGiftTimeOfNowEnablesTheButtonWithoutGlow) {
    // The two limits differ: the button accepts a gift time equal to now, but the glow needs one
    // that has already passed.
    vip(4, now());
    VipWeek* window = VipWeek::open();
    EXPECT_TRUE(window->getTakeButton()->isEnabled());
    EXPECT_EQ(glowing(window->getCurrentRow()), 0);
    sentOpcodes();
    click(window->getTakeButton());
    EXPECT_EQ(sentOpcodes(), std::vector<int>{2402});
    EXPECT_FALSE(window->getTakeButton()->isEnabled()) << "the answer moves the gift a week on";
    // The gift stays on show after it is taken; just the button changes.
    EXPECT_EQ(filled(window->getCurrentRow()), 2);
    EXPECT_EQ(glowing(window->getCurrentRow()), 0);
}

}  // namespace

namespace {

// The server knows the character's VIP level 4: its weekly draw puts the sample table's level-4
// gift into the bag and moves the gift a week on.
class VipWeekOnTheServerTest : public VipWeekTest {
protected:
    // The server works out the gift from its own record of the character, so the level has to be
    // set here as well as in vip().
    std::string character() const override { return R"({"level": 20, "profession": 1, "vip_level": 4})"; }
};

TEST_F(VipWeekOnTheServerTest, TakingTheGiftFillsTheBag) {
    vip(4, now() - 10);
    VipWeek* window = VipWeek::open();
    ASSERT_TRUE(window->getTakeButton()->isEnabled());
    click(window->getTakeButton());
    // Lets the server's answer in before the bag is read.
    deliver("");
    // These amounts come from the server's sample table and not from the one written in SetUp(),
    // where level 4 gives two of 2001 and one of 2301.
    EXPECT_EQ(dal::gBag->getBagItemCountByTplId(2001), 3u);
    EXPECT_EQ(dal::gBag->getBagItemCountByTplId(2301), 2u);
    EXPECT_EQ(dal::gBag->getBagItemCountByTplId(2002), 1u);
    EXPECT_FALSE(window->getTakeButton()->isEnabled());
    EXPECT_EQ(glowing(window->getCurrentRow()), 0);
}

}  // namespace
