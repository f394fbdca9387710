/*
 * Exercises the guild warehouse window, which shows a bag panel beside a storehouse panel and
 * moves, sells and tidies items between and within them. The fixture supplies the level rows and
 * the starting items; tests then push server messages, tap cells and compare the opcode and
 * payload of what is sent. Bag cell 0 is grid 20 and storehouse cell 0 is grid 200, so a cell
 * index plus that base gives the grid in a request. Payload numbers are little-endian hex.
 */
#include "ui/guild/warehouse/WarehouseWindow.h"

#include <string>
#include <vector>

#include "dal/Bag.h"
#include "dal/Novice.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "ui/PageView.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagScreen.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/SellWindow.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/warehouse/BagItemsPanel.h"
#include "ui/guild/warehouse/ItemsPanel.h"
#include "ui/guild/warehouse/WorehouseTip.h"

namespace {

using ui::bag::ItemSlot;
using ui::guild::BagItemsPanel;
using ui::guild::ItemsPanel;
using ui::guild::WarehouseWindow;
using ui::guild::WorehouseTip;

// A warehouse of 20 at level 1 and of 70 (more than the storehouse grids) at level 2; the bag
// holds a priced sword, a staff no one buys, an inlaid helmet, a single box and a stack of five.
class WarehouseWindowTest : public guildtest::GuildFixture {
protected:
    std::string guildTable() const override {
        // The replaced row must match the base table's text exactly: if it is not found, replace
        // gets npos as its position and throws.
        std::string table = kTable;
        const std::string row = R"(<level id="501" level="1" type="5" need_building="101"/>)";
        table.replace(table.find(row), row.size(),
                      R"(<level id="501" level="1" type="5" need_building="101" param1="20"/>)"
                      R"(<level id="502" level="2" type="5" need_building="101" param1="70"/>)");
        return table;
    }
    std::string startState() const override {
        return R"({"open_count": )" + std::to_string(openCount) + R"(, "bag": [
            {"tplid": 1001, "grid": 20, "uid": 31, "price": 120},
            {"tplid": 1003, "grid": 21, "uid": 32},
            {"tplid": 1002, "grid": 22, "uid": 33, "gems": [2001, 0, 4294967295]},
            {"tplid": 2101, "grid": 24, "uid": 35, "count": 1, "price": 5},
            {"tplid": 2001, "grid": 25, "uid": 36, "count": 5, "price": 10},
            {"tplid": 2001, "grid": 200, "uid": 40, "count": 1},
            {"tplid": 2001, "grid": 201, "uid": 41, "count": 1},
            {"tplid": 2301, "grid": 203, "uid": 43, "count": 1}]})";
    }
    void SetUp() override {
        // 90 and 4 diamonds make 94, one short of the 95 that a bag row costs.
        characterJson = R"({"level": 30, "guild_id": 7, "profession": 1, "diamonds": 90, "bound_diamonds": 4})";
        guildtest::GuildFixture::SetUp();
        dal::gNovice->step = entities::FORCE_NOVICE_DONE;
    }
    WarehouseWindow* openWarehouse(int level = 1) {
        // The storehouse level is appended to the guild data as extra JSON, and it selects the
        // level row that gives the capacity.
        joinAs(1, "", R"(, "storehouse": )" + std::to_string(level));
        WarehouseWindow* window = WarehouseWindow::open();
        EXPECT_NE(window, nullptr);
        deliver("");
        return window;
    }
    static void tap(const engine::Node* node) {
        // Goes through real touch input at the node's centre, so the cell has to be on show where
        // the tap lands; the extra frame lets the result appear.
        engine::testing::TouchInput::tap(bagtest::worldCentre(node));
        engine::testing::TestClock::runFrames(1);
    }
    static WorehouseTip* tip() { return bagtest::findIn<WorehouseTip>(running()); }
    // The cast is unchecked and relies on kTag being carried by a TipBox alone.
    static ui::TipBox* box() { return static_cast<ui::TipBox*>(engine::testing::findByTag(running(), ui::TipBox::kTag, false)); }
    static void answerBox(bool confirm) {
        ui::TipBox* open = box();
        // ASSERT leaves this helper only, so a calling test carries on after a missing box.
        ASSERT_NE(open, nullptr);
        (confirm ? open->getConfirmButton() : open->getCancelButton())->activate(nullptr);
        engine::testing::TestClock::runFrames(1);
    }
    // Fills the storehouse grids of [first, last] with rubies.
    void fillStore(int first, int last) {
        // Uids are 1000 plus the grid, which keeps them apart from the starting items' uids of 31
        // to 43. Grids that are not listed keep their items, so a range can be filled around
        // occupied ones.
        std::string items;
        for (int grid = first; grid <= last; ++grid)
            items += std::string(items.empty() ? "" : ",") + R"({"tplid": 2001, "count": 1, "grid": )" +
                     std::to_string(grid) + R"(, "uid": )" + std::to_string(1000 + grid) + "}";
        deliver(R"({"message": "bag_update", "items": [)" + items + "]}");
    }

    // Bag cells 0 to 31 are open, which is grids 20 to 51; cell 32 is the first locked one.
    std::uint16_t openCount = 32;
};

