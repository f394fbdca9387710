// A window (or a row of it) that opens a message box or sends a request may be gone before the box
// is answered or the reply comes: freed by a reply that rebuilds it, by closing all windows, by a
// scene change or by the leave-guild close. The late answer then does nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dal/Bag.h"
#include "dal/Maze.h"
#include "engine/Director.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "entities/MarketGoodsInfo.h"
#include "entities/TemplateLoader.h"
#include "scene/SceneMgr.h"
#include "support/GrowthWindowFixture.h"
#include "support/ServiceSceneFixture.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/HeroWindowFixture.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/Tabs.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/BagScreen.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemsPanel.h"
#include "ui/bag/SellWindow.h"
#include "ui/bag/UseWindow.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/friends/ChatPanel.h"
#include "ui/friends/FriendInfoLayer.h"
#include "ui/friends/FriendWindow.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildMember.h"
#include "ui/guild/SpellWindow.h"
#include "ui/guild/spell/SpellGoodsItem.h"
#include "ui/horoscope/ExchangeItem.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/horoscope/ScoreExchangeWindow.h"
#include "ui/horoscope/StarFortuneLayer.h"
#include "ui/horoscope/StarFortuneWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/magicalegg/MagicalEggWindow.h"
#include "ui/market/BuyWindow.h"
#include "ui/maze/MazeItemBuyWin.h"
#include "ui/maze/MazeSweepWindow.h"
#include "ui/maze/MazeWindow.h"
#include "ui/maze/ShopWindow.h"
#include "ui/mysteryShop/MysteryShopWindow.h"
#include "ui/mysteryShop/RightPart.h"
#include "ui/mysteryShop/SellItemCell.h"
#include "ui/nature/NatureWindow.h"
#include "ui/quest/ContentPanel.h"
#include "ui/quest/QuestTitleListPanel.h"
#include "ui/quest/QuestWindow.h"
#include "ui/quest/RewardQuestCell.h"
#include "ui/quest/RewardQuestListPanel.h"
#include "ui/quest/RewardQuestWindow.h"
#include "ui/slave/CageItem.h"
#include "ui/slave/CaptureItem.h"
#include "ui/slave/CaptureWindow.h"
#include "ui/slave/ExpPanle.h"
#include "ui/slave/InteractPanle.h"
#include "ui/slave/InteractiveWindow.h"
#include "ui/slave/SlaveCage.h"
#include "ui/slave/SlaveFixture.h"
#include "ui/slave/SlaveInfo.h"
#include "ui/spell/SpellTabsWindow.h"
#include "ui/spell/SpellWindow.h"
#include "ui/story/StoryDropWindow.h"
#include "ui/story/StorySweepWindow.h"
#include "ui/story/StoryWindow.h"
#include "ui/vip/VipBuys.h"
#include "ui/vip/VipTurn.h"
#include "ui/vip/VipWindow.h"
#include "ui/workshop/InlayPanel.h"
#include "ui/workshop/ResetPanel.h"
#include "ui/workshop/StrengthPanel.h"
#include "ui/workshop/WorkItemTip.h"
#include "ui/workshop/WorkshopScreen.h"
#include "ui/workshop/WorkshopWindow.h"

