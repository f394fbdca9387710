/*
 * Tests the purchase pane of the VIP window, from the remaining time it shows to the request a
 * confirmed card sends. The helper vip() delivers the two messages that carry VIP state, and the
 * open pane shows the new values without being reopened. Buying runs through a selected card, the
 * open button and a tip box, which offers a recharge instead when diamonds are short. The second
 * fixture gives the character enough diamonds and follows one purchase through the server's answer
 * into the character data and the labels.
 */
#include "ui/vip/VipBuys.h"

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Label.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/vip/VipItem.h"
#include "ui/vip/VipWeek.h"
#include "ui/vip/VipWindow.h"

namespace {

using ui::vip::VipBuys;
using ui::vip::VipWindow;

class VipBuysTest : public support::CityWindowFixture {
protected:
    // VIP of that level with that many seconds left, the day count and the weekly gift time.
    void vip(int level, long seconds, int days, long long weekly) {
        // The seconds go into both messages so that they agree. The day count travels as "kind",
        // and weekly is an absolute time, not an offset.
        deliver(R"({"message": "character", "vip_level": )" + std::to_string(level) + R"(, "vip_seconds": )" +
                std::to_string(seconds) + "}");
        deliver(R"({"message": "vip_info", "kind": )" + std::to_string(days) + R"(, "seconds": )" +
                std::to_string(seconds) + R"(, "weekly": )" + std::to_string(weekly) + "}");
    }
    VipBuys* openBuys() {
        VipWindow* window = VipWindow::open();
        // A fatal assertion needs a function returning void, so this one records the failure and
        // the null check below covers the rest.
        EXPECT_NE(window, nullptr);
        engine::testing::TestClock::runFrames(1);
        return window ? window->getBuys() : nullptr;
    }
    static std::int64_t now() { return engine::Clock::nowSeconds(); }
};

TEST_F(VipBuysTest, TheLastDayCountsDownAndLongerShowsDays) {
    // One second short of a day, the longest time that still shows as a clock: 86399 s is
    // 23:59:59.
    vip(3, 86399, 12, 0);
    VipBuys* buys = openBuys();
    ASSERT_NE(buys, nullptr);
    EXPECT_EQ(buys->getStatusLabel()->getText(), "VIP 3");
    EXPECT_EQ(buys->getDayLabel()->getText(), "VIP days: 12");
    EXPECT_EQ(buys->getRemainLabel()->getText(), "Left: 23:59:59");
    wait(1.0f);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(buys->getRemainLabel()->getText(), "Left: 23:59:58");
    // Whole days are shown and the rest is dropped: three days and five seconds read as 3 days.
    vip(3, 3 * 86400 + 5, 12, 0);
    EXPECT_EQ(buys->getRemainLabel()->getText(), "3 days left");
    vip(3, 0, 0, 0);
    EXPECT_EQ(buys->getStatusLabel()->getText(), "No VIP");
    EXPECT_FALSE(buys->getRemainLabel()->isVisible());
}

TEST_F(VipBuysTest, TheSelectedCardIsTheOneAskedAboutAndSent) {
    VipBuys* buys = openBuys();
    ASSERT_EQ(buys->getCards().size(), 3u);
    EXPECT_EQ(buys->getSelectedKind(), 1) << "one month at first";
    const std::vector<unsigned> prices{buys->getCards()[0]->getPrice(), buys->getCards()[1]->getPrice(),
                                       buys->getCards()[2]->getPrice()};
    EXPECT_EQ(prices, (std::vector<unsigned>{799, 2279, 4319}));
    click(buys->getCards()[1]->getButton());
    // The kind is the number of months, not the card's index: the card at index 1 stands for three
    // months.
    EXPECT_EQ(buys->getSelectedKind(), 3);
    EXPECT_TRUE(buys->getCards()[1]->isSelected());
    EXPECT_FALSE(buys->getCards()[0]->isSelected());
    // One diamond short of the price of 2279, with more than enough bound diamonds to show that
    // they are not counted.
    setCharacter(20, R"("diamonds": 2278, "bound_diamonds": 5000)");
    click(buys->getOpenButton());
    EXPECT_NE(engine::testing::findLabel(tipBox(), "Not enough diamonds. Recharge now?"), nullptr)
        << "bound diamonds do not pay for cards";
    answerTipBox(false);
    setCharacter(20, R"("diamonds": 2279)");
    click(buys->getOpenButton());
    ASSERT_NE(tipBox(), nullptr);
    EXPECT_NE(engine::testing::findLabel(tipBox(), "3 months"), nullptr);
    EXPECT_NE(engine::testing::findLabel(tipBox(), "2279 diamonds"), nullptr);
    // Drops earlier requests, so the list below holds the purchase alone.
    sentBodies();
    answerTipBox(true);
    // The first byte is the selected kind, 3.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0301"});
}

TEST_F(VipBuysTest, TheWeekButtonNeedsActiveVipAndGlowsWhenTheGiftIsDue) {
    VipBuys* buys = openBuys();
    // No VIP has been delivered yet, so the click ends in a toast and opens no window.
    click(buys->getWeekButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Only active VIPs may take the weekly gift."});
    EXPECT_EQ(buys->getWeekGlow(), nullptr);
    vip(2, 86400 * 5, 5, now() + 60);
    EXPECT_EQ(buys->getWeekGlow(), nullptr) << "the gift is a minute away";
    // A gift time equal to now already counts as due here, whereas the reminder popup needs a time
    // before now.
    vip(2, 86400 * 5, 5, now());
    EXPECT_NE(buys->getWeekGlow(), nullptr) << "due at now";
    click(buys->getWeekButton());
    EXPECT_NE(engine::testing::findByType<ui::vip::VipWeek>(scene), nullptr);
}

TEST_F(VipBuysTest, TheFriendButtonOnlyToasts) {
    VipBuys* buys = openBuys();
    click(buys->getFriendButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Coming soon."});
    // The VIP window is still there after the click.
    EXPECT_EQ(window(ui::WINDOW_VIP)->getWindowsType(), ui::WINDOW_VIP);
}

}  // namespace

namespace {

// A character with diamonds for a card: the server's answer is the wallet, the VIP level and
// experience, and the VIP state.
class VipBuysOnTheServerTest : public VipBuysTest {
protected:
    // Enough for the three-month card at 2279, leaving 3000 - 2279 = 721.
    std::string character() const override { return R"({"level": 20, "diamonds": 3000})"; }
};

TEST_F(VipBuysOnTheServerTest, ACardBoughtRaisesTheVipLevelAndStartsTheVip) {
    VipBuys* buys = openBuys();
    ASSERT_NE(buys, nullptr);
    EXPECT_EQ(buys->getStatusLabel()->getText(), "No VIP");
    click(buys->getCards()[1]->getButton());
    click(buys->getOpenButton());
    answerTipBox(true);
    // Lets the server's answer come in; the wallet and VIP values below depend on it.
    deliver("");
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 721u);
    EXPECT_EQ(dal::gCharacter->selfInfo.vipLevel, 4) << "2279 experience reaches level 4";
    // Each diamond spent gives one point of experience.
    EXPECT_EQ(dal::gCharacter->selfInfo.vipExperience, 2279u);
    EXPECT_TRUE(dal::gCharacter->selfInfo.vipActive);
    EXPECT_EQ(buys->getStatusLabel()->getText(), "VIP 4");
    // Three months count as 90 days, 30 for each month.
    EXPECT_EQ(buys->getRemainLabel()->getText(), "90 days left");
}

}  // namespace
