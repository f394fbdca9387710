/*
 * Opens the rivalry window and its inspire tip through the city fixture and checks the texts,
 * cells and buttons they end up with. A test opens the window with openRivalry(), pushes JSON
 * replies with deliver() or writes the feature window into dal::gMisc, then reads the widgets back
 * through their getters. What the client sends is checked by opcode or by body. dal::gMisc is
 * global state, so the tests that depend on the countdown set it themselves and then call
 * updateCountdown() to make the window read it.
 */
#include "ui/activeext/RivalryWindow.h"

#include <string>
#include <vector>

#include "dal/Misc.h"
#include "dal/Rivalry.h"
#include "engine/CharMapLabel.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "scene/MessageQueue.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/activeext/InspireTip.h"
#include "ui/activeext/ItemSlot.h"
#include "ui/activeext/PlayerCell.h"
#include "ui/activeext/ReopenMessage.h"

namespace {

using ui::activeext::InspireTip;
using ui::activeext::PlayerCell;
using ui::activeext::RivalryWindow;

class RivalryWindowTest : public support::CityWindowFixture {
protected:
    // EXPECT_NE is used because the ASSERT_ macros return without a value and so cannot stand in a
    // function that returns a pointer. A null window is reported here and still handed back.
    RivalryWindow* openRivalry() {
        RivalryWindow* rivalry = RivalryWindow::open();
        EXPECT_NE(rivalry, nullptr);
        engine::testing::TestClock::runFrames(1);
        return rivalry;
    }
    // Only the rank and the entry vary. The wave stays 7 and the time 3725 s, which is where the
    // "7" and "02:05" expected by the callers come from.
    void standing(int ranking, int entry) {
        deliver(R"({"message": "long_war_info", "ranking": )" + std::to_string(ranking) + R"(, "wave": 7, "seconds": 3725, "entry": )" +
                std::to_string(entry) + R"(, "rewards": [0, 500, 0, 3]})");
    }
    static std::vector<std::string> values(RivalryWindow* rivalry) {
        return {rivalry->getValueLabel(0)->getText(), rivalry->getValueLabel(1)->getText(),
                rivalry->getValueLabel(2)->getText()};
    }
    // Both arguments are seconds relative to now, negative for the past. The sum is made in signed
    // 64 bits before it is narrowed, so a negative offset works. The list is replaced, so the last
    // call alone counts.
    static void featureWindow(std::int64_t opensIn, std::int64_t closesIn) {
        const std::int64_t now = engine::Clock::nowSeconds();
        dal::gMisc->functionInfos = {dal::FunctionInfo{RivalryWindow::kFeatureWindow, static_cast<std::uint32_t>(now + opensIn),
                                                       static_cast<std::uint32_t>(now + closesIn)}};
    }
};

TEST_F(RivalryWindowTest, EntryAsksForTheStandingAndShowsRanksRewardsAndRows) {
    RivalryWindow* rivalry = openRivalry();
    EXPECT_EQ(sentOpcodes(), std::vector<int>{1850});
    EXPECT_EQ(rivalry->getWindowsType(), ui::WINDOW_RANGE);
    // 3725 s is 1 h 2 min 5 s, and the whole hour is left out: 3725 - 3600 = 125 s, shown as
    // 02:05.
    EXPECT_EQ(values(rivalry), (std::vector<std::string>{"4", "12", "02:05"})) << "3725 s reads minutes and seconds";
    std::vector<std::uint32_t> rewards;
    for (auto* slot : engine::testing::findAll<ui::activeext::ItemSlot>(rivalry->getRewardGrid()))
        rewards.push_back(slot->getTplId());
    EXPECT_EQ(rewards, (std::vector<std::uint32_t>{2, 101})) << "only the rewards that are not 0";
    ASSERT_EQ(rivalry->cellCount(rivalry->getTable()), 4u);
    // The first three places carry a badge and no place label, the fourth a label and no badge.
    // The rivals' ids run 2001 to 2003, and the player's own is 1001.
    for (unsigned index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        auto* cell = static_cast<PlayerCell*>(rivalry->getTable()->visibleCellAt(index));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getBadge() != nullptr, index < 3);
        EXPECT_EQ(cell->getPlace() != nullptr, index == 3);
        EXPECT_EQ(cell->getUid(), index < 3 ? 2001 + index : 1001) << "the rivals, then the own row";
    }
    auto* fourth = static_cast<PlayerCell*>(rivalry->getTable()->visibleCellAt(3));
    EXPECT_EQ(fourth->getPlace()->getText(), "4");
    EXPECT_EQ(fourth->getNickname()->getText(), "hero");
    EXPECT_EQ(fourth->getTime()->getText(), "02:05");
}

TEST_F(RivalryWindowTest, AnUnrankedPlayerWithAnEntrySeesNoPlace) {
    RivalryWindow* rivalry = openRivalry();
    // Lets the replies to the opening arrive first, so that none of them replaces a standing
    // pushed by the cases below.
    deliver("");
    // The words need both a rank of 0 and an entry other than 0. With 0 and 0 the delivered
    // numbers are shown as they are, and with rank 9 the entry changes nothing.
    const struct {
        int ranking;
        int entry;
        std::vector<std::string> shown;
    } cases[] = {{0, 2, {"No", "None", "0"}}, {0, 0, {"0", "7", "02:05"}}, {9, 2, {"9", "7", "02:05"}}};
    for (const auto& c : cases) {
        standing(c.ranking, c.entry);
        EXPECT_EQ(values(rivalry), c.shown) << c.ranking << " " << c.entry;
    }
}