namespace {

using engine::testing::TestClock;

// One way a window (or its row) goes while its box is up or its request is out.
using Free = std::pair<const char*, std::function<void()>>;

// A window that leaves something behind it (a box, a request): how to open it and how it can go.
struct LateCase {
    // Names the row in the SCOPED_TRACE, joined with the name of the way it goes, so a failure
    // reads like "maze: reset the run, all windows closed".
    const char* what;
    // Must leave exactly the state in which a confirm box is up. The openers guard against a
    // missing window with an if or an early return instead of crashing: nothing is then pressed,
    // no box appears, and the first assertion in confirmEachLate reports the row.
    std::function<void()> open;
    // One full round of open, free and confirm is run per entry, so the opener has to work again
    // after clearScreen.
    std::vector<Free> frees;
};

// These hold the call inside a lambda, so nothing touches the scene when the constants are built
// at start-up; the close happens when a round calls it.
const Free kCloseAll{"all windows closed", [] { scene::SceneMgr::closeAllBaseWindows(); }};
// Goes through the guild's own list of windows instead of the scene manager's, so it is a separate
// path by which a guild window can be freed.
const Free kLeaveGuild{"the leave-guild close", [] { ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow(); }};
// For boxes raised from an item tip: the tip is what goes here, and closing the base windows would
// be the wrong test of it.
const Free kTipsClosed{"the tips closed", [] { scene::SceneMgr::closeAllTipInfo(); }};
// Used by the reply table but not by confirmEachLate: the box is a child of the running scene, so
// after a replacement box() would look in the new scene and find nothing to confirm.
const Free kSceneChange{"a scene change",
                        [] { engine::Director::getInstance()->replaceScene(engine::Scene::create()); }};

// The table runs over a logged-in session of the window's own bench.
template <class Bench>
class LateAnswers : public Bench {
protected:
    // Work that a window puts off to the next frame happens only when the test clock is run, so
    // the openers call this before they look for a window or for its requests.
    static void frames(int count) { TestClock::runFrames(count); }
    // Asked for anew at each use and not kept, because the scene-change round replaces the running
    // scene in the middle of a test.
    static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
    // Looks under the scene itself by tag, which is where a box has to hang to outlive the window
    // that raised it. Returns null when no box is up, since a dynamic_cast of null is null.
    static ui::TipBox* box() { return dynamic_cast<ui::TipBox*>(scene()->getChildByTag(ui::TipBox::kTag)); }
    template <class T>
    static T* find() {
        // Searches the current scene, so a window left in a replaced scene is not found. Returns
        // null when there is no T, which the openers check.
        return engine::testing::findByType<T>(scene());
    }
    // Everything the player still sees of the window, the box included, goes.
    void clearScreen() {
        // Windows and tips go first, then the boxes in a loop, since a box may have been raised on
        // top of another. A box left over would be picked up by box() in the next round and hide
        // an opener that raised none.
        scene::SceneMgr::closeAllBaseWindows();
        scene::SceneMgr::closeAllTipInfo();
        while (engine::Node* left = scene()->getChildByTag(ui::TipBox::kTag)) left->removeFromParent();
        // The guild keeps its own record of open windows, apart from the scene manager; it is
        // emptied too, so the next round starts without entries of this one.
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
        frames(1);
        // Takes in whatever the clean-up sent, so those requests are not counted in the next
        // round. The this-> is needed because deliver belongs to a base that depends on the
        // template parameter, where plain lookup does not search.
        this->deliver("");
    }
    // Opens each box, frees what opened it each way it can go, then confirms: nothing is sent.
    void confirmEachLate(const std::vector<LateCase>& cases) {
        // All rows run inside one test, hence one fixture and one session. What a row delivers
        // stays in force for the rows after it, so a row that depends on a wait, a count or an
        // item delivers it itself before opening.
        for (const LateCase& c : cases) {
            for (const auto& [how, free] : c.frees) {
                SCOPED_TRACE(std::string(c.what) + ", " + how);
                c.open();
                // A failed ASSERT returns from confirmEachLate, not just from this round, so the
                // remaining rows of the table are not run after it.
                ASSERT_NE(box(), nullptr);
                // Collects the requests made while opening. Without this they would still be
                // pending and would be mistaken for something the late confirm sent.
                this->deliver("");
                // From here on, any pointer the opener had to the window or row may dangle; the
                // round touches only the box.
                free();
                frames(1);
                this->deliver("");  // what the freeing itself asks for
                // Fetched again after the freeing instead of being kept from before it, so a box
                // that went with its window shows up as null and not as a stale pointer.
                ui::TipBox* late = box();
                ASSERT_NE(late, nullptr) << "the box outlives what opened it";
                // Presses confirm and not cancel, since confirm is the answer that would reach
                // back into the freed window and send its request.
                late->getConfirmButton()->activate(nullptr);
                frames(1);
                // deliver returns what the client has sent since the call before it, so with the
                // two earlier drains an empty list means the confirm itself sent nothing.
                EXPECT_EQ(this->deliver(""), std::vector<std::string>{}) << "nothing sent for a window that is gone";
                clearScreen();
            }
        }
    }
};

// The account starts outside any guild, with guild_id 0, so the guild rows have to call joinAs
// before they open a guild window.
class WindowLivenessTest : public LateAnswers<guildtest::GuildFixture> {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the character is in place
    // before the bench logs in.
    WindowLivenessTest() { characterJson = R"({"level": 30, "guild_id": 0, "gold": 600000, "diamonds": 5000})"; }

