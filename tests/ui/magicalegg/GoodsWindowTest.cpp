/*
 * Checks the window that browses the goods of the egg event, either the pool of possible prizes or
 * the store of those won. Server messages fill the shared event data, the window builds its cells
 * from it in pages, and a further info message rebuilds it while it is on the scene. The last
 * tests go through the egg window, whose buttons close it and open a browser, and which comes back
 * when the browser is closed.
 */
#include "ui/magicalegg/GoodsWindow.h"

#include <string>
#include <vector>

#include "dal/MagicalEgg.h"
#include "engine/Label.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/magicalegg/GoodsItem.h"
#include "ui/magicalegg/MagicalEggWindow.h"

namespace {

using ui::magicalegg::GoodsItem;
using ui::magicalegg::GoodsWindow;
using ui::magicalegg::MagicalEggWindow;

class EggGoodsWindowTest : public support::CityWindowFixture {
protected:
    // An info reply with a pool of that many entries (items 2001 and 2002 by turns) and that store.
    void info(int poolSize, const std::string& gained = "[]") {
        std::string pool;
        // A size of 3 gives [2001, 1], [2002, 2], [2001, 3]: the counts differ, so entries with
        // the same item can be told apart.
        for (int i = 0; i < poolSize; ++i) pool += (i ? ", [" : "[") + std::to_string(2001 + i % 2) + ", " + std::to_string(i + 1) + "]";
        deliver(R"({"message": "egg_info", "end_in": 3600, "pool": [)" + pool + R"(], "gained": )" + gained + "}");
    }
    // Counts the cells page by page in the order of the container. A window without a page view
    // gives an empty list, not a page with 0 cells.
    static std::vector<std::size_t> cellsPerPage(GoodsWindow* window) {
        std::vector<std::size_t> cells;
        if (!window->getPageView()) return cells;
        for (engine::Node* page : window->getPageView()->getContainer()->getChildren())
            cells.push_back(engine::testing::findAll<GoodsItem>(page).size());
        return cells;
    }
    static MagicalEggWindow* openEgg() {
        MagicalEggWindow* egg = MagicalEggWindow::open();
        engine::testing::TestClock::runFrames(1);
        return egg;
    }
    // These search the scene itself, so a closed window gives null even if a test still holds its
    // pointer.
    MagicalEggWindow* eggOnScene() const { return engine::testing::findByType<MagicalEggWindow>(scene); }
    GoodsWindow* browserOnScene() const { return engine::testing::findByType<GoodsWindow>(scene); }
};

TEST_F(EggGoodsWindowTest, ThePoolFillsPagesOfNineAndTheBarFollowsThePage) {
    // Full pages come first and the rest goes on a last page: 20 entries make 9 + 9 + 2, while
    // exactly 9 make no empty second page.
    const struct {
        int pool;
        std::vector<std::size_t> pages;
    } cases[] = {{1, {1}}, {9, {9}}, {10, {9, 1}}, {20, {9, 9, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pool);
        info(c.pool);
        GoodsWindow* window = GoodsWindow::open(ui::magicalegg::GOODS_POOL);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(cellsPerPage(window), c.pages);
        ASSERT_NE(window->getPagebar(), nullptr);
        EXPECT_EQ(window->getPagebar()->getCurrentPage(), 0);
        // Page numbers start at 0, so the last is the count less one. The bar must follow a turn
        // made on the page view.
        window->getPageView()->turnToPage(window->getPageView()->getPageCount() - 1, false);
        EXPECT_EQ(window->getPagebar()->getCurrentPage(), window->getPageView()->getPageCount() - 1);
        // Takes the window off the scene, so that it does not react to the info message of the
        // next case.
        window->removeFromParent();
    }
}

TEST_F(EggGoodsWindowTest, TheStoreListsTheWonPrizesSummedWithTheirCounts) {
    info(3, "[[2001, 2]]");
    // 2001 is already in the store with 2, so the 3 won now make x5 in the same cell; 2002 is new
    // and gets a cell of its own.
    deliver(R"({"message": "egg_prize_result", "state": 2, "prizes": [[2001, 3], [2002, 1]]})");
    GoodsWindow* window = GoodsWindow::open(ui::magicalegg::GOODS_STORE);
    ASSERT_NE(window, nullptr);
    const auto cells = engine::testing::findAll<GoodsItem>(window);
    ASSERT_EQ(cells.size(), 2u) << "the store, not the pool of three";
    EXPECT_EQ(cells[0]->getNameLabel()->getText(), entities::TemplateLoader::getInstance()->findItemTpl(2001)->name);
    EXPECT_EQ(cells[0]->getCountLabel()->getText(), "x5");
    EXPECT_EQ(cells[1]->getCountLabel()->getText(), "x1");
}

TEST_F(EggGoodsWindowTest, AnEmptyStoreShowsNoPageAndUnknownItemsAreLeftOut) {
    // Item 77 has no template, so one of the two pool entries remains. The message carries no
    // gained list, which leaves the store empty.
    deliver(R"({"message": "egg_info", "end_in": 3600, "pool": [[77, 1], [2001, 4]]})");
    GoodsWindow* store = GoodsWindow::open(ui::magicalegg::GOODS_STORE);
    // The window itself still opens for an empty store; what it lacks is the page view, and
    // callers must allow for that null.
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getPageView(), nullptr);
    EXPECT_TRUE(engine::testing::findAll<GoodsItem>(store).empty());
    GoodsWindow* pool = GoodsWindow::open(ui::magicalegg::GOODS_POOL);
    EXPECT_EQ(cellsPerPage(pool), std::vector<std::size_t>{1});
}

TEST_F(EggGoodsWindowTest, AnInfoReplyRebuildsTheOpenBrowserOnly) {
    info(3);
    GoodsWindow* window = GoodsWindow::open(ui::magicalegg::GOODS_POOL);
    engine::testing::TestClock::runFrames(1);
    info(12);
    EXPECT_EQ(cellsPerPage(window), (std::vector<std::size_t>{9, 3}));
    // Holds the window past its removal, so that its cells can still be counted. A window that
    // still listened would show one cell after info(1).
    shared::Retainer kept(window);
    window->removeFromParent();
    info(1);
    EXPECT_EQ(cellsPerPage(window), (std::vector<std::size_t>{9, 3})) << "off the scene it no longer listens";
}

TEST_F(EggGoodsWindowTest, ACellsSlotOpensTheItemTip) {
    info(1);
    GoodsWindow* window = GoodsWindow::open(ui::magicalegg::GOODS_POOL);
    engine::testing::TestClock::runFrames(1);
    GoodsItem* cell = engine::testing::findByType<GoodsItem>(window);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getSlot()->tplid, 2001u);
    // The click goes to the icon inside the slot, and the tip is then a child of the scene, found
    // by its tag, not of the window.
    click(cell->getSlot()->icon);
    EXPECT_NE(scene->getChildByTag(ui::TipInfo::kTag), nullptr);
}