TEST_F(WarehouseWindowTest, ACapacityOfTwentyShowsTwentyCellsAndLocksTheRest) {
    WarehouseWindow* window = openWarehouse();
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_GUILD_WAREHOUSE);
    EXPECT_EQ(window->getLevelDigits()->getText(), "1");
    ItemsPanel* store = window->getStorePanel();
    EXPECT_EQ(ItemsPanel::capacity(), 20u);
    for (unsigned i = 0; i < ItemsPanel::CellCount; ++i) {
        const ItemSlot* cell = store->findSlot(i);
        // An open cell is unlocked or has a grid; one past the capacity must be locked and have
        // grid 0, so cell 19 passes as open and cell 20 as locked.
        EXPECT_EQ(cell->locked == 0 || cell->grid != 0, i < 20) << i;
    }
    // Cell 3 is grid 203, where the card with uid 43 lies; grid 202 before it is empty.
    EXPECT_EQ(store->findSlot(3)->uid, 43u);
    EXPECT_EQ(store->findSlot(2)->itemTpl, nullptr);
    EXPECT_EQ(store->findSlot(ItemsPanel::CellCount), nullptr);
    EXPECT_EQ(window->getBagPanel()->findSlot(0)->uid, 31u);
    EXPECT_EQ(window->getBagPanel()->findSlot(32)->locked, 1);
    // Grid 219 is cell 19, the last open one at this capacity. The same message empties grid 203,
    // so both adding and clearing are seen in one redraw.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2001, "count": 1, "grid": 219, "uid": 59}], "clears": [203]})");
    EXPECT_EQ(store->findSlot(19)->uid, 59u) << "a bag update redraws the storehouse";
    EXPECT_EQ(store->findSlot(3)->itemTpl, nullptr);
}

TEST_F(WarehouseWindowTest, PuttingInTakesTheFirstFreeGridAndAFullStoreOnlyToasts) {
    WarehouseWindow* window = openWarehouse();
    // Bag cell 4 is grid 24, the single box.
    tap(window->getBagPanel()->findSlot(4));
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->getButton()->getLabel()->getText(), localized("guild_btn_txt_put"));
    // Grids 200 and 201 are taken, so 202 is the first free one although 203 is taken too. The
    // payload is the source grid 24 (1800) and then the target grid 202 (CA00).
    support::expectGoldenRequests(server, {{"the box into grid 202", [&] { tip()->getButton()->activate(nullptr); }, 54, "1800 CA00"}});
    EXPECT_EQ(tip(), nullptr) << "the button closes the bubble";
    // Together with the items in 200 and 201 this occupies 200 to 219, the whole capacity of 20.
    fillStore(202, 219);
    // Cleared so that the toasts read below come from the refused move alone.
    ui::TipText::clearShownRecord();
    // putIn takes a uid, not a cell: 31 is the sword.
    support::expectGoldenRequests(server, {{"full", [&] { window->getBagPanel()->putIn(31); }, support::NoRequest, ""}});
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.upgrade.warehouse.full")});
}

TEST_F(WarehouseWindowTest, TakingOutTakesTheFirstFreeBagGridAndAFullBagOnlyToasts) {
    WarehouseWindow* window = openWarehouse();
    tap(window->getStorePanel()->findSlot(3));
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->getButton()->getLabel()->getText(), localized("guild_btn_txt_move"));
    // Bag grids 20, 21, 22, 24 and 25 are taken, leaving 23 as the first gap. The payload is again
    // source and then target: 203 is CB00 and 23 is 1700.
    support::expectGoldenRequests(server, {{"the card into grid 23", [&] { tip()->getButton()->activate(nullptr); }, 54, "CB00 1700"}});
    std::string items;
    // Fills 20 to 51, the 32 open grids. Cells beyond them exist but are locked, and they must not
    // count as free space.
    for (int grid = 20; grid < 52; ++grid)
        items += std::string(items.empty() ? "" : ",") + R"({"tplid": 2001, "count": 1, "grid": )" + std::to_string(grid) + R"(, "uid": )" +
                 std::to_string(2000 + grid) + "}";
    deliver(R"({"message": "bag_update", "items": [)" + items + "]}");
    ui::TipText::clearShownRecord();
    support::expectGoldenRequests(server, {{"full", [&] { window->getStorePanel()->takeOut(40); }, support::NoRequest, ""}});
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("tip.full")});
}