    // Follows the player's path to the drop button: the bounty tab, then the first title, then the
    // button in the content panel. The title has to be clicked first, as it chooses the quest that
    // the button would drop.
    void openQuestDrop() {
        deliver(R"({"message": "quests", "quests": [{"id": 7005, "progress": 0, "target": 1}]})");
        ui::quest::QuestWindow::open();
        frames(1);
        auto* log = first<ui::quest::QuestWindow>();
        // Returns from this helper only. The caller goes on, finds no box and fails there as well.
        ASSERT_NE(log, nullptr);
        log->getTabs()->setSelectTab(ui::quest::ContentPanel::kBountyTab);
        ui::quest::QuestTitleListPanel* list = log->getTitleList();
        list->onClick(list->getTableView()->visibleCellAt(0));
        log->getContent()->getDropButton()->activate(nullptr);
    }
    // Brings the bounty hall up with a single offer. The cooldowns go in before the window opens,
    // and the offer after the hall's own list request has been answered; the other way round, the
    // empty answer would arrive last and the hall would have no row to press.
    ui::quest::RewardQuestWindow* openHall() {
        deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 7, "count": 3, "limit": 5}, {"kind": 9, "count": 0}]})");
        ui::quest::RewardQuestWindow::open();
        frames(1);
        deliver("");  // the account's empty list first
        deliver(R"({"message": "bounties", "bounties": [{"id": 7005, "state": 2, "quality": 2}]})");
        return first<ui::quest::RewardQuestWindow>();
    }
    // The hall holds one offer, so the first visible cell is bounty 7005. The static_cast needs
    // that cell to be a RewardQuestCell; a null cell stays null and is caught by the callers'
    // check.
    ui::quest::RewardQuestCell* bountyRow() {
        ui::quest::RewardQuestWindow* hall = openHall();
        if (!hall) return nullptr;
        return static_cast<ui::quest::RewardQuestCell*>(hall->getOffers()->getTableView()->visibleCellAt(0));
    }
    // Shared by the two maze sweep rows. The maze record is dereferenced when the window opens, so
    // maze_info is delivered first, then a sweep with 600 seconds to go and no floors reported,
    // which leaves something to end early or to finish now.
    ui::maze::MazeSweepWindow* openMazeSweep() {
        deliver(R"({"message": "maze_info", "mazes": [{"value": 65535, "best": 40, "value8": 1}, {"value": 65535}]})");
        deliver(R"({"message": "maze_sweep", "value1": 2, "seconds": 600, "floors": []})");
        return ui::maze::MazeSweepWindow::open(*dal::gMaze->maze1, true);
    }
    // The same for a story: a sweep with 600 seconds left and no runs reported. Story 1 has to
    // exist in the templates, because the result of findStory is dereferenced unchecked.
    ui::story::StorySweepWindow* openStorySweep() {
        deliver(R"({"message": "story_sweep", "story": 1, "count": 2, "seconds": 600, "runs": []})");
        return ui::story::StorySweepWindow::open(*entities::gTemplate->findStory(1));
    }
    // A frame is run before the delivery so that requests the arena makes on its first frame are
    // answered too, and its buttons are pressed on a filled window. State such as the fight count
    // has to be delivered by the caller beforehand.
    ui::arena::ArenaWindow* openArena() {
        ui::arena::ArenaWindow* arena = ui::arena::ArenaWindow::open(false);
        frames(1);
        deliver("");
        return arena;
    }
    // The shop's goods have to arrive before its cells are used; the frame after the delivery lets
    // the window settle with them.
    ui::mysteryShop::MysteryShopWindow* openMysteryShop() {
        ui::mysteryShop::MysteryShopWindow* shop = ui::mysteryShop::MysteryShopWindow::open();
        deliver("");
        frames(1);
        return shop;
    }
    // The id has to be that of a known story, since the lookup is dereferenced. Limits, energy and
    // mercenaries are read from the session, so callers deliver them before this call.
    static ui::story::StoryDropWindow* openStage(std::uint16_t id) {
        ui::story::StoryDropWindow* stage = ui::story::StoryDropWindow::open(*entities::gTemplate->findStory(id));
        frames(1);
        return stage;
    }
    // With a contribution of 0 the player cannot pay for a guild skill, so the buy click on an
    // offer leads to the go-and-donate box. The order is membership, then the member's
    // contribution, then the skills, and only then the window.
    void openSpellDonate() {
        joinAs(1);
        deliver(R"({"message": "guild_members", "members": [{"uid": 1001, "nickname": "hero", "duty": 1,
                   "contribution": 0}]})");
        deliver(R"({"message": "guild_self_info", "spells": [9, 10, 3, 0, 0, 0]})");
        ui::guild::SpellWindow* window = ui::guild::SpellWindow::open();
        ASSERT_NE(window, nullptr);
        // Takes the fourth child of the offers and calls its click handler directly. The cast is
        // unchecked, so that child has to be a SpellGoodsItem.
        static_cast<ui::guild::SpellGoodsItem*>(window->getOffers()->getChildren().at(3))->onBuyClick(nullptr);
    }
};

