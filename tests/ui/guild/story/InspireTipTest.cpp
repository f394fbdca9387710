/*
 * Checks the inspire popup of the guild battle: its figures, its price and its button. The count
 * comes from guild_story_inspire messages and the funds from guild_info, both pushed by the
 * server. Clicks go straight into onMenuClick, so the handler is tested even while the button is
 * disabled.
 */
#include "ui/guild/story/InspireTip.h"

#include <algorithm>
#include <vector>

#include "engine/Label.h"
#include "support/GoldenRequests.h"
#include "ui/Button.h"
#include "ui/guild/story/StoryFixture.h"

namespace {

using ui::guild::story::InspireTip;

class StoryInspireTipTest : public storytest::StoryFixture {};

// Each inspire adds 2 percent and ten are allowed, so a count of 3 gives 6% with 7 left. At 10
// nothing is left and the button goes off.
TEST_F(StoryInspireTipTest, CountsZeroAndTenAndTheGreyButton) {
    const struct {
        int count;
        const char* percent;
        const char* left;
        bool enabled;
    } cases[] = {{0, "0%", "10", true}, {3, "6%", "7", true}, {10, "20%", "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        deliver(R"({"message": "guild_story_inspire", "count": )" + std::to_string(c.count) + "}");
        InspireTip* tip = InspireTip::open();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getPercentLabel()->getText(), c.percent);
        EXPECT_EQ(tip->getRemainingLabel()->getText(), c.left);
        EXPECT_EQ(tip->getInspireButton()->isEnabled(), c.enabled);
        tip->removeFromParent();
    }
}

// One inspire costs 800 of the guild's funds. At 799 the popup only shows a toast, and at exactly
// 800 it sends opcode 1759 with an empty body.
TEST_F(StoryInspireTipTest, FundsOf799ToastAnd800InspireByteForByte) {
    joinAs(0);
    deliver(R"({"message": "guild_info", "id": 7, "name": "Owls", "level": 2, "funds": 799})");
    InspireTip* tip = InspireTip::open();
    ASSERT_NE(tip, nullptr);
    tip->onMenuClick(tip->getInspireButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.contribution.enough")});
    EXPECT_TRUE(sentOpcodes().empty());
    deliver(R"({"message": "guild_info", "id": 7, "name": "Owls", "level": 2, "funds": 800})");
    support::expectGoldenRequests(server, {{"inspire", [&] { tip->onMenuClick(tip->getInspireButton()); }, 1759, ""}});
    deliver("");
    EXPECT_EQ(tip->getPercentLabel()->getText(), "2%") << "the answer's count redraws the open popup";
    EXPECT_EQ(tip->getRemainingLabel()->getText(), "9");
    EXPECT_NE(tip->getParent(), nullptr);
}

// Mend: a double tap on inspire sent two inspires.
TEST_F(StoryInspireTipTest, InspireIsOffUntilTheAnswer) {
    joinAs(0);
    deliver(R"({"message": "guild_info", "id": 7, "name": "Owls", "level": 2, "funds": 800})");
    InspireTip* tip = InspireTip::open();
    ASSERT_NE(tip, nullptr);
    // An empty packet list keeps the server silent, so the popup stays between request and answer
    // for both taps. The second tap reaches the handler directly, which must drop it by itself.
    server.command(R"({"cmd": "on", "opcode": 1759, "packets": []})");
    tip->onMenuClick(tip->getInspireButton());
    tip->onMenuClick(tip->getInspireButton());
    const std::vector<int> sent = sentOpcodes();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 1759), 1);
    EXPECT_FALSE(tip->getInspireButton()->isEnabled());
    deliver(R"({"message": "guild_story_inspire", "count": 1})");
    EXPECT_TRUE(tip->getInspireButton()->isEnabled());
}

}  // namespace
