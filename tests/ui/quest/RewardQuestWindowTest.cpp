#include "ui/quest/RewardQuestWindow.h"

#include "dal/Quest.h"
#include "engine/CharMapLabel.h"
#include "entities/RewardQuestInfo.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/help/HelpWindow.h"
#include "ui/quest/RewardQuestCell.h"
#include "ui/quest/RewardQuestListPanel.h"

namespace {

using ui::quest::RewardQuestCell;
using ui::quest::RewardQuestWindow;

class RewardQuestWindowTest : public support::CityWindowFixture {
protected:
    // Three accepts of five left, one free refresh, the timed refresh in 30 s.
    void SetUp() override {
        CityWindowFixture::SetUp();
        cooldowns(R"({"kind": 7, "count": 3, "limit": 5}, {"kind": 8, "seconds": 30}, {"kind": 9, "count": 1})");
    }
    void offers(const std::string& list) { deliver(R"({"message": "bounties", "bounties": [)" + list + "]}"); }
    RewardQuestWindow* openHall() {
        RewardQuestWindow::open();
        auto* hall = static_cast<RewardQuestWindow*>(window(ui::WINDOW_REWARD_QUEST));
        EXPECT_NE(hall, nullptr);
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(sentOpcodes(), std::vector<int>{902});  // answered with the account's empty list
        offers(R"({"id": 7001, "state": 1, "quality": 4}, {"id": 7005, "state": 2, "quality": 2},
                  {"id": 3, "state": 3, "quality": 5}, {"id": 4242, "state": 1})");
        return hall;
    }
    static RewardQuestCell* row(RewardQuestWindow* hall, unsigned index) {
        auto* cell = static_cast<RewardQuestCell*>(hall->getOffers()->getTableView()->visibleCellAt(index));
        if (!cell) ADD_FAILURE() << "no row " << index;
        return cell ? cell : RewardQuestCell::createWithRewardQuestListIndex(0xFF);
    }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(RewardQuestWindowTest, RowsShowTheOffersByState) {
    struct Case {
        unsigned row;
        const char* name;
        const char* gold;
        bool accept, quick, finished, drop;
    } cases[] = {
        {0, "Training", "6000", true, false, false, false},
        {1, "Outlaw hunt", "6000", false, true, false, true},
        {2, "Guild duty", "0", false, false, true, false},
        {3, "", "", false, false, false, false},  // no template: an empty row
    };
    setCharacter(30, R"("gold": 0)");
    RewardQuestWindow* hall = openHall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        RewardQuestCell* cell = row(hall, c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameLabel()->getText(), c.name);
        EXPECT_EQ(cell->getGoldLabel()->getText(), c.gold);
        EXPECT_EQ(shown(cell->getAcceptButton()), c.accept);
        EXPECT_EQ(shown(cell->getQuickButton()), c.quick);
        EXPECT_EQ(shown(cell->getFinishedButton()), c.finished);
        EXPECT_EQ(shown(cell->getDropButton()), c.drop);
    }
    EXPECT_EQ(row(hall, 0)->getExperienceLabel()->getText(), "12000");
    EXPECT_EQ(row(hall, 0)->getDescription()->getText(), " (0/1)");
    EXPECT_EQ(hall->getAcceptsLabel()->getText(), "3/5");
}

// The caption picture names the accepts, so the label beside it holds the numbers alone and ends
// short of the help button.
TEST_F(RewardQuestWindowTest, TheAcceptsCountEndsShortOfTheHelpButton) {
    RewardQuestWindow* hall = openHall();
    EXPECT_LT(hall->getAcceptsLabel()->getBoundingBox().maxX(), hall->getHelpButton()->getBoundingBox().minX());
}

TEST_F(RewardQuestWindowTest, AcceptSendsTheRowIndexAndOnlyForAnOffer) {
    RewardQuestWindow* hall = openHall();
    click(row(hall, 0)->getAcceptButton());
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"00"});
    RewardQuestCell* past = RewardQuestCell::createWithRewardQuestListIndex(9);
    past->onMenuClick(past->getAcceptButton());
    EXPECT_TRUE(sentOpcodes().empty());
    offers(R"({"id": 3, "state": 1, "quality": 1})");
    click(row(hall, 0)->getAcceptButton());  // a guild donation without a guild
    EXPECT_EQ(toasts(), std::vector<std::string>{"Join a guild to receive the guild contribution."});
}