// Mend: the level row's count and the open count are clamped to their own grids.
TEST_F(WarehouseWindowTest, CountsAboveTheirAreaStayInsideIt) {
    WarehouseWindow* window = openWarehouse(2);
    // The row allows 70, but the area starts at 200 and ends at 255, so 56 cells is the most it
    // can hold.
    EXPECT_EQ(ItemsPanel::capacity(), 56u) << "grids 200 to 255";
    EXPECT_EQ(window->getStorePanel()->findSlot(55)->locked, 0);
    EXPECT_EQ(window->getStorePanel()->findSlot(56)->locked, 1);
    fillStore(202, 202);
    // Grid 203 is skipped because the card already lies there; with the two starting items, 200 to
    // 255 is then full.
    fillStore(204, 255);
    ui::TipText::clearShownRecord();
    support::expectGoldenRequests(server, {{"the last grid, 255", [&] { window->getBagPanel()->putIn(31); }, support::NoRequest, ""}});
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.upgrade.warehouse.full")});
    // 200 is above the bag's limit, so openCount has to report kMaxOpen instead.
    deliver(R"({"message": "bag_open_count", "count": 200})");
    EXPECT_EQ(BagItemsPanel::openCount(), BagItemsPanel::kMaxOpen);
    std::string items;
    // Every grid of the clamped count is occupied, so finding a free one would mean that the
    // search ran past the cells.
    for (int grid = 20; grid < 20 + BagItemsPanel::kMaxOpen; ++grid)
        items += std::string(items.empty() ? "" : ",") + R"({"tplid": 2001, "count": 1, "grid": )" + std::to_string(grid) + R"(, "uid": )" +
                 std::to_string(3000 + grid) + "}";
    deliver(R"({"message": "bag_update", "items": [)" + items + "]}");
    ui::TipText::clearShownRecord();
    support::expectGoldenRequests(server, {{"no grid past the cells", [&] { window->getStorePanel()->takeOut(40); }, support::NoRequest, ""}});
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("tip.full")});
}

TEST_F(WarehouseWindowTest, ALockedBagRowOpensForNinetyFiveDiamonds) {
    const struct {
        int bound;
        // Both kinds of diamonds count towards the price: 90 + 4 = 94 is refused with a toast,
        // while 90 + 5 = 95 brings up the question.
        bool asks;
    } cases[] = {{4, false}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bound);
        deliver(R"({"message": "wallet", "diamonds": 90, "bound_diamonds": )" + std::to_string(c.bound) + "}");
        WarehouseWindow* window = openWarehouse();
        const shared::Retainer keep(window);
        ui::TipText::clearShownRecord();
        // Cell 32 has to be on the visible page before it can be tapped.
        window->getBagPanel()->turnToPage(2, false);
        tap(window->getBagPanel()->findSlot(32));
        EXPECT_EQ(box() != nullptr, c.asks);
        EXPECT_EQ(toasts(), c.asks ? std::vector<std::string>{} : std::vector<std::string>{localized("diamond_not_enough")});
        // The request goes out on confirming, not on the tap; 0100 is the number of rows, one.
        if (c.asks) support::expectGoldenRequests(server, {{"unlock one row", [&] { answerBox(true); }, 52, "0100"}});
        window->closeWindow(false);
        // Closing brings the guild window back, so it is removed and the list of windows emptied
        // before the next case opens the warehouse again.
        ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    }
    deliver(R"({"message": "bag_open_count", "count": 36})");
}

TEST_F(WarehouseWindowTest, TheOpenCountToastsAndRedraws) {
    WarehouseWindow* window = openWarehouse();
    ui::TipText::clearShownRecord();
    // From 32 to 36 is one row of four cells, so cell 35 is the last one newly opened.
    deliver(R"({"message": "bag_open_count", "count": 36})");
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("bag.unlock_row_success")});
    EXPECT_EQ(window->getBagPanel()->findSlot(35)->locked, 0);
}