TEST_F(EggGoodsWindowTest, TheEggsBrowserButtonsLeaveForTheirBrowserAndClosingReturns) {
    info(4, "[[2002, 1]]");
    const struct {
        bool pool;
        ui::magicalegg::GoodsType type;
    } cases[] = {{true, ui::magicalegg::GOODS_POOL}, {false, ui::magicalegg::GOODS_STORE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MagicalEggWindow* egg = openEgg();
        ASSERT_NE(egg, nullptr);
        // The click closes the egg window, so `egg` is not used beyond this point and is looked up
        // on the scene again after the browser closes.
        if (c.pool) click(egg->getPoolButton());
        else click(egg->getStoreButton());
        EXPECT_EQ(eggOnScene(), nullptr) << "the egg closes";
        GoodsWindow* browser = browserOnScene();
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->getType(), c.type);
        click(browser->getCloseButton());
        EXPECT_EQ(browserOnScene(), nullptr);
        ASSERT_NE(eggOnScene(), nullptr) << "closing the browser reopens the egg";
        // Closes the reopened egg window and runs a frame, so that the next case does not find it
        // on the scene.
        eggOnScene()->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(EggGoodsWindowTest, BeforeTheOpeningTheBrowserButtonsSayEnded) {
    deliver(R"({"message": "egg_info", "open_in": 60, "end_in": 3600, "pool": [[2001, 1]]})");
    MagicalEggWindow* egg = openEgg();
    ASSERT_NE(egg, nullptr);
    // Drops the toasts so far, so that the two expected below come from the two clicks.
    toasts();
    click(egg->getPoolButton());
    click(egg->getStoreButton());
    EXPECT_EQ(toasts(), std::vector<std::string>(2, GameUtils::getLocalizedString("magicalegg.active.end")));
    EXPECT_EQ(browserOnScene(), nullptr);
    // The same window is still there: a refused click neither closes nor reopens it.
    EXPECT_EQ(eggOnScene(), egg);
}

}  // namespace