TEST_F(RewardQuestWindowTest, RefreshesAskOnceAndThePaidOneNeedsTenDiamonds) {
    RewardQuestWindow* hall = openHall();
    click(hall->getFreeButton());
    click(hall->getFreeButton());
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"01"});

    cooldowns(R"({"kind": 9, "count": 0})");
    setCharacter(20, R"("diamonds": 4, "bound_diamonds": 5)");
    EXPECT_FALSE(shown(hall->getFreeButton()));
    ASSERT_TRUE(shown(hall->getPaidButton()));
    click(hall->getPaidButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
    EXPECT_EQ(tipBox(), nullptr);
    setCharacter(20, R"("diamonds": 5, "bound_diamonds": 5)");
    click(hall->getPaidButton());
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"01"});
}

TEST_F(RewardQuestWindowTest, TheHelpButtonOpensTheHallsHelpPage) {
    RewardQuestWindow* hall = openHall();
    click(hall->getHelpButton());
    auto* help = engine::testing::findByType<ui::help::HelpWindow>(scene);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getHelpType(), ui::help::HELP_REWARD_QUEST);
    EXPECT_EQ(help->getTitleLabel()->getText(), "Help 6");
}

// Mend: only a new countdown allows the next automatic refresh, not any cooldown update.
TEST_F(RewardQuestWindowTest, TheTimedRefreshGoesOncePerCountdown) {
    cooldowns(R"({"kind": 8, "seconds": 2})");
    RewardQuestWindow* hall = openHall();
    wait(4);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"00"});
    offers(R"({"id": 7001, "state": 1, "quality": 4})");  // the reply clears the pending request
    cooldowns(R"({"kind": 3, "count": 2, "limit": 5})");
    wait(3);
    EXPECT_TRUE(sentOpcodes().empty());
    EXPECT_EQ(hall->getCountdown()->getText(), "00:00:00");
    cooldowns(R"({"kind": 8, "seconds": 2})");
    wait(4);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"00"});
}

TEST_F(RewardQuestWindowTest, WithoutAcceptsLeftNothingRefreshes) {
    cooldowns(R"({"kind": 7, "count": 0, "limit": 5}, {"kind": 8, "seconds": 2})");
    RewardQuestWindow* hall = openHall();
    EXPECT_FALSE(shown(hall->getFreeButton()));
    EXPECT_FALSE(shown(hall->getPaidButton()));
    EXPECT_FALSE(shown(hall->getCountdown()));
    EXPECT_FALSE(shown(hall->getFreeCounter()));
    wait(4);
    EXPECT_TRUE(sentOpcodes().empty());
}

TEST_F(RewardQuestWindowTest, QuickFinishWithoutThePrivilegeLeadsToVip) {
    RewardQuestWindow* hall = openHall();
    click(row(hall, 1)->getQuickButton());
    ASSERT_NE(tipBox(), nullptr);
    answerTipBox(false);
    EXPECT_TRUE(sentOpcodes().empty());
    deliver(R"({"message": "character", "vip_level": 2, "vip_seconds": 86400})");
    click(row(hall, 1)->getQuickButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Opens at VIP level 5."});
    EXPECT_EQ(tipBox(), nullptr);
    EXPECT_TRUE(sentOpcodes().empty());
}

// Mend: an offer reply reuses the rows; the drop sends the quest shown when the box opened.
TEST_F(RewardQuestWindowTest, DropSendsTheQuestItAskedAbout) {
    RewardQuestWindow* hall = openHall();
    click(row(hall, 1)->getDropButton());
    offers(R"({"id": 7001, "state": 2, "quality": 4}, {"id": 3, "state": 2, "quality": 5})");
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"5D1B0000"});
}

// The account's own two offers, answered by the server: an accept turns its row into a quest under
// way, a refresh raises the quality of the offer left.
class RewardQuestServerTest : public RewardQuestWindowTest {
protected:
    std::string startState() const override {
        return R"({"bounties": [{"id": 7005, "state": 1, "quality": 2}, {"id": 3, "state": 1, "quality": 5}]})";
    }
};

TEST_F(RewardQuestServerTest, AcceptAndRefreshAreAnsweredWithTheAccountsList) {
    RewardQuestWindow::open();
    auto* hall = static_cast<RewardQuestWindow*>(window(ui::WINDOW_REWARD_QUEST));
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(server.runUntil([&] { return hall->getOffers()->getTableView()->visibleCellAt(1) != nullptr; }));
    click(row(hall, 0)->getAcceptButton());
    ASSERT_TRUE(server.runUntil([&] { return shown(row(hall, 0)->getQuickButton()); }));
    EXPECT_TRUE(shown(row(hall, 1)->getAcceptButton())) << "the other stays an offer";

    click(hall->getFreeButton());
    ASSERT_TRUE(server.runUntil([] { return dal::gQuest->rewardQuests.size() == 2 && dal::gQuest->rewardQuests[1]->quality == 1; }))
        << "the top quality turns back";
    EXPECT_EQ(dal::gQuest->rewardQuests[0]->quality, 2u) << "a quest under way keeps its quality";
}

}  // namespace
