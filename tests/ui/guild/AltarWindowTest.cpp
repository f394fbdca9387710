/*
 * Drives the altar window through a whole blessing against the test server: the request, the light
 * running round the ring of icons, the prize and its receipt, plus the one-key variant that draws
 * ten at once. Guild state is delivered before the window opens, because the labels, the enabled
 * buttons and a waiting reward follow from it. Replies come in through deliver or server.runUntil,
 * while light steps and delays are advanced with TestClock, so a test has to wait on the right
 * one. Closing the altar opens the guild home, which is why looping tests empty the window
 * registry after each case.
 */
#include "ui/guild/AltarWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "entities/GuildItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/bag/ItemSlot.h"
#include "ui/guild/AltarItem.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/ItemSlot.h"

namespace {

using engine::testing::TestClock;
using ui::guild::AltarItem;
using ui::guild::AltarWindow;

// An altar of level 1 allowing 12 blessings a day.
class AltarWindowTest : public guildtest::GuildFixture {
protected:
    // Gives the altar row its daily limit, which the shared table leaves out. The searched text
    // must match the row in kTable character for character: if it is not found, find returns npos
    // and replace throws std::out_of_range, so every test here would fail in its set-up.
    std::string guildTable() const override {
        std::string table = kTable;
        const std::string row = R"(<level id="301" level="1" type="3" need_building="102"/>)";
        table.replace(table.find(row), row.size(), R"(<level id="301" level="1" type="3" need_building="102" param1="12"/>)");
        return table;
    }
    void SetUp() override {
        // Set before the base set-up runs, so that character() already hands out a player of guild
        // 7, the id that joinAs uses for the guild.
        characterJson = R"({"level": 30, "guild_id": 7})";
        guildtest::GuildFixture::SetUp();
    }
    // Sends the altar level, the contribution and the blessings left, in that order. joinAs
    // already delivers a member list, but its rows carry no contribution, so a second list with
    // the points follows. A rewardTplid of 0 stands for no waiting prize, and the window then
    // opens idle.
    void state(std::uint32_t points, int left, std::uint32_t rewardTplid = 0, std::uint32_t rewardCount = 0) {
        joinAs(1, "", R"(, "altar": 1)");
        deliver(R"({"message": "guild_members", "members": [{"uid": 1001, "nickname": "hero", "duty": 1, "contribution": )" +
                std::to_string(points) + "}]}");
        deliver(R"({"message": "guild_self_info", "blessings": )" + std::to_string(left) + R"(, "reward_tplid": )" +
                std::to_string(rewardTplid) + R"(, "reward_count": )" + std::to_string(rewardCount) + "}");
    }
    AltarWindow* openAltar(std::uint32_t points = 500, int left = 12) {
        state(points, left);
        AltarWindow* window = AltarWindow::open();
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Scripts the reply to one coming request of that opcode; without it the test server answers
    // by its own rules. The packet text is pasted between the brackets as it stands, so it must be
    // valid JSON.
    void answerNext(int opcode, const std::string& packet) {
        server.command(R"({"cmd": "on", "opcode": )" + std::to_string(opcode) + R"(, "packets": [)" + packet + "]}");
    }
    // Blesses and lets the server draw the icon at ring position b.
    void blessOnto(AltarWindow* window, int b) {
        // The reply names an icon by its number, not by its place. The numbers are dealt in random
        // order, so the number lying at place b has to be looked up in the open window.
        answerNext(1747, R"({"message": "guild_blessing_result", "detail": )" +
                             std::to_string(window->getItems()[static_cast<std::size_t>(b)]->getNumber()) +
                             R"(, "tplid": 2001, "count": 2})");
        window->getBlessButton()->activate(nullptr);
    }
    // The index keeps counting while the light idles and may pass the end of the ring: from 9 it
    // goes on to 10, which is place 0 again.
    static int ringIndex(const AltarWindow* window) { return window->getIndex() % AltarWindow::kRing; }
};

TEST_F(AltarWindowTest, BlessingsNeedTwentyContributionAndOneKeyTenLeft) {
    // The points are tried on both sides of the price of 20, and the blessings left on both sides
    // of the ten that one key uses. Red depends on the points alone: with 500 points and nothing
    // left both buttons are off, yet the label stays white. With 20 points the one-key button is
    // already enabled, although ten blessings cost 200; that is checked at the click.
    const struct {
        std::uint32_t points;
        int left;
        bool bless, oneKey, red;
    } cases[] = {{19, 12, false, false, true}, {20, 12, true, true, false}, {500, 9, true, false, false},
                 {500, 0, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.left) + " left");
        AltarWindow* window = openAltar(c.points, c.left);
        // Keeps the window alive until the end of the case, whatever closing it releases.
        const shared::Retainer keep(window);
        EXPECT_EQ(window->getBlessButton()->isEnabled(), c.bless);
        EXPECT_EQ(window->getOneKeyButton()->isEnabled(), c.oneKey);
        EXPECT_EQ(window->getContributionLabel()->getText(), std::to_string(c.points));
        EXPECT_EQ(window->getContributionLabel()->getColor(), c.red ? (engine::Rgb{255, 0, 0}) : (engine::Rgb{255, 255, 255}));
        EXPECT_EQ(window->getRemainLabel()->getText(), std::to_string(c.left) + "/12");
        EXPECT_EQ(window->getCostLabel()->getText(), "20");
        EXPECT_FALSE(window->getReceiveButton()->isEnabled());
        EXPECT_EQ(window->getMode(), AltarWindow::IDLE);
        window->closeWindow(false);
        // Closing the altar has brought up the guild home. It is removed and the registry emptied,
        // so that the next case starts without windows.
        ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    }
}

TEST_F(AltarWindowTest, SeededDealingPutsEachIconOnceInTheGeneratorsOrder) {
    state(500, 12);
    // A first window lets whatever seeds the generator on first use do so before the test seeds it.
    AltarWindow::open()->closeWindow(false);
    // The same seed is set twice: once for the window's own draws, and once more so that the test
    // can replay the identical sequence and work out the expected deal.
    engine::testing::TestRandom::seed(41);
    AltarWindow* window = AltarWindow::open();
    engine::testing::TestRandom::seed(41);
    std::vector<std::uint32_t> left{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < AltarWindow::kRing; ++i) {
        // lrand48 gives 0 to 2^31 - 1, so the quotient lies in [0, 1) and the pick is always a
        // valid index into the numbers left. A draw of 1073741824 is 0.5: as the first draw it
        // picks index 5, the number 6; as the second, 0.5 * 9 = 4.5 picks index 4, the number 5.
        // Taking the number out of the list is what prevents duplicates.
        const auto pick = static_cast<std::size_t>(static_cast<double>(lrand48()) / 2147483648.0 * (AltarWindow::kRing - i));
        expected.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // The eleventh draw must come after the ten picks, as it does in the window; swapping the
    // order would shift the whole sequence.
    const int start = static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * AltarWindow::kRing);
    std::vector<std::uint32_t> dealt;
    for (const AltarItem* item : window->getItems()) dealt.push_back(item->getNumber());
    EXPECT_EQ(dealt, expected);
    EXPECT_EQ(window->getIndex(), start) << "the idle light starts at a drawn place";
    // Sorted only after the order has been compared. The sorted list then shows that each number
    // from 1 to 10 was dealt exactly once.
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    TestClock::step(1.0f);
    EXPECT_EQ(window->getIndex(), start + 1) << "the idle light moves on each second";
}

TEST_F(AltarWindowTest, TheSpinRunsSevenRoundsToTheDrawnIconAndSlowsDown) {
    // Seven rounds of ten places, plus the offset, plus one: offset 0 gives 70 + 0 + 1 = 71 steps,
    // and offset 9, the farthest place, gives 80.
    const struct {
        int offset;  // of the drawn place from the light's
        int steps;
    } cases[] = {{0, 71}, {9, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        AltarWindow* window = openAltar();
        const shared::Retainer keep(window);
        window->onMenuClick(nullptr);  // any click stops the idle light first
        // Read after the click has stopped the idle light. If the light could still move, the
        // distance to b would no longer be the offset of the case.
        const int from = ringIndex(window);
        const int b = (from + c.offset) % AltarWindow::kRing;
        blessOnto(window, b);
        ASSERT_TRUE(server.runUntil([&] { return window->getSteps() > 0; }));
        EXPECT_EQ(window->getTotalSteps(), c.steps);
        EXPECT_TRUE(window->isRewardPending());
        // Stops one step short of the end, so that the length of the last and slowest step can be
        // measured: 0.75 s is not enough, 0.85 s is.
        ASSERT_TRUE(TestClock::runUntil([&] { return window->getSteps() == c.steps - 1; }, 600));
        TestClock::step(0.75f);
        EXPECT_EQ(window->getSteps(), c.steps - 1) << "the last step takes 0.8 s";
        TestClock::step(0.1f);
        EXPECT_EQ(window->getSteps(), c.steps);
        // Compared without the modulo: after a spin the index itself is back within the ring.
        EXPECT_EQ(window->getIndex(), b) << "the light ends on the drawn icon";
        ASSERT_NE(window->getPrizeSlot(), nullptr);
        EXPECT_EQ(window->getPrizeSlot()->getTpl()->tplid, 2001u);
        EXPECT_FALSE(window->getReceiveButton()->isEnabled());
        // Time counted by the presentation is 0 after this tick, then 1.9 s with the button still
        // off, then 2.1 s with it on.
        TestClock::step(0.01f);  // the presentation's first tick counts no time
        TestClock::step(1.9f);
        EXPECT_FALSE(window->getReceiveButton()->isEnabled());
        TestClock::step(0.2f);
        EXPECT_TRUE(window->getReceiveButton()->isEnabled()) << "two seconds after the stop";
        // The prize is not received in this test, so the blessing data is dropped by hand before
        // the next case opens its window.
        dal::gGuild->clearBlessing();
        window->closeWindow(false);
        ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    }
}

TEST_F(AltarWindowTest, ReceivingToastsThePrizeAndTheIdleLightRunsFaster) {
    AltarWindow* window = openAltar();
    // A golden request names the step, the action, the expected opcode and the payload in hex. An
    // empty payload means that a blessing sends its opcode and nothing else.
    support::expectGoldenRequests(server, {{"bless", [&] { blessOnto(window, 3); }, 1747, ""}});
    ASSERT_TRUE(server.runUntil([&] { return window->getTotalSteps() > 0; }));
    ASSERT_TRUE(TestClock::runUntil([&] { return window->getReceiveButton()->isEnabled(); }, 900));
    // Cleared once the button is ready, so that the record holds only what receiving the prize
    // shows.
    ui::TipText::clearShownRecord();
    support::expectGoldenRequests(server, {{"receive", [&] { window->getReceiveButton()->activate(nullptr); }, 1749, ""}});
    ASSERT_TRUE(server.runUntil([&] { return window->getPrizeSlot() == nullptr; }));
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.altar.get.lbl") + std::string("Ruby X2")});
    EXPECT_FALSE(window->getReceiveButton()->isEnabled());
    EXPECT_EQ(dal::gGuild->blessingTpl, nullptr) << "the blessing data is cleared";
    const int at = window->getIndex();
    // Half a second moves the light here, while in a newly opened window it moves once a second.
    TestClock::step(0.5f);
    EXPECT_EQ(window->getIndex(), at + 1);
}

TEST_F(AltarWindowTest, OneKeySumsEachTemplateAndLeavesUnknownItemsOut) {
    AltarWindow* window = openAltar();
    // Template 2001 comes twice and is summed to 2 + 3 = 5. Template 5 prints its amount before
    // its name, and 999999 has no template, so it goes to the log instead of the toast. The
    // entries keep the order of their first appearance, with a '|' as line break after the third.
    answerNext(1750, R"({"message": "guild_one_key_blessing_result", "rewards": [[2001, 2], [2301, 1], [2001, 3], [5, 100],
                         [999999, 1], [2002, 1]]})");
    engine::logcapture::clear();
    support::expectGoldenRequests(server, {{"one key", [&] { window->getOneKeyButton()->activate(nullptr); }, 1750, ""}});
    // Waits until the reply is stored. The toast follows after a short delay on the test clock,
    // and showing it empties the stored rewards; until the next self-info the buttons stay off.
    ASSERT_TRUE(server.runUntil([&] { return !dal::gGuild->blessingRewards.empty(); }));
    EXPECT_FALSE(window->getBlessButton()->isEnabled());
    ui::TipText::clearShownRecord();
    TestClock::step(0.6f);
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.altar.get.lbl") +
                                                 std::string(" Ruby X5, Energy card X1, 100Experience|, Jade X1")});
    EXPECT_TRUE(support::loggedStartingWith("guild altar: one-key results of unknown items"));
    EXPECT_TRUE(dal::gGuild->blessingRewards.empty());
    deliver(R"({"message": "guild_self_info", "blessings": 2})");
    EXPECT_TRUE(window->getBlessButton()->isEnabled()) << "the self-info after one key enables the buttons";
}

