/*
 * Tests the view that makes a product from bag materials and gold. A test sets the onyx and gold
 * it needs, opens the product tab, places a product by tplid and reads the opening count, the
 * largest count and the button states. Later tests press make and check the request, the wait for
 * its answer and what a success shows or takes. A gemstone opens at the number that can be made,
 * equipment at one.
 */
#include "ui/workshop/ProductMaterialView.h"

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/workshop/MaterialItem.h"
#include "ui/workshop/ProductPanel.h"
#include "ui/workshop/WorkshopScreen.h"

namespace {

using namespace workshoptest;
using bagtest::bodyOf;
using bagtest::countOf;
using ui::workshop::ProductMaterialView;

constexpr std::uint32_t OnyxL2 = 2040022;  // 2 x onyx 2040021 and 300 gold each
constexpr std::uint32_t Axe = 1012;        // 2 holy stones, a ruby and 2000 gold

class ProductMaterialViewTest : public WorkshopScreenTest {
protected:
    ProductMaterialView* view() { return openOn(ui::workshop::WORKSHOP_TAB_PRODUCT)->getProductPanel()->getMaterialView(); }
    // Delivers two messages at once, joined by a comma. The onyx reuses uid 34, so it resets the
    // start's stack and does not add to it.
    void own(int onyx, std::uint32_t goldAmount) {
        deliver(R"({"message": "bag_update", "items": [{"tplid": 2040021, "grid": 24, "uid": 34, "count": )" +
                std::to_string(onyx) + R"(}]}, {"message": "wallet", "gold": )" + std::to_string(goldAmount) + "}");
    }
};

TEST_F(ProductMaterialViewTest, AGemstoneOpensAtWhatGoldAndMaterialsBothAllow) {
    own(16, 900);
    ProductMaterialView* make = view();
    make->setItem(OnyxL2);
    // 16 onyx at 2 each allow 8, while 900 gold at 300 each allows 3. The view opens at the
    // smaller, but the largest count goes by materials alone, so next stays enabled at 3.
    EXPECT_EQ(make->getLargestCount(), 8);
    EXPECT_EQ(make->getCount(), 3) << "900 gold makes three";
    EXPECT_EQ(make->getMaterial(0)->getCountLabel()->getText(), "16/2");
    EXPECT_EQ(make->getCostLabel()->getText(), "900");
    EXPECT_TRUE(make->getNextButton()->isEnabled());
    make->setItem(Axe);
    EXPECT_EQ(make->getCount(), 1) << "equipment opens at one";
    EXPECT_EQ(make->getLargestCount(), 4) << "four rubies";
    EXPECT_EQ(make->getMaterial(2)->getCountLabel()->getText(), "-/-");
}

TEST_F(ProductMaterialViewTest, NothingToMakeDisablesTheButton) {
    own(1, 900);
    ProductMaterialView* make = view();
    make->setItem(OnyxL2);
    // One onyx where two are needed gives 1 / 2 = 0, though the gold would allow three.
    EXPECT_EQ(make->getCount(), 0);
    EXPECT_FALSE(make->getMakeButton()->isEnabled());
    EXPECT_FALSE(make->getPrevButton()->isEnabled());
    EXPECT_FALSE(make->getNextButton()->isEnabled());
}

TEST_F(ProductMaterialViewTest, TooLittleGoldOrAFullBagAlertsAndSendsNothing) {
    own(4, 100);
    ProductMaterialView* make = view();
    make->setItem(OnyxL2);
    EXPECT_EQ(make->getCount(), 0) << "100 gold makes no onyx";
    make->setItem(Axe);
    // The axe opens at one although 100 gold is far below its 2000, so the press gets as far as
    // the gold alert.
    ASSERT_EQ(make->getCount(), 1);
    make->getMakeButton()->activate(nullptr);
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(engine::testing::findLabel(box(), "Not enough gold."), nullptr);
    answerBox(true);
    EXPECT_EQ(countOf(sent(), 963), 0);
}

TEST_F(ProductMaterialViewTest, AMakeIsSentOnceAndItsSuccessPlays) {
    own(4, 900);
    server.command(R"({"cmd": "on", "opcode": 963, "packets": []})");
    ProductMaterialView* make = view();
    make->setItem(OnyxL2);
    // The count opens at min(4 / 2, 900 / 300) = 2, already the largest, so this press must leave
    // it there.
    make->onMenuClick(make->getNextButton());
    ASSERT_EQ(make->getCount(), 2);
    make->onMenuClick(make->getMakeButton());
    make->onMenuClick(make->getMakeButton());
    // D6 20 1F 00 is 0x1F20D6, or 2040022, low byte first, followed by the count 2 in two bytes.
    EXPECT_EQ(bodyOf(sent(), 963), "D6201F000200");
    EXPECT_EQ(countOf(sent(), 963), 0) << "the second press waited";
    EXPECT_FALSE(make->getMakeButton()->isEnabled());
    deliver(R"({"message": "workshop_make"})");
    EXPECT_FALSE(make->isPending());
    EXPECT_EQ(bagtest::toasts(), std::vector<std::string>{"Made."});
    EXPECT_TRUE(make->getEffect()->isVisible());
}

TEST_F(ProductMaterialViewTest, TheServerMakesFromTheBagAndGold) {
    ProductMaterialView* make = view();
    make->setItem(OnyxL2);
    ASSERT_EQ(make->getCount(), 1) << "two onyx of the start";
    make->onMenuClick(make->getMakeButton());
    EXPECT_EQ(bodyOf(sent(), 963), "D6201F000100");
    awaitReply([] { return dal::gBag->getBagItemCountByTplId(OnyxL2) == 1; });
    EXPECT_EQ(dal::gBag->getBagItemCountByTplId(2040021), 0u);
    EXPECT_EQ(dal::gCharacter->wallet.gold, 500000u - 300u);
}

}  // namespace
