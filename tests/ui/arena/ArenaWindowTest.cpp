/*
 * Runs the arena window against the fixture's server and checks its ranking, rewards, countdowns,
 * opponent cells, purchases and shop. Tests mostly open it with openArena(), push a state with
 * arenaInfo(), fightCount() or cooldowns(), click a button, and then look at the tip box, the
 * toasts and the requests sent. Time moves only when a test calls wait(), and a frame must run
 * afterwards before the labels show it. Reading sentOpcodes() also empties the list, so each check
 * sees just what was sent since the last one.
 */
#include "ui/arena/ArenaWindow.h"

#include "dal/Arena.h"
#include "dal/World.h"
#include "entities/PlayerPublicInfo.h"
#include "support/AvatarArt.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/CharacterAvatar.h"
#include "ui/CheckBox.h"
#include "ui/CityWindowFixture.h"
#include "ui/arena/ChallengeLogPanel.h"
#include "ui/arena/ChallengeOpponentCell.h"
#include "ui/arena/MarketWindow.h"

namespace {

using ui::arena::ArenaWindow;
using ui::arena::ChallengeOpponentCell;

class ArenaWindowTest : public support::CityWindowFixture {
protected:
    ArenaWindow* openArena(bool showLog = false) {
        // With showLog set, the log panel opens along with the arena.
        ArenaWindow* arena = ArenaWindow::open(showLog);
        EXPECT_NE(arena, nullptr);
        engine::testing::TestClock::runFrames(1);
        deliver("");  // the entry's replies, so that none is left in flight at the end
        return arena;
    }
    void arenaInfo(int ranking, long seconds) {
        deliver(R"({"message": "arena_info", "ranking": )" + std::to_string(ranking) +
                R"(, "rewards": [1200, 30, 4500, 6], "seconds": )" + std::to_string(seconds) + "}");
    }
    void fightCount(int left, int bought) {
        deliver(R"({"message": "arena_fight_count", "left": )" + std::to_string(left) +
                R"(, "bought": )" + std::to_string(bought) + "}");
    }
    // The texts of the labels inside the open tip box.
    static std::vector<std::string> tipTexts() {
        // The list stays empty when no tip box is open, so tipSays() then answers false instead of
        // failing on a null box.
        std::vector<std::string> texts;
        if (ui::TipBox* box = tipBox())
            for (engine::Label* label : engine::testing::findAll<engine::Label>(box)) texts.push_back(label->getText());
        return texts;
    }
    static bool tipSays(const std::string& text) {
        const std::vector<std::string> texts = tipTexts();
        // The whole text of one label must match; part of a sentence is not enough.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // A null node counts as not shown, so EXPECT_FALSE(shown(...)) also holds for a node that does
    // not exist.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    // The opponents' figures, once their records are cached; the cells then draw them.
    void dressOpponents(ArenaWindow* arena) {
        deliver("");
        for (unsigned int uid : {2001u, 2002u, 2003u}) {
            const entities::PlayerPublicInfo* record = dal::gWorld->fetchPlayerPublicInfoFromCache(uid, 0);
            // A failed ASSERT_ leaves only this helper; the calling test goes on.
            ASSERT_NE(record, nullptr);
            // The art paths are built from the names in the record, so the record must be cached
            // before its figures can be registered, and both must be there before the list is
            // refreshed.
            support::registerFigure("body/" + record->getBodyName() + "/avatar");
            support::registerFigure("weapon/" + record->getWeaponName() + "/avatar");
        }
        arena->refreshOpponentList();
    }
};

TEST_F(ArenaWindowTest, EntryAsksForTheTopAndTheOpponentsAndFillsTheCells) {
    // Opened without openArena(), so that the two entry requests can be read before a frame runs
    // and the replies are handled.
    ArenaWindow* arena = ArenaWindow::open(false);
    ASSERT_NE(arena, nullptr);
    const std::vector<int> sent = sentOpcodes();
    EXPECT_EQ(sent, (std::vector<int>{805, 810}));
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(arena->getTopName(0)->getText(), "Aldo");
    EXPECT_EQ(arena->getTopName(2)->getText(), "Cato");
    dressOpponents(arena);
    // The devserver names three opponents: the fourth cell hides.
    const std::vector<std::string> names{"rival2001", "rival2002", "rival2003"};
    // Ranks start at 4 and levels at 10, so the last cell, i = 2, reads "Rank 6" and "Lv. 12". The
    // addition makes an int of the unsigned char, so std::to_string() gives digits.
    for (unsigned char i = 0; i < 3; ++i) {
        ChallengeOpponentCell* cell = arena->getChallengeOpponentCellByIndex(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(shown(cell->getParent()));
        EXPECT_EQ(cell->getNameLabel()->getText(), names[i]);
        EXPECT_EQ(cell->getRankingLabel()->getText(), "Rank " + std::to_string(4 + i));
        EXPECT_EQ(cell->getLevelLabel()->getText(), "Lv. " + std::to_string(10 + i));
        EXPECT_NE(cell->getAvatar(), nullptr);
    }
    // Hiding is done on the cell's parent, the button that wraps it, so the checks look there and
    // not at the cell. Index 4 is past the last cell and gives null.
    EXPECT_FALSE(shown(arena->getChallengeOpponentCellByIndex(3)->getParent()));
    EXPECT_EQ(arena->getChallengeOpponentCellByIndex(4), nullptr);
}

TEST_F(ArenaWindowTest, InfoShowsRankingRewardsAndTheRewardTime) {
    // Rank 65535 reads as unranked. At 48 hours the time is still a clock; at 49 and 73 hours it
    // is whole days rounded down: 49 / 24 gives 2, 73 / 24 gives 3. Drawing is possible only with
    // no time left.
    struct Case {
        int ranking;
        long seconds;
        const char* rankingText;
        const char* timeText;
        bool canDraw;
    } cases[] = {
        {65535, 0, "Unranked", "Ready to claim", true},
        {7, 48 * 3600, "7", "48:00:00", false},
        {7, 49 * 3600, "7", "In 2 days", false},
        {7, 73 * 3600, "7", "In 3 days", false},
    };
    ArenaWindow* arena = openArena();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        resetClock();
        arenaInfo(c.ranking, c.seconds);
        EXPECT_EQ(arena->getRankingLabel()->getText(), c.rankingText);
        EXPECT_EQ(arena->getRewardTimeLabel()->getText(), c.timeText);
        EXPECT_EQ(arena->getRewardButton()->isEnabled(), c.canDraw);
    }
    // The rewards are the same in every case, so checking them once after the loop is enough.
    EXPECT_EQ(arena->getRewardLabel(0)->getText(), "1,200");
    EXPECT_EQ(arena->getRewardLabel(2)->getText(), "4,500");
}

// Mend: the tick that finds the time run out says the reward is due and enables the button.
TEST_F(ArenaWindowTest, TheRewardCountdownEndsReadyToClaim) {
    ArenaWindow* arena = openArena();
    resetClock();
    arenaInfo(3, 2);
    EXPECT_EQ(arena->getRewardTimeLabel()->getText(), "00:00:02");
    wait(1);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(arena->getRewardTimeLabel()->getText(), "00:00:01");
    // Three seconds have now passed for a countdown of two, so this also covers a tick that comes
    // after the end rather than exactly on it.
    wait(2);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(arena->getRewardTimeLabel()->getText(), "Ready to claim");
    EXPECT_TRUE(arena->getRewardButton()->isEnabled());
    click(arena->getRewardButton());
    EXPECT_EQ(sentOpcodes(), std::vector<int>{808});
}

TEST_F(ArenaWindowTest, BuyingChallengesAsksOnceUnlessTold) {
    ArenaWindow* arena = openArena();
    // Called for its side effect: it drops the requests of the opening, so that the checks below
    // see the purchases alone.
    sentOpcodes();
    fightCount(0, 1);
    ASSERT_TRUE(shown(arena->getAddButton()));
    // Just the price of the next purchase when one has been bought, so a balance equal to the
    // price must be accepted.
    setCharacter(20, R"("diamonds": 8)");
    click(arena->getAddButton());
    EXPECT_TRUE(tipSays("Buy more challenges for 8 diamonds?"));
    ui::CheckBox* box = engine::testing::findByType<ui::CheckBox>(tipBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTouchPriority(), -129);
    // Ticking the box sets the flag at once, before the question itself is answered.
    box->getUncheckedButton()->activate(nullptr);
    EXPECT_EQ(dal::gArena->skipBuyConfirm, 1);
    answerTipBox(true);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{807});
    EXPECT_FALSE(shown(arena->getAddButton()));  // the devserver's count after the purchase