// Mend: ten different prizes made a toast of four lines, which the toast refuses.
TEST_F(AltarWindowTest, TenDifferentPrizesFitTheToastsThreeLines) {
    AltarWindow* window = openAltar();
    // Ten templates without a repeat, so nothing is summed and the list has its greatest length.
    // At three entries a line it would need breaks after the third, sixth and ninth, which makes
    // four lines.
    answerNext(1750, R"({"message": "guild_one_key_blessing_result", "rewards": [[1, 10], [2, 20], [4, 1], [5, 5], [6, 6],
                         [2001, 1], [2002, 1], [2003, 1], [2101, 1], [2201, 1]]})");
    support::expectGoldenRequests(server, {{"one key", [&] { window->getOneKeyButton()->activate(nullptr); }, 1750, ""}});
    ASSERT_TRUE(server.runUntil([&] { return !dal::gGuild->blessingRewards.empty(); }));
    ui::TipText::clearShownRecord();
    TestClock::step(0.6f);
    const std::vector<std::string> shown = toasts();
    // A refused toast would leave the record empty, so the count is asserted before the text is
    // read.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::count(shown[0].begin(), shown[0].end(), '|'), 2);
    // The name must be found in one piece, so a break may not fall inside an entry.
    EXPECT_NE(shown[0].find("Strengthening stone X1"), std::string::npos);
}