TEST_F(WindowLivenessTest, ABoxAnsweredAfterItsWindowWentDoesNothing) {
    // Repeats the self-info message of openSpellDonate with the same skills. The window stays
    // open, but its list is rebuilt, so the row that raised the box is freed beneath it. It
    // captures this to deliver, so it lives in the test and not beside the other constants.
    const Free rebuiltBySelfInfo{"a self-info reply rebuilds the list",
                                 [this] { deliver(R"({"message": "guild_self_info", "spells": [9, 10, 3, 0, 0, 0]})"); }};
    // Closing all windows is among the ways for each row here; the two guild rows add the guild's
    // own close, and the skills row the rebuild.
    confirmEachLate({
        {"quest log: drop", [this] { openQuestDrop(); }, {kCloseAll}},
        {"bounty hall: drop",
         [this] {
             if (auto* row = bountyRow()) row->getDropButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"bounty hall: quick finish leads to VIP",
         [this] {
             if (auto* row = bountyRow()) row->getQuickButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"bounty hall: paid refresh",
         [this] {
             // The hall handles its menu in one method that is given the pressed button, so the
             // handler is called with the paid button instead of the button being activated.
             if (auto* hall = openHall()) hall->onMenuClick(hall->getPaidButton());
         },
         {kCloseAll}},
        {"cooldowns: a second build queue",
         [] {
             ui::cdlist::CDListWindow::open();
             if (auto* list = first<ui::cdlist::CDListWindow>()) list->getOpenButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"cooldowns: finish the research now",
         [this] {
             // Delivered before the window opens, so that the list has a running wait in its first
             // row: 9000 seconds, two and a half hours.
             deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 1, "seconds": 9000}]})");
             ui::cdlist::CDListWindow::open();
             if (auto* list = first<ui::cdlist::CDListWindow>()) list->getRow(0).speedUp->activate(nullptr);
         },
         {kCloseAll}},
        {"tax: finish the wait now",
         [this] {
             // The wait makes the speed-up button mean something, and count 2 of limit 5 keeps the
             // day's taxes from being used up.
             deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 3, "seconds": 9000, "count": 2, "limit": 5}]})");
             ui::impose::ImposeWindow::open();
             if (auto* impose = first<ui::impose::ImposeWindow>()) impose->getSpeedUpButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"guild skills: go and donate", [this] { openSpellDonate(); }, {rebuiltBySelfInfo, kLeaveGuild, kCloseAll}},
        {"maze: reset the run",
         [this] {
             // Puts a run in progress before the window opens: the maze's record first, then floor
             // 11 as the point reached, below the best of 30. A reset is then something to be
             // confirmed.
             deliver(R"({"message": "maze_info", "mazes": [{"value": 65535, "best": 30, "value8": 1}, {"value": 65535}]})");
             deliver(R"({"message": "maze_progress", "type": 1, "floor": 11})");
             if (auto* maze = ui::maze::MazeWindow::open()) maze->getResetBtn()->activate(nullptr);
         },
         {kCloseAll}},
        {"maze sweep: end it early",
         [this] {
             if (auto* sweep = openMazeSweep()) sweep->getEndBtn()->activate(nullptr);
         },
         {kCloseAll}},
        {"maze sweep: finish it now",
         [this] {
             if (auto* sweep = openMazeSweep()) sweep->getAccelerateBtn()->activate(nullptr);
         },
         {kCloseAll}},
        {"stage: buy a run",
         [this] {
             // The limit names stage 13, the same stage that is opened next; one run is already
             // used there, so the buy button leads to a question.
             deliver(R"({"message": "story_limits", "limits": [{"id": 13, "used": 1}]})");
             if (auto* stage = openStage(13)) stage->getBuyButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"stage: attack with one mercenary",
         [this] {
             // Attacking with a single mercenary is what raises the question, so the delivered
             // list holds just one. Energy is given as well, so the attack does not depend on what
             // an earlier row left.
             deliver(R"({"message": "energy", "energy": 100})");
             deliver(R"({"message": "mercenaries", "mercenaries": [{"grid": 0}]})");
             if (auto* stage = openStage(12)) stage->getAttackItem()->activate(nullptr);
         },
         {kCloseAll}},
        {"story sweep: end it early",
         [this] {
             if (auto* sweep = openStorySweep()) sweep->getEndBtn()->activate(nullptr);
         },
         {kCloseAll}},
        {"story sweep: finish it now",
         [this] {
             if (auto* sweep = openStorySweep()) sweep->getAccelerateBtn()->activate(nullptr);
         },
         {kCloseAll}},
        {"arena: buy challenges",
         [this] {
             // With no challenges left and one bought already, adding more is a purchase and asks
             // first.
             deliver(R"({"message": "arena_fight_count", "left": 0, "bought": 1})");
             if (auto* arena = openArena()) arena->getAddButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"arena: finish the wait now",
         [this] {
             deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 2, "seconds": 90}]})");
             if (auto* arena = openArena()) arena->getSpeedUpButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"VIP: open a card",
         [] {
             if (auto* vip = ui::vip::VipWindow::open()) vip->getBuys()->getOpenButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"VIP wheel: draw all",
         [this] {
             // Gives the account 36 lottery tokens and a wheel with no results yet, so all ten
             // prizes are still to be drawn when the button is pressed.
             deliver(R"({"message": "bag_update", "items": [{"tplid": 102, "grid": 5, "uid": 77, "count": 36}]})");
             deliver(R"({"message": "vip_lottery", "state": 0, "wheel": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "results": []})");
             if (auto* wheel = ui::vip::VipTurn::open()) wheel->getDrawAllButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"VIP wheel: leave after a draw",
         [this] {
             // Two of the ten prizes are drawn, so eight are still on the wheel. Here the box
             // comes from the attempt to close, so closeWindow itself is the step that opens the
             // case.
             deliver(R"({"message": "vip_lottery", "state": 2, "wheel": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "results": [1, 2]})");
             if (auto* wheel = ui::vip::VipTurn::open()) wheel->closeWindow(true);
         },
         {kCloseAll}},
        {"guild members: leave the guild",
         [this] {
             joinAs(3);
             ui::guild::GuildInfoWindow* home = ui::guild::GuildInfoWindow::open();
             if (!home) return;
             // Choosing the members tab makes it ask for its list; the delivery after it answers
             // that before the tab's leave button is used.
             home->selectTab(1);
             deliver("");
             ui::guild::GuildMember* tab = home->getMembersTab();
             tab->onMenuClick(tab->getButton(ui::guild::GuildMember::kLeave));
         },
         {kLeaveGuild, kCloseAll}},
        {"mystery shop: paid refresh",
         [this] {
             if (auto* shop = openMysteryShop()) shop->getRefreshButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"mystery shop: buy",
         [this] {
             // Buys from the second cell of the right-hand part, which is filled by the delivery
             // in openMysteryShop.
             if (auto* shop = openMysteryShop()) shop->getRightPart()->getCells().at(1)->getBuyButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"magic egg: smash without hammers",
         [this] {
             // The egg is open now and for another 3600 seconds, so the smash is held up by the
             // missing hammers and not by the time.
             deliver(R"({"message": "egg_info", "eggs": [[2001, 1], [2002, 0]], "open_in": 0, "end_in": 3600})");
             if (auto* egg = ui::magicalegg::MagicalEggWindow::open()) egg->getSmashButton(0)->activate(nullptr);
         },
         {kCloseAll}},
    });
}

