/*
 * Exercises the activity screens from the paged list down to entering a stage, on a sheet of
 * stages the tests write themselves. SetUp puts that sheet in place, and group() then builds
 * activity groups straight from the loaded templates, so most tests open a tile, a detail window
 * or a popup without asking the server for a list. Control follows the player's path: a touched
 * tile opens the detail window, a touched row opens the stage popup, and its attack item sends the
 * entry request. Level and energy are delivered as server messages before the step that depends on
 * them, and windows are closed between rounds so that a search of the scene finds only the current
 * one.
 */
#include "ui/story/ActivePanel.h"

#include <sstream>
#include <string>
#include <vector>

#include "dal/Game.h"
#include "entities/GameInfo.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "entities/QuestTpl.h"
#include "entities/TemplateLoader.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/PageView.h"
#include "ui/story/ActiveDetailWindow.h"
#include "ui/story/ActiveDropWindow.h"
#include "ui/story/ActiveItem.h"
#include "ui/story/DetailItem.h"
#include "ui/story/StoryFixture.h"

namespace {

using ui::story::ActiveDetailWindow;
using ui::story::ActiveDropWindow;
using ui::story::ActiveItem;
using ui::story::ActivePanel;
using ui::story::DetailItem;

// Seven activity groups, the second hero-only, each stage open every day all day.
class ActivePanelTest : public support::StoryFixture {
protected:
    // Ids count up across the names: Gold rush takes 1 to 3 for modes 1 to 3, Hero trial takes
    // only 4, with mode 2, and Night watch starts at 5. The tests rely on these ids, so a name or
    // mode added in the middle shifts the ones after it. Cost is five times the mode, which makes
    // stage 3 cost 15.
    void SetUp() override {
        std::ostringstream table;
        table << "<actives>";
        const char* names[] = {"Gold rush", "Hero trial", "Night watch", "Iron gate", "Ember hall", "Frost way", "Last stand"};
        int id = 1;
        for (const char* name : names) {
            const bool heroOnly = std::string(name) == "Hero trial";
            for (int mode : heroOnly ? std::vector<int>{2} : std::vector<int>{1, 2, 3}) {
                table << R"(<active active_id=")" << id++ << R"(" name=")" << name << R"(" cost=")" << 5 * mode
                      << R"(" mode=")" << mode << R"(" bg="active_bg1" icon="icon)" << mode
                      << R"(" times="2" open_wday="1,2,3,4,5,6,7" open_hour="0,24"><drops><item tplid="2001" count="1" need_profession="7"/></drops></active>)";
            }
        }
        table << "</actives>";
        // The sheet is written before the base set-up runs, so that whatever reads the templates
        // from there on finds these stages.
        tables.write("tpl/actives.xml", table.str());
        StoryFixture::SetUp();
    }
    // Energy goes in as a server message and can change under an open window, as when the attack
    // test raises it from 14 to 15 with the popup on screen.
    void energy(int value) { deliver(R"({"message": "energy", "energy": )" + std::to_string(value) + "}"); }
    // A group of the stages with these ids, opening or closing in that many minutes.
    static entities::ActiveGroupInfo group(const std::vector<int>& ids, std::int64_t minutes, std::uint16_t runs = 2) {
        // A positive minute count means open and closing in that time, a negative one means still
        // to open. Stages are added in template order whatever the order of the ids, and an id
        // that is not in the sheet is skipped silently, so a wrong id shows up as an empty slot or
        // group.
        entities::ActiveGroupInfo made;
        for (const auto& tpl : entities::gTemplate->actives()) {
            for (int id : ids) {
                if (tpl->activeId != id) continue;
                entities::ActiveInfo stage{tpl.get(), 0, 0, runs};
                stage.setMinutes(minutes);
                made.name = tpl->name;
                made.AddToGroup(stage);
            }
        }
        return made;
    }
    // A touch on the node's centre.
    static engine::Point centreOf(engine::Node* node) {
        // The centre is taken in the node's own space and then converted to world space, the space
        // a touch is given in, so the node must already sit in its final place.
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
};