TEST_F(AltarWindowTest, TheServersDrawTakesABlessingAtOnceNotAtTheReceive) {
    AltarWindow* window = openAltar();
    EXPECT_EQ(window->getRemainLabel()->getText(), "12/12");
    // No reply is scripted, so the test server draws for itself and the prize is unknown; only the
    // count of blessings matters here.
    window->getBlessButton()->activate(nullptr);
    EXPECT_TRUE(server.runUntil([&] { return window->getRemainLabel()->getText() == "11/12"; }))
        << "still " << window->getRemainLabel()->getText() << " while the prize waits";
    ASSERT_TRUE(TestClock::runUntil([&] { return window->getReceiveButton()->isEnabled(); }, 900));
    window->getReceiveButton()->activate(nullptr);
    ASSERT_TRUE(server.runUntil([&] { return window->getPrizeSlot() == nullptr; }));
    // Receiving must not take a second blessing: the count stays at the 11 it had after the draw.
    EXPECT_EQ(window->getRemainLabel()->getText(), "11/12");
}

TEST_F(AltarWindowTest, AWaitingRewardShowsAtOnceAndAnUnknownOneShowsTheDefaultIcon) {
    // With an unknown template the name is empty, so only " X3" is left after the label.
    const struct {
        std::uint32_t tplid;
        const char* toast;
    } cases[] = {{2301, "Energy card X3"}, {999999, " X3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tplid);
        // The reward is delivered before the window opens, since opening is what puts it into the
        // waiting mode. openAltar would not do, because it sends no reward.
        state(500, 12, c.tplid, 3);
        AltarWindow* window = AltarWindow::open();
        const shared::Retainer keep(window);
        EXPECT_EQ(window->getMode(), AltarWindow::WAITING);
        EXPECT_TRUE(window->getReceiveButton()->isEnabled());
        EXPECT_FALSE(window->getBlessButton()->isEnabled());
        EXPECT_FALSE(window->getOneKeyButton()->isEnabled());
        ASSERT_NE(window->getPrizeSlot(), nullptr);
        EXPECT_EQ(window->getPrizeSlot()->getTpl(), entities::TemplateLoader::getInstance()->findItemTpl(c.tplid));
        EXPECT_EQ(window->getPrizeSlot()->getSlot()->itemTpl != nullptr, true) << "the default icon stands in";
        // A click on the prize must be harmless for the unknown template too, where there may be
        // no item to show.
        window->getPrizeSlot()->onClick(nullptr);
        // This self-info names no reward, so the window returns from waiting and the bless button
        // comes back.
        answerNext(1749, R"({"message": "guild_self_info", "blessings": 12})");
        ui::TipText::clearShownRecord();
        window->getReceiveButton()->activate(nullptr);
        ASSERT_TRUE(server.runUntil([&] { return window->getPrizeSlot() == nullptr; }));
        EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.altar.get.lbl") + std::string(c.toast)});
        EXPECT_TRUE(window->getBlessButton()->isEnabled());
        window->closeWindow(false);
        ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    }
}

TEST_F(AltarWindowTest, ARefusalToastsAndTooLittleContributionSendsNothing) {
    AltarWindow* window = openAltar(500, 12);
    // Any refusal must leave the window without a pending reward, or it would wait for a prize
    // that never comes.
    answerNext(1747, R"({"message": "guild_blessing_result", "result": 3})");
    ui::TipText::clearShownRecord();
    window->getBlessButton()->activate(nullptr);
    ASSERT_TRUE(server.runUntil([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.altar.fail")});
    EXPECT_FALSE(window->isRewardPending());
    // One point short of 10 * 20 = 200. The list is delivered while the window is open, and the
    // check at the click has to use the new value: a toast appears and no request goes out.
    deliver(R"({"message": "guild_members", "members": [{"uid": 1001, "nickname": "hero", "duty": 1, "contribution": 199}]})");
    ui::TipText::clearShownRecord();
    support::expectGoldenRequests(server, {{"one key for ten needs 200",
                                            [&] { window->onMenuClick(window->getOneKeyButton()); }, support::NoRequest, ""}});
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.contribution.enough")});
}

TEST_F(AltarWindowTest, ClosingReturnsHomeAndTheCommonCloseReopensNothing) {
    AltarWindow* window = openAltar();
    window->closeWindow(false);
    EXPECT_TRUE(open<AltarWindow>().empty());
    EXPECT_NE(first<ui::guild::GuildInfoWindow>(), nullptr);
    // Clears away the home that closing opened. The altar is then opened afresh and closed by the
    // same two calls, which this time must leave neither altar nor home behind.
    ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
    ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    AltarWindow::open();
    ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
    ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    EXPECT_TRUE(open<AltarWindow>().empty());
    EXPECT_TRUE(open<ui::guild::GuildInfoWindow>().empty());
}

}  // namespace