// The counterpart for replies. Each round keeps the server from answering, sends the request from
// a window, frees the window and then delivers the answer by hand. The answer would normally
// update or open something, so the check is that no window is there afterwards.
TEST_F(WindowLivenessTest, AReplyAfterItsWindowWentDoesNothing) {
    struct Case {
        const char* request;
        int opcode;  // held until the window went
        // Opens the window and carries it as far as the request. If a guard skips a step, the
        // check that the request is out fails.
        std::function<void()> send;
        // Delivered by the round itself once the window is gone, since the server was told to send
        // nothing for the opcode.
        const char* answer;
        std::vector<Free> frees;
    };
    // Static because BuyWindow is given its address, and because a lambda without captures may use
    // a static local. It is built when the test body runs, after SetUp, since it looks up an item
    // template.
    static const entities::MarketGoodsInfo shard = [] {
        entities::MarketGoodsInfo goods;
        goods.item = entities::gTemplate->findItemTpl(2001);
        goods.buyLimit = 9;
        goods.price = 10;
        return goods;
    }();
    const Case cases[] = {
        {"another player's record", 301,
         [] {
             TestClock::advance(61);  // the record of the round before is stale
             // Asks for player 302, the uid in the answer below, so the late reply matches the
             // request. Each round's answer leaves that record behind; if it were still fresh, no
             // request would go out and the round would fail.
             ui::bag::player::PlayerWindow::open(302);
         },
         R"({"message": "player_detail", "uid": 302, "level": 45, "horoscopes": [[5, 2]]})",
         {kCloseAll, kLeaveGuild, kSceneChange}},
        {"a maze shop purchase", 1640,
         [this] {
             // The goods are paid from the bag, so 500 of item 100 are there before the shop
             // opens.
             deliver(R"({"message": "bag_update", "items": [{"tplid": 100, "grid": 6, "uid": 66, "count": 500}]})");
             ui::maze::ShopWindow* shop = ui::maze::ShopWindow::open(false);
             frames(1);
             // The click opens a separate buy dialog, and its confirm sends the purchase. Two
             // windows are therefore waiting on this reply, the shop and the dialog, and both have
             // to be gone.
             if (shop) shop->clickBuyItem(0);
             if (auto* dialog = first<ui::maze::MazeItemBuyWin>()) dialog->getConfirmButton()->activate(nullptr);
         },
         R"({"message": "maze_buy_result", "result": 0})", {kCloseAll, kSceneChange}},
        {"the activity list", 1800, [] { ui::story::StoryWindow::open(1); },
         R"({"message": "active_list", "server_time": 0})", {kCloseAll, kSceneChange}},
        {"a market purchase", 1400,
         [] {
             if (auto* dialog = ui::market::BuyWindow::open(&shard, 1)) dialog->getConfirmButton()->activate(nullptr);
         },
         R"({"message": "market_buy_result", "result": 0})", {kCloseAll, kSceneChange}},
    };
    for (const Case& c : cases) {
        for (const Free& free : c.frees) {
            SCOPED_TRACE(std::string(c.request) + ", " + free.first);
            // An empty packet list makes the server take the opcode and answer nothing. Otherwise
            // the next delivery would bring the reply while the window is still open.
            server.command(R"({"cmd": "on", "opcode": )" + std::to_string(c.opcode) + R"(, "packets": []})");
            c.send();
            frames(1);
            // Proves that a window is open before it is freed; without this, the check at the end
            // would also pass for a window that had failed to open.
            ASSERT_NE(first<ui::BaseWindow>(), nullptr);
            EXPECT_FALSE(deliver("").empty()) << "the request is out";
            free.second();
            frames(2);
            // Flushes what the freeing caused first, so that the answer arrives on its own.
            deliver("");
            deliver(c.answer);
            frames(1);
            // Looks for any base window, not just the one that asked, so a reply that opens a
            // different window is caught too.
            EXPECT_EQ(first<ui::BaseWindow>(), nullptr) << "nothing opens for a window that is gone";
            // After a scene change this clears the new scene, and the next round runs there.
            clearScreen();
        }
    }
}

// The same table over a bench with servants, for the capture, cage and servitude windows.
class CaptureLivenessTest : public LateAnswers<support::SlaveFixture> {
protected:
    // The targets come with the reply to the window's request, so the rows can be used only after
    // the delivery.
    ui::slave::CaptureWindow* openCapture() {
        ui::slave::CaptureWindow* opened = ui::slave::CaptureWindow::open();
        frames(1);
        deliver("");
        return opened;
    }
    // The uid says whose cage it is: 9 for a servant of the player, Own for the player's own cage
    // while in servitude.
    ui::slave::InteractiveWindow* openCage(unsigned uid) {
        ui::slave::InteractiveWindow* opened = ui::slave::InteractiveWindow::open(uid);
        frames(1);
        deliver("");
        return opened;
    }
    // Takes two rounds of frame and delivery, one for the window and one for the experience tab,
    // which asks for its own data once it is chosen.
    ui::slave::ExpPanle* openExperience() {
        ui::slave::InteractiveWindow* opened = openCage(9);
        if (!opened) return nullptr;
        opened->selectTab(1);
        frames(1);
        deliver("");
        return opened->getExpPanel();
    }
    // The servitude has to be delivered before the window opens, as the slave panel shown in the
    // cage is the player's view while enslaved.
    ui::slave::SlaveInfo* openServitude() {
        becomeSlave(3600, 0, 3, 0, 3);
        ui::slave::SlaveWindow* opened = openSlaveWindow();
        return opened ? opened->getCage()->getSlavePanel() : nullptr;
    }
};

