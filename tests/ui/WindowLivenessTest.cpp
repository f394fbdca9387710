// A window (or a row of it) that opens a message box or sends a request may be gone before the box
// is answered or the reply comes: freed by a reply that rebuilds it, by closing all windows, by a
// scene change or by the leave-guild close. The late answer then does nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "scene/SceneMgr.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/Tabs.h"
#include "ui/TipBox.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/SpellWindow.h"
#include "ui/guild/spell/SpellGoodsItem.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/quest/ContentPanel.h"
#include "ui/quest/QuestTitleListPanel.h"
#include "ui/quest/QuestWindow.h"
#include "ui/quest/RewardQuestCell.h"
#include "ui/quest/RewardQuestListPanel.h"
#include "ui/quest/RewardQuestWindow.h"

namespace {

using engine::testing::TestClock;

class WindowLivenessTest : public guildtest::GuildFixture {
protected:
    WindowLivenessTest() { characterJson = R"({"level": 30, "guild_id": 0, "gold": 600000, "diamonds": 5000})"; }
    static void frames(int count) { TestClock::runFrames(count); }
    // Everything the player still sees of the window, the box included, goes.
    void clearScreen() {
        scene::SceneMgr::closeAllBaseWindows();
        while (engine::Node* box = running()->getChildByTag(ui::TipBox::kTag)) box->removeFromParent();
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
        frames(1);
        deliver("");
    }
    static ui::TipBox* box() { return dynamic_cast<ui::TipBox*>(running()->getChildByTag(ui::TipBox::kTag)); }

    void openQuestDrop() {
        deliver(R"({"message": "quests", "quests": [{"id": 7005, "progress": 0, "target": 1}]})");
        ui::quest::QuestWindow::open();
        frames(1);
        auto* log = first<ui::quest::QuestWindow>();
        ASSERT_NE(log, nullptr);
        log->getTabs()->setSelectTab(ui::quest::ContentPanel::kBountyTab);
        ui::quest::QuestTitleListPanel* list = log->getTitleList();
        list->onClick(list->getTableView()->visibleCellAt(0));
        log->getContent()->getDropButton()->activate(nullptr);
    }
    ui::quest::RewardQuestWindow* openHall() {
        deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 7, "count": 3, "limit": 5}, {"kind": 9, "count": 0}]})");
        ui::quest::RewardQuestWindow::open();
        frames(1);
        deliver("");  // the account's empty list first
        deliver(R"({"message": "bounties", "bounties": [{"id": 7005, "state": 2, "quality": 2}]})");
        return first<ui::quest::RewardQuestWindow>();
    }
    ui::quest::RewardQuestCell* bountyRow() {
        ui::quest::RewardQuestWindow* hall = openHall();
        if (!hall) return nullptr;
        return static_cast<ui::quest::RewardQuestCell*>(hall->getOffers()->getTableView()->visibleCellAt(0));
    }
    void openSpellDonate() {
        joinAs(1);
        deliver(R"({"message": "guild_members", "members": [{"uid": 1001, "nickname": "hero", "duty": 1,
                   "contribution": 0}]})");
        deliver(R"({"message": "guild_self_info", "spells": [9, 10, 3, 0, 0, 0]})");
        ui::guild::SpellWindow* window = ui::guild::SpellWindow::open();
        ASSERT_NE(window, nullptr);
        static_cast<ui::guild::SpellGoodsItem*>(window->getOffers()->getChildren().at(3))->onBuyClick(nullptr);
    }
};

TEST_F(WindowLivenessTest, ABoxAnsweredAfterItsWindowWentDoesNothing) {
    const std::function<void()> closeAll = [] { scene::SceneMgr::closeAllBaseWindows(); };
    const std::function<void()> leaveGuild = [] { ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow(); };
    struct Case {
        const char* box;
        std::function<void()> open;
        std::vector<std::pair<const char*, std::function<void()>>> frees;
    };
    const Case cases[] = {
        {"quest log: drop", [this] { openQuestDrop(); }, {{"all windows closed", closeAll}}},
        {"bounty hall: drop",
         [this] {
             if (auto* row = bountyRow()) row->getDropButton()->activate(nullptr);
         },
         {{"all windows closed", closeAll}}},
        {"bounty hall: quick finish leads to VIP",
         [this] {
             if (auto* row = bountyRow()) row->getQuickButton()->activate(nullptr);
         },
         {{"all windows closed", closeAll}}},
        {"bounty hall: paid refresh",
         [this] {
             if (auto* hall = openHall()) hall->onMenuClick(hall->getPaidButton());
         },
         {{"all windows closed", closeAll}}},
        {"cooldowns: a second build queue",
         [] {
             ui::cdlist::CDListWindow::open();
             if (auto* list = first<ui::cdlist::CDListWindow>()) list->getOpenButton()->activate(nullptr);
         },
         {{"all windows closed", closeAll}}},
        {"cooldowns: finish the research now",
         [this] {
             deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 1, "seconds": 9000}]})");
             ui::cdlist::CDListWindow::open();
             if (auto* list = first<ui::cdlist::CDListWindow>()) list->getRow(0).speedUp->activate(nullptr);
         },
         {{"all windows closed", closeAll}}},
        {"tax: finish the wait now",
         [this] {
             deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 3, "seconds": 9000, "count": 2, "limit": 5}]})");
             ui::impose::ImposeWindow::open();
             if (auto* impose = first<ui::impose::ImposeWindow>()) impose->getSpeedUpButton()->activate(nullptr);
         },
         {{"all windows closed", closeAll}}},
        {"guild skills: go and donate",
         [this] { openSpellDonate(); },
         {{"a self-info reply rebuilds the list",
           [this] { deliver(R"({"message": "guild_self_info", "spells": [9, 10, 3, 0, 0, 0]})"); }},
          {"the leave-guild close", leaveGuild},
          {"all windows closed", closeAll}}},
    };
    for (const Case& c : cases) {
        for (const auto& [how, free] : c.frees) {
            SCOPED_TRACE(std::string(c.box) + ", " + how);
            c.open();
            ASSERT_NE(box(), nullptr);
            deliver("");
            free();
            frames(1);
            ui::TipBox* late = box();
            ASSERT_NE(late, nullptr) << "the box outlives what opened it";
            late->getConfirmButton()->activate(nullptr);
            frames(1);
            EXPECT_TRUE(deliver("").empty()) << "nothing sent for a window that is gone";
            clearScreen();
        }
    }
}

TEST_F(WindowLivenessTest, AReplyAfterItsWindowWentDoesNothing) {
    server.command(R"({"cmd": "on", "opcode": 301, "packets": []})");
    struct Case {
        const char* how;
        void (*free)();
    };
    const Case cases[] = {
        {"all windows closed", [] { scene::SceneMgr::closeAllBaseWindows(); }},
        {"the leave-guild close", [] { ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow(); }},
        {"a scene change", [] { engine::Director::getInstance()->replaceScene(engine::Scene::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ui::bag::player::PlayerWindow::open(302);
        frames(1);
        ASSERT_NE(first<ui::bag::player::PlayerWindow>(), nullptr);
        c.free();
        frames(2);
        deliver(R"({"message": "player_detail", "uid": 302, "level": 45, "horoscopes": [[5, 2]]})");
        EXPECT_EQ(first<ui::bag::player::PlayerWindow>(), nullptr);
        clearScreen();
    }
}

}  // namespace