TEST_F(RivalryWindowTest, TheCountdownFollowsTheEventsFeatureWindow) {
    RivalryWindow* rivalry = openRivalry();
    deliver("");
    // Go is enabled only between opening and closing, while inspiring is refused only after the
    // end. The countdown needs a listed window that has not closed yet.
    const struct {
        const char* what;
        bool listed;
        std::int64_t opensIn;
        std::int64_t closesIn;
        const char* state;
        bool countdown;
        bool go;
        bool inspire;
    } cases[] = {
        {"none", false, 0, 0, "Opens in", false, false, true},
        {"opening in 90 s", true, 90, 3600, "Opens in", true, false, true},
        {"open", true, -10, 3600, "Ends in", true, true, true},
        {"closed", true, -3600, -10, "The event has ended.", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the "none" case would see whatever list was there before it.
        dal::gMisc->functionInfos.clear();
        if (c.listed) featureWindow(c.opensIn, c.closesIn);
        rivalry->updateCountdown(1);
        EXPECT_EQ(rivalry->getStateLabel()->getText(), c.state);
        EXPECT_EQ(rivalry->getCountdown()->isVisible(), c.countdown);
        EXPECT_EQ(rivalry->getGoButton()->isEnabled(), c.go);
        EXPECT_EQ(rivalry->getInspireButton()->isEnabled(), c.inspire);
    }
    featureWindow(90, 3600);
    rivalry->updateCountdown(1);
    // 90 s is 1 min 30 s; unlike the time in the standing, this text keeps its hours field.
    EXPECT_EQ(rivalry->getCountdown()->getText(), "00:01:30");
    EXPECT_LT(rivalry->getCountdown()->getPositionY(), rivalry->getStateLabel()->getPositionY()) << "under the state";
}

TEST_F(RivalryWindowTest, InspiresShowTheirPercentagesAndStopAtTenLevels) {
    openRivalry();
    deliver("");
    InspireTip* tip = InspireTip::open();
    ASSERT_NE(tip, nullptr);
    engine::testing::TestClock::runFrames(1);
    // Each pair is a kind and its level: kind 1 is life, kind 2 attack. A level is worth 10%, so
    // [1, 2] reads 20%.
    deliver(R"({"message": "long_war_inspire", "inspires": [[1, 2], [2, 1]]})");
    EXPECT_EQ(tip->getLifeLabel()->getText(), "20%");
    EXPECT_EQ(tip->getAttackLabel()->getText(), "10%");
    EXPECT_TRUE(tip->getLifeButton()->isEnabled());
    // The limit holds for the sum, 6 + 4 = 10. Neither kind has ten levels alone, yet both buttons
    // are disabled.
    deliver(R"({"message": "long_war_inspire", "inspires": [[1, 6], [2, 4]]})");
    EXPECT_EQ(tip->getLifeLabel()->getText(), "60%");
    EXPECT_EQ(tip->getAttackLabel()->getText(), "40%");
    EXPECT_EQ(tip->getFreeLabel()->getText(), "Inspired to the full.");
    EXPECT_FALSE(tip->getLifeButton()->isEnabled());
    EXPECT_FALSE(tip->getAttackButton()->isEnabled());
}

TEST_F(RivalryWindowTest, AnInspireNeedsAHundredDiamonds) {
    openRivalry();
    deliver("");
    InspireTip* tip = InspireTip::open();
    engine::testing::TestClock::runFrames(1);
    // Both sorts of diamonds count together: 60 + 39 = 99 is one short of the price, and 60 + 40 =
    // 100 below just meets it.
    setCharacter(30, R"("diamonds": 60, "bound_diamonds": 39)");
    tip->onMenuClick(tip->getLifeButton());
    EXPECT_TRUE(sentOpcodes().empty());
    EXPECT_EQ(toasts().back(), "Not enough diamonds.");
    setCharacter(30, R"("diamonds": 60, "bound_diamonds": 40)");
    tip->onMenuClick(tip->getAttackButton());
    // The body is the kind, 2 for attack, as in the pairs of the inspire reply.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"02"});
    EXPECT_EQ(tip->getAttackLabel()->getText(), "10%") << "the server's answer";
}

TEST_F(RivalryWindowTest, GoClosesTheWindowAndStartsTheFight) {
    RivalryWindow* rivalry = openRivalry();
    deliver("");
    featureWindow(-10, 3600);
    rivalry->updateCountdown(1);
    ASSERT_TRUE(rivalry->getGoButton()->isEnabled());
    click(rivalry->getGoButton());
    EXPECT_EQ(window(ui::WINDOW_RANGE), nullptr);
    const std::vector<int> sent = sentOpcodes();
    ASSERT_FALSE(sent.empty());
    // Only the first request is pinned, so others may follow it.
    EXPECT_EQ(sent.front(), 1860);
}

TEST_F(RivalryWindowTest, TheReopenMessageOpensTheWindowAndEnds) {
    auto* message = ui::activeext::ReopenMessage::create();
    // The extra reference keeps the message alive for isDone() after onExecute(); the release() at
    // the end gives it back.
    message->retain();
    message->onExecute();
    EXPECT_NE(window(ui::WINDOW_RANGE), nullptr);
    EXPECT_TRUE(message->isDone());
    message->release();
}

}  // namespace