TEST_F(CaptureLivenessTest, ABoxAnsweredAfterItsWindowWentDoesNothing) {
    confirmEachLate({
        {"capture: buy a catch from a row",
         [this] {
             // With no catches left, the row's catch button offers to buy one instead of starting
             // a fight.
             deliver(R"({"message": "slave_info", "identity": 2, "catches": 0, "bought": 3, "interactions": 3})");
             if (auto* opened = openCapture()) engine::testing::findAll<ui::slave::CaptureItem>(opened->getGrid()).at(0)->getCatchButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"capture: buy a catch",
         [this] {
             deliver(R"({"message": "slave_info", "identity": 2, "catches": 0, "bought": 3, "interactions": 3})");
             if (auto* opened = openCapture()) opened->getAddButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"capture: seize an owned target",
         [this] {
             openCapture();
             // No button is pressed: the box is raised by the server's reply that the target
             // belongs to someone else, here Hal with uid 8.
             deliver(R"({"message": "slave_catch", "uid": 22, "result": 4, "other_uid": 8, "other_name": "Hal",
                        "other_value": 33})");
         },
         {kCloseAll}},
        {"cage: release the servant",
         [this] {
             if (auto* opened = openCage(9)) opened->getInteractPanel()->getReleaseButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"cage: a VIP interaction",
         [this] {
             auto* opened = openCage(9);
             // The VIP level and its remaining time, 86400 seconds or one day, are delivered with
             // the cage already open; the button is pressed after both, so the interaction gets as
             // far as its question.
             deliver(R"({"message": "vip_level", "vip_level": 1})");
             deliver(R"({"message": "vip_info", "seconds": 86400})");
             if (opened) opened->getInteractPanel()->getInteractionButton(5)->activate(nullptr);
         },
         {kCloseAll}},
        {"cage: collect the experience",
         [this] {
             if (auto* panel = openExperience()) panel->getWorkButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"cage: release from the experience tab",
         [this] {
             if (auto* panel = openExperience()) panel->getReleaseButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"cages: open a locked cage",
         [this] {
             ui::slave::SlaveWindow* opened = openSlaveWindow();
             if (!opened) return;
             // The third cage is the locked one on this bench. The item is searched for below the
             // row, in the order findAll returns.
             engine::testing::findAll<ui::slave::CageItem>(opened->getCage()->getCageRow()).at(2)->getCageButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"servant: buy a resist",
         [this] {
             if (auto* panel = openServitude()) panel->getResistButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"servant: pay the ransom",
         [this] {
             if (auto* panel = openServitude()) panel->getRansomButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"servant's cage: buy a resist",
         [this] {
             becomeSlave(3600, 0, 3, 0, 3);
             if (auto* opened = openCage(Own)) opened->getInteractPanel()->getResistButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"servant's cage: pay the ransom",
         [this] {
             becomeSlave(3600);
             if (auto* opened = openCage(Own)) opened->getInteractPanel()->getRansomButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"servant: freed by the ransom",
         [this] {
             becomeSlave(3600);
             openSlaveWindow();
             // The box comes from the result message and not from a press. It tells of the freedom
             // the ransom bought, and confirming it after the window went must send nothing.
             result("slave_ransom", 0);
         },
         {kCloseAll}},
        {"servant's cage: freed by a resist",
         [this] {
             becomeSlave(3600);
             openCage(Own);
             // As with the ransom, but the result arrives while the player's own cage is open.
             result("slave_resist", 1);
         },
         {kCloseAll}},
        {"servant: the servitude runs out",
         [this] {
             // The clock is reset so that the two seconds of servitude count from a known time.
             // Waiting four seconds then runs past the end by two, and the open window raises the
             // box by itself.
             resetClock();
             becomeSlave(2);
             openSlaveWindow();
             wait(4);
         },
         {kCloseAll}},
    });
}

class GrowthLivenessTest : public LateAnswers<support::GrowthWindowFixture> {};

TEST_F(GrowthLivenessTest, ABoxAnsweredAfterItsWindowWentDoesNothing) {
    confirmEachLate({
        {"stars: merge the pool",
         [this] {
             // Stones have to be in the pool before the window opens, or there is nothing for the
             // merge button to ask about.
             deliver(support::stones({{1, 3}, {2, 2}, {3, 1}}));
             ui::horoscope::HoroscopeWindow::open();
             frames(1);
             if (auto* stars = find<ui::horoscope::HoroscopeWindow>())
                 stars->getButtonByTag(ui::horoscope::HoroscopeWindow::kMergeTag)->activate(nullptr);
         },
         {kCloseAll}},
        {"stars: divining at once leads to VIP",
         [this] {
             // With no VIP level and no time left, divining at once is refused with the offer of
             // VIP. Gold is given so that the refusal is not about money.
             deliver(R"({"message": "character", "vip_level": 0, "vip_seconds": 0})");
             // Two messages go in one delivery, joined by a comma, so the props and the gold are
             // both in place before the window opens.
             deliver(props(0) + ", " + gold(50000));
             ui::horoscope::HoroscopeWindow::open();
             frames(1);
             if (auto* stars = find<ui::horoscope::HoroscopeWindow>())
                 stars->getButtonByTag(ui::horoscope::HoroscopeWindow::kOneKeyTag)->activate(nullptr);
         },
         {kCloseAll}},
        {"star bag: merge the unlocked stars",
         [this] {
             deliver(R"({"message": "horoscope_bag", "stones": [{"position": 10, "tplid": 101, "level": 1},
                        {"position": 12, "tplid": 2, "level": 1}]})");
             ui::horoscope::StarFortuneWindow::open();
             frames(1);
             // The merge button belongs to the layer inside the window, so the search is for the
             // layer.
             if (auto* bag = find<ui::horoscope::StarFortuneLayer>()) bag->getMergeButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"star exchange: buy a star",
         [this] {
             // The score of 500 is delivered first, so that the offer can be paid for and asks
             // instead of being refused.
             deliver(R"({"message": "horoscope_props", "integral": 500})");
             ui::horoscope::ScoreExchangeWindow::open();
             frames(1);
             if (auto* offer = find<ui::horoscope::ExchangeItem>()) offer->getExchangeButton()->activate(nullptr);
         },
         {kCloseAll}},
    });
}

class HeroLivenessTest : public LateAnswers<support::HeroWindowTest> {
protected:
    // Level and wallet are set before the window opens, since they decide which buttons lead to a
    // question. The level differs by row: 30 for the reset, 50 for the second set, 55 for the
    // talents.
    ui::spell::SpellTabsWindow* openSkills(unsigned level) {
        setLevel(level);
        setWallet(0, 0, 1000, 0);
        ui::spell::SpellTabsWindow::open();
        frames(1);
        return find<ui::spell::SpellTabsWindow>();
    }
};

TEST_F(HeroLivenessTest, ABoxAnsweredAfterItsWindowWentDoesNothing) {
    confirmEachLate({
        {"skills: reset the points",
         [this] {
             if (auto* tabs = openSkills(30)) tabs->getSkillsPanel()->getResetButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"skills: open the second set",
         [this] {
             if (auto* tabs = openSkills(50)) tabs->getSkillsPanel()->getEnableButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"talents: reset the points",
         [this] {
             // Learned talents are needed for a reset to have something to give back; they go in
             // before the window opens.
             deliver(R"({"message": "natures", "points": 2, "learned": [1001, 11], "raisable": [1002, 21], "level": 1})");
             auto* tabs = openSkills(55);
             if (!tabs) return;
             // The talents are on the second tab, which has to be chosen before its panel is asked
             // for.
             tabs->selectTab(1);
             tabs->getTalentsPanel()->getResetButton()->activate(nullptr);
         },
         {kCloseAll}},
    });
}

// A warrior with stacks to sell and use, energy cards, a lottery token and a locked row.
class BagLivenessTest : public LateAnswers<bagtest::BagScreenTest> {
protected:
    // Energy starts at 150, close enough to the cap that the energy cards in the bag would pass
    // it, which is what raises the two energy boxes.
    std::string character() const override {
        return R"({"level": 30, "profession": 1, "gold": 20000, "diamonds": 500, "energy": 150})";
    }
    // The cases refer to these items by grid, so a changed grid has to be changed there as well.
    // Grids count from 20 here: grid 24 is cell 4. With 32 cells open, the open ones are 0 to 31.
    std::string startState() const override {
        return R"({"open_count": 32, "bag": [{"tplid": 1001, "grid": 20, "uid": 20},
            {"tplid": 2001, "grid": 21, "uid": 21, "count": 5}, {"tplid": 2302, "grid": 23, "uid": 23, "count": 4},
            {"tplid": 2101, "grid": 24, "uid": 24, "count": 1, "price": 5}, {"tplid": 2303, "grid": 27, "uid": 27, "count": 1},
            {"tplid": 102, "grid": 42, "uid": 42, "count": 9}]})";
    }
    // Dereferences the lookup unchecked, so the grid has to be one from startState. The reference
    // is into the bag itself and is good only as long as the item stays there.
    static const entities::ItemInfo& item(std::uint16_t grid) { return *dal::gBag->findItemByGrid(grid); }
    // The tip of the item at a grid, in a bubble as the bag shows it.
    static ui::bag::BagItemTip* tip(std::uint16_t grid) {
        // A bare node stands in for the bag's slot. It gets a size and a place in the scene
        // because the bubble is shown against it.
        engine::Node* anchor = engine::Node::create();
        anchor->setContentSize(engine::Size(60, 60));
        anchor->setPosition(480, 320);
        scene()->addChild(anchor);
        ui::bag::BagItemTip* shown = ui::bag::BagItemTip::create(item(grid), false, true, nullptr);
        // Shown through TipInfo, so that closing the tips finds and frees it. The pointer returned
        // below is good until then.
        ui::TipInfo::show(anchor, shown, true, true);
        frames(1);
        return shown;
    }
    // Taps a cell of the open bag.
    static void tapCell(unsigned index) {
        auto* bag = find<ui::bag::BagWindow>();
        if (!bag) return;
        ui::bag::ItemsPanel* panel = bag->getItemsPanel();
        // Integer division gives the page that holds the cell, and the false turns to it without
        // animation. The frame after it lets the page settle, since the tap goes to a position on
        // the screen.
        panel->turnToPage(static_cast<int>(index / ui::bag::ItemsPanel::CellsPerPage), false);
        frames(1);
        // A real touch at the slot's centre, not a call of its handler, so the cell has to be
        // visible on the current page.
        engine::testing::TouchInput::tap(bagtest::worldCentre(panel->findSlot(index)));
        frames(1);
    }
    static void openBag() {
        ui::bag::BagWindow::open(0);
        frames(1);
    }
};

TEST_F(BagLivenessTest, ABoxAnsweredAfterItsWindowWentDoesNothing) {
    confirmEachLate({
        {"sell part of a stack",
         [] {
             // Grid 21 holds a stack of five, so the window can sell a part of it.
             ui::bag::SellWindow::open(item(21));
             frames(1);
             if (auto* sell = find<ui::bag::SellWindow>()) sell->getConfirmButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"use energy cards past the cap",
         [] {
             ui::bag::UseWindow::open(item(23));
             frames(1);
             auto* use = find<ui::bag::UseWindow>();
             if (!use) return;
             // The wheel is set before the confirm, so that the amount used is large enough to
             // pass the energy cap.
             use->getWheel()->setPublicNodePos(2);
             use->getConfirmButton()->activate(nullptr);
         },
         {kCloseAll}},
        {"bag: unlock a row",
         [] {
             openBag();
             // Cells 0 to 31 are open, so 33 is in the first locked row and the tap offers to
             // unlock it.
             tapCell(33);
         },
         {kCloseAll}},
        {"bag: sell a single item",
         [] {
             openBag();
             // Puts the panel into selling, after which a tap on an item asks to sell it instead
             // of showing its tip. The frame lets the change take effect before the tap.
             if (auto* bag = find<ui::bag::BagWindow>()) bag->getItemsPanel()->getSellItem()->activate();
             frames(1);
             // Cell 4 is grid 24, which holds a single item with a price, so the question comes at
             // once without the window for choosing an amount.
             tapCell(4);
         },
         {kCloseAll}},
        {"item tip: the lottery token leads to VIP", [] { tip(42)->getUseButton()->activate(nullptr); }, {kTipsClosed}},
        {"item tip: an energy card past the cap", [] { tip(27)->getUseButton()->activate(nullptr); }, {kTipsClosed}},
        {"item tip: show the item", [] { tip(20)->getShowButton()->activate(nullptr); }, {kTipsClosed}},
    });
}

class WorkshopLivenessTest : public LateAnswers<workshoptest::WorkshopScreenTest> {
protected:
    // Matches the signature the tip's callback needs. The show button does not depend on it, so it
    // has nothing to do.
    static void noAction(std::uint64_t, std::uint32_t, std::uint8_t) {}
};

TEST_F(WorkshopLivenessTest, ABoxAnsweredAfterItsWindowWentDoesNothing) {
    using workshoptest::BLADE;
    using workshoptest::PLATE;
    confirmEachLate({
        {"strengthen: an unbound item binds",
         [this] {
             if (auto* shop = openOn(ui::workshop::WORKSHOP_TAB_STRENGTHEN)) {
                 // The item has to be on the panel before the button is pressed. BLADE is unbound,
                 // and strengthening would bind it, hence the question.
                 shop->getStrengthPanel()->setItem(BLADE);
                 shop->getStrengthPanel()->getStrengthButton()->activate(nullptr);
             }
         },
         {kCloseAll}},
        {"wash: the first lock costs diamonds",
         [this] {
             if (auto* shop = openOn(ui::workshop::WORKSHOP_TAB_RESET)) {
                 ui::workshop::ResetPanel* wash = shop->getResetPanel();
                 wash->setItem(PLATE);
                 // The lock handler is called with the first lock, none being set before it on
                 // this panel.
                 wash->onMenuHandler(wash->getLockItem(0));
             }
         },
         {kCloseAll}},
        {"inlay: open a closed hole",
         [this] {
             // The item needed to open a hole is put in the bag before the workshop opens.
             deliver(R"({"message": "bag_update", "items": [{"tplid": 2041101, "grid": 31, "uid": 73, "count": 1}]})");
             if (auto* shop = openOn(ui::workshop::WORKSHOP_TAB_INLAY)) {
                 ui::workshop::InlayPanel* inlay = shop->getInlayPanel();
                 inlay->setItem(BLADE);
                 // The third cell of BLADE is a closed hole; the handler takes the cell to know
                 // which one to open.
                 inlay->onClickHitHole(inlay->getCell(2));
             }
         },
         {kCloseAll}},
        {"item tip: show the item",
         [] {
             engine::Node* anchor = engine::Node::create();
             anchor->setContentSize(engine::Size(60, 60));
             scene()->addChild(anchor);
             // On this bench item() returns a pointer, so it is dereferenced here, unlike the
             // bag's reference. The callback is built from noAction.
             auto* tip = ui::workshop::WorkItemTip::create(*item(BLADE), false,
                                                           ui::workshop::WorkItemTip::ActionCallback(shared::bind(&noAction)));
             ui::TipInfo::show(anchor, tip, true, true);
             frames(1);
             tip->onMenuClick(tip->getShowButton());
         },
         {kTipsClosed}},
    });
}

// Friend 2002 on the list, one energy short of the cap.
class FriendsLivenessTest : public LateAnswers<support::ServiceSceneFixture> {
protected:
    std::string character() const override { return R"({"level": 30, "energy": 199})"; }
    std::string startState() const override {
        return R"({"friends": [{"uid": 2002, "nickname": "rival", "state": 1, "level": 9}]})";
    }
    // The friend has to be selected before showInfo, as the card is made for the current
    // selection. Returns null when the window did not open.
    static ui::friends::FriendInfoLayer* rivalsCard() {
        ui::friends::FriendWindow* window = ui::friends::FriendWindow::open(ui::friends::FRIEND_TAB_FRIENDS, 0);
        if (!window) return nullptr;
        ui::friends::ChatPanel* panel = window->getChatPanel();
        panel->setSelect(2002);
        panel->showInfo(true);
        return panel->getCard();
    }
};

TEST_F(FriendsLivenessTest, ABoxAnsweredAfterItsWindowWentDoesNothing) {
    confirmEachLate({
        {"friend card: delete",
         [] {
             if (auto* card = rivalsCard()) card->onDelete(nullptr);
         },
         {kCloseAll}},
        {"friend card: accept energy up to the cap",
         [this] {
             // The gift from friend 2002 is delivered before the card is shown. At 199 energy
             // there is room for only one more point, so accepting it raises the question.
             deliver(R"({"message": "energy_list", "gifts": [[2002, 0, 1, 0]]})");
             if (auto* card = rivalsCard()) card->onAcceptEnergy(nullptr);
         },
         {kCloseAll}},
    });
}

}  // namespace
