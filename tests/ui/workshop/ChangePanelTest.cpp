/*
 * Tests the workshop panel that turns a stack of gemstones into another kind of the same level for
 * diamonds. A test places a stack by its uid, reads the offers, the chosen target and the cost
 * back from the panel, then presses change. The fixture's sent() gives the requests made since its
 * last call and deliver() feeds in server messages, so a test can hold an answer back and see what
 * the panel does meanwhile.
 */
#include "ui/workshop/ChangePanel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "support/TableSet.h"
#include "ui/workshop/ChangeItem.h"
#include "ui/workshop/WorkshopScreen.h"

namespace {

using namespace workshoptest;
using bagtest::bodyOf;
using bagtest::countOf;
using ui::workshop::ChangePanel;

class ChangePanelTest : public WorkshopScreenTest {
protected:
    ChangePanel* panel() { return openOn(ui::workshop::WORKSHOP_TAB_CHANGE)->getChangePanel(); }
    // Reads the cells in index order and keeps the zeros, so a comparison checks an offer's
    // position as well as its id.
    static std::vector<std::uint32_t> offers(ChangePanel* change) {
        std::vector<std::uint32_t> found;
        for (unsigned i = 0; i < ChangePanel::CellCount; ++i) found.push_back(change->getCell(i)->getOfferedTplid());
        return found;
    }
};

TEST_F(ChangePanelTest, AStackCostsItsLevelsPriceTimesItsCount) {
    ChangePanel* change = panel();
    change->setItem(RUBY3);
    EXPECT_EQ(change->getCost(), 5u * 40u) << "five of level 3";
    EXPECT_EQ(change->getCostLabel()->getText(), "200");
    EXPECT_EQ(offers(change), (std::vector<std::uint32_t>{2040023, 2040033, 2040043, 2040053, 2040063, 2040073, 2040083}));
    EXPECT_EQ(change->getTarget(), 2040023u) << "the first offer is chosen";
    EXPECT_TRUE(change->getChangeButton()->isEnabled());
}

TEST_F(ChangePanelTest, MissingKindsLeaveTheirCellsEmptyInOrder) {
    ChangePanel* change = panel();
    change->setItem(RUBY);
    EXPECT_EQ(offers(change), (std::vector<std::uint32_t>{2040021, 2040031, 2040041, 2040051, 2002, 2040071, 2040081}));
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2040911, "grid": 29, "uid": 71, "count": 1}]})");
    change->setItem(71);
    EXPECT_EQ(offers(change), std::vector<std::uint32_t>(7, 0)) << "no level 4 of other kinds";
    EXPECT_EQ(change->getTarget(), 0u);
    EXPECT_FALSE(change->getFrame()->isVisible());
    EXPECT_FALSE(change->getChangeButton()->isEnabled());
    // Goes straight to the handler, past the disabled button, so the refusal has to come from the
    // panel itself.
    change->onMenuHandler(nullptr);
    EXPECT_EQ(countOf(sent(), 965), 0) << "no target 0";
}

// The sample items and a gemstone of a ninth kind.
class OddGemTest : public ChangePanelTest {
protected:
    // The table is written before the base SetUp so that the extra item is in it when the base
    // fixture starts. If the closing tag were not found, rfind would give npos and insert would
    // throw std::out_of_range.
    void SetUp() override {
        std::ifstream file(support::sampleDir() + "tpl/item.xml");
        std::stringstream text;
        text << file.rdbuf();
        std::string items = text.str();
        items.insert(items.rfind("</items>"), R"(<item tplid="2049991" name="Odd gem" icon="b" description="" quality="2"
            recycle_price="1"><prop prop_type="1" max_stack="99" param1="9" param2="1" param3="1"/></item>)");
        tables.write("tpl/item.xml", items);
        ChangePanelTest::SetUp();
    }
    std::string startState() const override {
        return R"({"bag": [{"tplid": 2049991, "grid": 20, "uid": 80, "count": 2}, {"tplid": 2001, "grid": 21, "uid": 35, "count": 1}]})";
    }
};

TEST_F(OddGemTest, AKindOutsideTheEightOffersNothing) {
    ChangePanel* change = panel();
    change->setItem(80);
    EXPECT_EQ(offers(change), std::vector<std::uint32_t>(7, 0));
    EXPECT_FALSE(change->getChangeButton()->isEnabled());
    change->setItem(35);
    EXPECT_EQ(offers(change)[0], 2040021u) << "a ruby still offers the seven others";
}

TEST_F(ChangePanelTest, TappingAnOfferChoosesItAndTheChangeIsSentOnce) {
    // The server answers 965 with no packets, so the change stays open until the message delivered
    // below.
    server.command(R"({"cmd": "on", "opcode": 965, "packets": []})");
    ChangePanel* change = panel();
    change->setItem(RUBY3);
    tap(change->getCell(2));
    EXPECT_EQ(change->getTarget(), 2040043u);
    change->getChangeButton()->activate(nullptr);
    change->getChangeButton()->activate(nullptr);
    const auto requests = sent();
    EXPECT_EQ(countOf(requests, 965), 1);
    // The stack's uid in eight bytes and the target's tplid in four, low byte first: 24 hex is 36,
    // and EB 20 1F 00 is 0x1F20EB, or 2040043, the offer tapped.
    EXPECT_EQ(bodyOf(requests, 965), "2400000000000000EB201F00");
    deliver(R"({"message": "workshop_change_gem"})");
    EXPECT_EQ(change->getGemId(), 0u) << "a success empties the panel";
}

TEST_F(ChangePanelTest, TheServerTurnsTheStackForItsDiamonds) {
    ChangePanel* change = panel();
    change->setItem(RUBY3);
    change->getChangeButton()->activate(nullptr);
    // The stack keeps its uid and changes its template; with no offer tapped, the target is the
    // first one.
    awaitReply([] { return item(RUBY3)->tpl->tplid == 2040023; });
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 100u);
    EXPECT_EQ(dal::gCharacter->wallet.boundDiamonds, 50u);
}

TEST_F(ChangePanelTest, TooFewDiamondsDisableTheButton) {
    // The two kinds of diamonds count together: 100 + 99 = 199, one short of the 200 that five
    // gemstones at 40 cost.
    deliver(R"({"message": "wallet", "diamonds": 100, "bound_diamonds": 99})");
    ChangePanel* change = panel();
    change->setItem(RUBY3);
    EXPECT_FALSE(change->getChangeButton()->isEnabled());
    change->onMenuHandler(nullptr);
    EXPECT_EQ(countOf(sent(), 965), 0);
}

}  // namespace