    fightCount(0, 1);
    click(arena->getAddButton());  // the flag skips the question
    EXPECT_EQ(tipBox(), nullptr);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{807});
    // With two bought, the balance does not cover the next price. The skipped question does not
    // skip this check: a toast appears and nothing is sent.
    fightCount(0, 2);
    click(arena->getAddButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
    EXPECT_TRUE(sentOpcodes().empty());
}

// Mend: only a later count reply showed the button to an arena opened with no challenge left.
TEST_F(ArenaWindowTest, AnArenaOpenedWithNoChallengeLeftOffersToBuy) {
    // The count must come before the window exists. Sent after openArena(), it would test the
    // reply handling that the purchase test already covers.
    fightCount(0, 1);
    ArenaWindow* arena = openArena();
    EXPECT_TRUE(shown(arena->getAddButton()));
}

TEST_F(ArenaWindowTest, SpeedUpCostsFivePerStartedMinute) {
    // The price is 5 for each minute begun, and a full minute begins the next: 59 / 60 + 1 = 1
    // gives 5, while 60 / 60 + 1 = 2 gives 10, the same as for 61.
    struct Case {
        int seconds;
        const char* tip;
    } cases[] = {{59, "Finish the rest now for 5 diamonds?"},
                 {60, "Finish the rest now for 10 diamonds?"},
                 {61, "Finish the rest now for 10 diamonds?"}};
    ArenaWindow* arena = openArena();
    // Enough for the dearest case, 10, with nothing to spare.
    setCharacter(20, R"("diamonds": 10)");
    sentOpcodes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        resetClock();
        cooldowns(R"({"kind": 2, "seconds": )" + std::to_string(c.seconds) + "}");
        ASSERT_TRUE(shown(arena->getSpeedUpButton()));
        EXPECT_TRUE(shown(arena->getCdSprite()));
        click(arena->getSpeedUpButton());
        EXPECT_TRUE(tipSays(c.tip));
        answerTipBox(true);
        // The body matches kind 2, the cooldown pushed above.
        EXPECT_EQ(sentBodies(), std::vector<std::string>{"02"});
    }
    // One diamond short of the 10 that 61 seconds cost. The balance is checked before the
    // question, so the toast comes and no tip box opens.
    setCharacter(20, R"("diamonds": 9)");
    resetClock();
    cooldowns(R"({"kind": 2, "seconds": 61})");
    click(arena->getSpeedUpButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
    EXPECT_EQ(tipBox(), nullptr);
}

TEST_F(ArenaWindowTest, ChallengesWaitForTheCooldown) {
    ArenaWindow* arena = openArena();
    sentOpcodes();
    resetClock();
    cooldowns(R"({"kind": 2, "seconds": 30})");
    EXPECT_EQ(arena->getCdTimeLabel()->getText(), "00:00:30");
    ChallengeOpponentCell* cell = arena->getChallengeOpponentCellByIndex(1);
    click(static_cast<ui::ClickableNode*>(cell->getChallengeButton()));
    EXPECT_EQ(toasts(), std::vector<std::string>{"You must rest before the next challenge."});
    EXPECT_TRUE(sentOpcodes().empty());
    // One second more than the cooldown of 30, so it has run out for certain when the frame
    // updates the labels.
    wait(31);
    engine::testing::TestClock::runFrames(1);
    EXPECT_FALSE(shown(arena->getCdTimeLabel()));
    EXPECT_FALSE(shown(arena->getSpeedUpButton()));
    // The body is the opponent's id in four bytes, lowest first: 2002 is 0x07D2, sent as D2 07 00
    // 00, and 2003 ends up as D3 07 00 00. The cell's own button and the button around it send the
    // same request.
    support::expectGoldenRequests(server, {
        {"the cell's own button", [&] { click(static_cast<ui::ClickableNode*>(cell->getChallengeButton())); },
         801, "D2070000"},
        {"the wrapping button of cell 2", [&] { click(static_cast<ui::ClickableNode*>(
                                                   arena->getChallengeOpponentCellByIndex(2)->getParent())); },
         801, "D3070000"},
        {"the log query", [] { dal::gArena->csGetFightLogList(); }, 803, ""},
    });
}

// Mend: without a cached record the cell keeps its avatar and hides the VIP mark.
TEST_F(ArenaWindowTest, AnOpponentWithoutARecordKeepsTheAvatar) {
    ArenaWindow* arena = openArena();
    // The cell needs an avatar to begin with, or there would be nothing to keep.
    dressOpponents(arena);
    ChallengeOpponentCell* cell = arena->getChallengeOpponentCellByIndex(0);
    ui::CharacterAvatar* avatar = cell->getAvatar();
    ASSERT_NE(avatar, nullptr);
    // Shown by hand first, so that the check below proves setOpponentData() hid the mark and not
    // that it was hidden all along.
    cell->getVipMark()->setVisible(true);
    cell->setOpponentData("stranger", 3, 9, 987654);
    EXPECT_EQ(cell->getAvatar(), avatar);
    EXPECT_FALSE(cell->getVipMark()->isVisible());
    EXPECT_EQ(cell->getUid(), 987654u);
    EXPECT_TRUE(support::logged("arena opponent 987654 has no cached record"));
}

TEST_F(ArenaWindowTest, OpenedForTheLogShowsTheLogPanel) {
    openArena(true);
    // Searched from the scene, so the test does not depend on which node holds the panel.
    EXPECT_NE(engine::testing::findByType<ui::arena::ChallengeLogPanel>(scene), nullptr);
}

// Mend: the shop's close callback dies with the arena and forgets the shop.
TEST_F(ArenaWindowTest, TheShopHidesTheArenaUntilItCloses) {
    ArenaWindow* arena = openArena();
    click(arena->getShopButton());
    ui::arena::MarketWindow* shop = arena->getMarket();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(arena->isVisible());
    shop->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(arena->isVisible());
    EXPECT_EQ(arena->getMarket(), nullptr);

    // The second round closes the two in the opposite order, the arena before its shop.
    click(arena->getShopButton());
    shop = arena->getMarket();
    ASSERT_NE(shop, nullptr);
    // The test's own reference keeps the shop valid after the arena has gone, since closeWindow()
    // is still to be called on it.
    shop->retain();
    arena->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    shop->closeWindow(false);  // calls nothing of the freed arena
    engine::testing::TestClock::runFrames(1);
    shop->release();
}

}  // namespace