TEST_F(WarehouseWindowTest, SellingSortsEachItem) {
    WarehouseWindow* window = openWarehouse();
    BagItemsPanel* bag = window->getBagPanel();
    // Selling is a mode of the bag panel: while it is on, a tap on a cell offers the item for sale
    // instead of showing the move bubble.
    bag->getSellItem()->activate();
    ASSERT_TRUE(bag->isSelling());
    ui::TipText::clearShownRecord();
    // Cell 1 is the staff, which has no price, and cell 2 the helmet, refused for its gems. The
    // two refusals have different texts, and the toasts must come in tap order.
    tap(bag->findSlot(1));
    tap(bag->findSlot(2));
    EXPECT_EQ(toasts(), (std::vector<std::string>{localized("bag.can_not_sell"), localized("bag.can_not_sell_imbedded")}));
    tap(bag->findSlot(5));
    EXPECT_NE(bagtest::findIn<ui::bag::SellWindow>(running()), nullptr) << "a stack of five";
    // Taken away by hand so that it does not stand over the next cell to be tapped.
    running()->removeChild(bagtest::findIn<ui::bag::SellWindow>(running()), true);
    tap(bag->findSlot(4));
    ASSERT_NE(box(), nullptr);
    // The payload is the uid in eight bytes, 35 being 23 in hex, and then the count of one in two
    // bytes. A single item is confirmed in a box and needs no sell window.
    support::expectGoldenRequests(server, {{"sell the box", [&] { answerBox(true); }, 55, "2300000000000000 0100"}});
}

// Mend: the sale sells the item the box named wherever it lies, and nothing once it is gone.
TEST_F(WarehouseWindowTest, TheSaleFollowsTheItemNotItsCell) {
    WarehouseWindow* window = openWarehouse();
    BagItemsPanel* bag = window->getBagPanel();
    bag->getSellItem()->activate();
    tap(bag->findSlot(0));
    ASSERT_NE(box(), nullptr);
    // While the box is open the sword (uid 31) moves from grid 20 to grid 30 and another item
    // takes its old place. The request must still name 1F, which is 31; reading the cell again
    // would have sold uid 39.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1001, "grid": 30, "uid": 31, "price": 120},
               {"tplid": 1003, "grid": 20, "uid": 39}]})");
    support::expectGoldenRequests(server, {{"the sword, moved", [&] { answerBox(true); }, 55, "1F00000000000000 0100"}});
    tap(bag->findSlot(4));
    ASSERT_NE(box(), nullptr);
    // Emptying grid 24 removes the box that the question was about, so confirming must send
    // nothing.
    deliver(R"({"message": "bag_update", "clears": [24]})");
    support::expectGoldenRequests(server, {{"the box, gone", [&] { answerBox(true); }, support::NoRequest, ""}});
}

TEST_F(WarehouseWindowTest, EachTidyGoesToItsOwnArea) {
    WarehouseWindow* window = openWarehouse();
    // The areas have separate opcodes, 56 and 1746, and both requests have no payload.
    support::expectGoldenRequests(server, {{"the bag", [&] { window->getBagPanel()->getTidyItem()->activate(); }, 56, ""},
                                           {"the storehouse", [&] { window->getStorePanel()->getTidyItem()->activate(); }, 1746, ""}});
    // The reply arrives later, so the server is run until it shows. Items at 200, 201 and 203
    // close up to 200, 201 and 202, which brings uid 43 from cell 3 to cell 2.
    ASSERT_TRUE(server.runUntil([&] { return window->getStorePanel()->findSlot(2)->uid == 43; })) << "packed from grid 200";
    EXPECT_EQ(window->getStorePanel()->findSlot(3)->itemTpl, nullptr);
}

TEST_F(WarehouseWindowTest, ClosingReturnsHomeAndTheCommonCloseReopensNothing) {
    WarehouseWindow* window = openWarehouse();
    // The window's own close leads back to the guild window.
    window->closeWindow(false);
    EXPECT_TRUE(open<WarehouseWindow>().empty());
    EXPECT_NE(first<ui::guild::GuildInfoWindow>(), nullptr);
    ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
    ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    WarehouseWindow::open();
    // Removal through GuildUtils closes the warehouse without that return, so neither window may
    // be left.
    ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
    ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    EXPECT_TRUE(open<WarehouseWindow>().empty());
    EXPECT_TRUE(open<ui::guild::GuildInfoWindow>().empty());
}

}  // namespace