TEST_F(ActivePanelTest, TileStatusByLevelAndMinutes) {
    // The level is looked at first: at level 26 a group open for 300 minutes still shows the level
    // text. Up to and including 60 the time is given in minutes, and from 61 in whole hours, so 61
    // reads 1 h. Red marks a group that can't be entered yet, green an open one.
    const struct Case {
        int level;
        std::int64_t minutes;
        const char* text;
        bool red;
    } cases[] = {
        {26, 300, "Opens at level 27.", true},
        {27, -61, "Opens in 1 h", true},
        {27, -60, "Opens in 60 min", true},
        {27, 60, "Closes in 60 min", false},
        {27, 61, "Closes in 1 h", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.minutes));
        level(c.level);
        ActiveItem* tile = ActiveItem::createWithActiveInfo(group({1, 2, 3}, c.minutes));
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getNameLabel()->getText(), "Gold rush");
        EXPECT_EQ(tile->getStatusLabel()->getText(), c.text);
        EXPECT_EQ(tile->getStatusLabel()->getColor(), c.red ? (engine::Rgb{255, 0, 0}) : (engine::Rgb{0, 145, 0}));
    }
}

TEST_F(ActivePanelTest, TouchingATileGatesByLevelAndOpening) {
    // A refused touch leaves one toast and no window, an accepted one the reverse. The first row
    // is open by time and fails on level alone, the second passes on level and fails on time
    // alone.
    const struct Case {
        int level;
        std::int64_t minutes;
        std::vector<std::string> toasts;
        bool opens;
    } cases[] = {
        {26, 30, {"Opens at level 27."}, false},
        {27, -5, {"This activity is not open now."}, false},
        {27, 30, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        level(c.level);
        ActiveItem* tile = ActiveItem::createWithActiveInfo(group({4}, c.minutes));
        ASSERT_NE(tile, nullptr);
        // The tile joins the scene before centreOf is asked for its world position.
        scene->addChild(tile);
        engine::Touch touch(1, centreOf(tile->getBackground()));
        // The tile claims the touch even when it refuses to open, so the result is true in all
        // three rows.
        EXPECT_TRUE(tile->tryClick(&touch));
        EXPECT_EQ(toasts(), c.toasts);
        auto* detail = engine::testing::findByType<ActiveDetailWindow>(scene);
        EXPECT_EQ(detail != nullptr, c.opens);
        // The window and the tile are removed and a frame is run, so that the next round's search
        // can't find this round's window.
        if (detail) detail->closeWindow(false);
        tile->removeFromParent();
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(ActivePanelTest, SevenGroupsMakeTwoPagesOfTheGrid) {
    level(30);
    ActivePanel* panel = ActivePanel::create();
    scene->addChild(panel);
    // The page view exists only once the server's list has arrived, so the server is run until
    // then and the pages are not read earlier.
    ASSERT_TRUE(server.runUntil([panel] { return panel->getPageView() != nullptr; }));
    // Seven groups at six tiles a page give 6 and 1. The log line also counts groups: the sheet
    // holds 19 stages, 6 times 3 plus the single hero one.
    ASSERT_EQ(panel->getPages().size(), 2u);
    EXPECT_EQ(panel->getPages()[0]->getChildren().size(), 6u);
    EXPECT_EQ(panel->getPages()[1]->getChildren().size(), 1u);
    EXPECT_EQ(panel->getPageView()->getPageCount(), 2);
    EXPECT_TRUE(support::loggedStartingWith("active list: 7"));
    // The hero-only group's picture comes from its hero stage.
    bool heroOnly = false;
    for (auto* page : panel->getPages())
        for (engine::Node* child : page->getChildren()) {
            auto* tile = static_cast<ActiveItem*>(child);
            // The slots of a group go by mode, so a hero-only group has nothing in slot 0, the
            // normal one. A tile that took its picture from that slot alone would have none.
            if (tile->getGroup().name != "Hero trial") continue;
            heroOnly = true;
            EXPECT_EQ(tile->getGroup().modes[0].tpl, nullptr);
            EXPECT_NE(tile->getPicture(), nullptr);
        }
    // Without this flag the loop would pass even if the hero-only group had never reached a page.
    EXPECT_TRUE(heroOnly);
}

TEST_F(ActivePanelTest, AnEmptyListLeavesTheTabEmpty) {
    ActivePanel* panel = ActivePanel::create();
    scene->addChild(panel);
    // The empty list is handed over directly, and neither the page view nor the page bar is
    // created for it.
    panel->uiUpdate({});
    EXPECT_EQ(panel->getPageView(), nullptr);
    EXPECT_EQ(panel->getPagebar(), nullptr);
}

TEST_F(ActivePanelTest, DetailRowsRunHellHeroNormal) {
    level(30);
    // With 12 energy the rows costing 10 and 5 are payable and the one costing 15 is not, so only
    // the Hell row is red. The rows run against the mode order, the hardest first.
    energy(12);
    ActiveDetailWindow* detail = ActiveDetailWindow::open(group({1, 2, 3}, 30));
    ASSERT_NE(detail, nullptr);
    engine::testing::TestClock::runFrames(1);
    const std::vector<engine::Node*>& rows = detail->getRows()->getChildren();
    ASSERT_EQ(rows.size(), 3u);
    const struct Case {
        const char* title;
        const char* cost;
        bool red;
    } cases[] = {{"Gold rush (Hell)", "Energy: 15", true}, {"Gold rush (Hero)", "Energy: 10", false},
                 {"Gold rush (Normal)", "Energy: 5", false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].title);
        auto* row = static_cast<DetailItem*>(rows[i]);
        EXPECT_EQ(row->getTitleLabel()->getText(), cases[i].title);
        EXPECT_EQ(row->getCostLabel()->getText(), cases[i].cost);
        EXPECT_EQ(row->getCostLabel()->getColor(), cases[i].red ? (engine::Rgb{255, 0, 0}) : (engine::Rgb{0, 180, 0}));
        EXPECT_EQ(row->getRunsLabel()->getText(), "Runs left today: 2");
    }
    ActiveDetailWindow* hero = ActiveDetailWindow::open(group({4}, 30));
    ASSERT_NE(hero, nullptr);
    // Missing modes give no row at all, not an empty or disabled one.
    EXPECT_EQ(hero->getRows()->getChildren().size(), 1u) << "a hero-only group has one row";
}

TEST_F(ActivePanelTest, ARowOpensItsStagePopupWhileRunsAreLeft) {
    level(30);
    for (std::uint16_t runs : {0, 1}) {
        SCOPED_TRACE(runs);
        // The same stage is opened with 0 and with 1 run left, so the run count alone decides
        // between the toast and the popup.
        ActiveDetailWindow* detail = ActiveDetailWindow::open(group({1}, 30, runs));
        ASSERT_NE(detail, nullptr);
        engine::testing::TestClock::runFrames(1);
        // The touch is aimed at the row's centre in world space and passed straight to the
        // window's click handler, which has to find the row under it.
        engine::Touch touch(1, centreOf(detail->getRows()->getChildren().at(0)));
        detail->onWindowClick(&touch);
        auto* popup = engine::testing::findByType<ActiveDropWindow>(scene);
        EXPECT_EQ(popup != nullptr, runs > 0);
        EXPECT_EQ(toasts(), runs > 0 ? std::vector<std::string>{} : std::vector<std::string>{"No runs left today."});
        if (popup) {
            EXPECT_EQ(popup->getTitleLabel()->getText(), "Gold rush (Normal)");
            EXPECT_EQ(popup->getStage().tpl->activeId, 1);
            popup->closeWindow(false);
        }
        detail->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(ActivePanelTest, AttackNeedsTheEnergyThenEntersTheStage) {
    level(30);
    // Stage 3 has mode 3 and so sits in slot 2, at a cost of 15. Energy 14 is one short, and 15 is
    // exactly enough.
    ActiveDropWindow* popup = ActiveDropWindow::open(group({3}, 30).modes[2]);
    ASSERT_NE(popup, nullptr);
    engine::testing::TestClock::runFrames(1);
    energy(14);
    // Reading the sent opcodes also clears them, so this call drops what was sent during set-up
    // and the later check sees only what the click caused.
    sentOpcodes();
    click(popup->getAttackItem());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough energy."});
    EXPECT_TRUE(sentOpcodes().empty());
    energy(15);
    // The body is the stage id as two bytes with the low byte first, so stage 3 is 0300.
    support::expectGoldenRequests(server, {
        {"activity stage entry (u16 stage id)", [popup] { popup->getAttackItem()->activate(nullptr); }, 1803, "0300"},
    });
    // The game info appears only after the server's answer has been handled, so it is waited for
    // and not read right after the request.
    ASSERT_TRUE(server.runUntil([] { return dal::gGame->gameInfo != nullptr; }));
    EXPECT_EQ(dal::gGame->gameInfo->gameType, 2u) << "the server answers with the activity battle";
}

}  // namespace
