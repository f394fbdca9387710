/*
 * Tests the diamond shops for metal and soul: the price shown, the gain promised, and the way from
 * a click to the toast. The fixture starts a city from JSON, then pushes wallet and cooldown
 * messages that the open windows must follow. Cooldown kind 10 carries the metal purchases left
 * and kind 11 the soul ones, so one message both sets the price and confirms a purchase. Reading
 * toasts() or sentOpcodes() empties what was collected, which is why some calls drop the result.
 */
#include "ui/market/ResourceBuyWindow.h"

#include <string>
#include <vector>

#include "engine/Label.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/market/MetalWindow.h"
#include "ui/market/SoulWindow.h"

namespace {

using ui::market::MetalWindow;
using ui::market::ResourceBuyWindow;
using ui::market::SoulWindow;

// A council of level 3 and a barrack of level 2; gold purchases 3 of 5 left, soul 1 of 5.
class ResourceBuyWindowTest : public support::CityWindowFixture {
protected:
    std::string startState() const override {
        return R"({"buildings": [{"type": 0, "level": 3}, {"type": 1, "level": 2}],
                   "cooldowns": [{"kind": 10, "count": 3, "limit": 5}, {"kind": 11, "count": 1, "limit": 5}]})";
    }
    template <class W>
    W* open() {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; a null window is reported and still handed back.
        W* window = W::open();
        EXPECT_NE(window, nullptr);
        engine::testing::TestClock::runFrames(1);
        return window;
    }
    void diamonds(int real, int bound) {
        deliver(R"({"message": "wallet", "diamonds": )" + std::to_string(real) + R"(, "bound_diamonds": )" +
                std::to_string(bound) + "}");
    }
};

TEST_F(ResourceBuyWindowTest, ThePriceRisesTenAPurchaseUpTo200) {
    struct Case {
        // count is what is left of limit, and the price is 50 plus 10 for each purchase made: 19
        // of 20 left gives 60, 5 left gives 50 + 150 = 200, and 4 left would give 210 but is
        // capped. With none left the price reads 50 again and the sold-out panel replaces the
        // button.
        int count, limit;
        unsigned cost;
        bool soldOut;
    } cases[] = {{20, 20, 50, false}, {19, 20, 60, false}, {5, 20, 200, false}, {4, 20, 200, false}, {0, 20, 50, true}};
    MetalWindow* window = open<MetalWindow>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        cooldowns(R"({"kind": 10, "count": )" + std::to_string(c.count) + R"(, "limit": )" + std::to_string(c.limit) + "}");
        EXPECT_EQ(MetalWindow::getCost(), c.cost);
        EXPECT_EQ(window->getPriceLabel()->getText(), std::to_string(c.cost));
        EXPECT_EQ(window->getBuyButton()->isVisible(), !c.soldOut);
        EXPECT_EQ(window->getSoldOutPanel()->isVisible(), c.soldOut);
    }
}

TEST_F(ResourceBuyWindowTest, TheGainFollowsTheBuildingAndEachKindHasItsWindow) {
    MetalWindow* metal = open<MetalWindow>();
    EXPECT_EQ(metal->getGainLabel()->getText(), "21200");
    EXPECT_EQ(window(ui::WINDOW_METAL), metal);
    SoulWindow* soul = open<SoulWindow>();
    EXPECT_EQ(soul->getGainLabel()->getText(), "3000");
    // One of five soul purchases is left, so four are made: 50 + 4 * 10 = 90.
    EXPECT_EQ(SoulWindow::getCost(), 90u);
    EXPECT_EQ(window(ui::WINDOW_SOUL), soul);
}

// The same purchases left, in a city without buildings.
class ResourceBuyWithoutBuildingsTest : public ResourceBuyWindowTest {
protected:
    std::string startState() const override {
        return R"({"cooldowns": [{"kind": 10, "count": 3, "limit": 5}, {"kind": 11, "count": 1, "limit": 5}]})";
    }
};

TEST_F(ResourceBuyWithoutBuildingsTest, NothingIsGainedOrSent) {
    MetalWindow* metal = open<MetalWindow>();
    SoulWindow* soul = open<SoulWindow>();
    EXPECT_EQ(metal->getGainLabel()->getText(), "0");
    EXPECT_EQ(soul->getGainLabel()->getText(), "0");
    // 500 diamonds cover both prices, 70 and 90, so a shortage cannot be what holds the requests
    // back.
    diamonds(500, 0);
    sentOpcodes();
    click(metal->getBuyButton());
    click(soul->getBuyButton());
    EXPECT_TRUE(sentOpcodes().empty());
    EXPECT_TRUE(metal->getBuyButton()->isEnabled());
}

TEST_F(ResourceBuyWindowTest, BoundDiamondsDoNotPay) {
    MetalWindow* window = open<MetalWindow>();
    // Two of five metal purchases are made, so the price is 70: 69 is one short, and the 500 bound
    // ones must not fill the gap.
    diamonds(69, 500);
    sentOpcodes();
    click(window->getBuyButton());
    EXPECT_NE(engine::testing::findLabel(tipBox(), "Not enough diamonds. Recharge now?"), nullptr);
    EXPECT_TRUE(sentOpcodes().empty());
}

// Mend: the gain shows once the server counted the purchase, and not when it did not.
TEST_F(ResourceBuyWindowTest, TheGainIsToastedOnceThePurchaseIsCounted) {
    SoulWindow* window = open<SoulWindow>();
    diamonds(500, 0);
    // The scripted answer is empty, so the cooldown update that counts the purchase comes when the
    // test sends it.
    server.command(R"({"cmd": "on", "opcode": 1403, "packets": []})");
    click(window->getBuyButton());
    deliver("");
    EXPECT_FALSE(window->getBuyButton()->isEnabled());
    EXPECT_TRUE(toasts().empty()) << "nothing before the answer";
    cooldowns(R"({"kind": 10, "count": 2, "limit": 5})");
    cooldowns(R"({"kind": 3, "count": 1, "limit": 1})");
    EXPECT_FALSE(window->getBuyButton()->isEnabled()) << "another entry's update does not answer";
    EXPECT_TRUE(toasts().empty());
    cooldowns(R"({"kind": 3, "count": 1, "limit": 1}, {"kind": 11, "count": 0, "limit": 5})");
    EXPECT_EQ(toasts(), std::vector<std::string>{"Gained 3000 soul."});
    EXPECT_FALSE(window->getBuyButton()->isVisible()) << "the last purchase of the day";

    MetalWindow* metal = open<MetalWindow>();
    server.command(R"({"cmd": "on", "opcode": 1402, "packets": [{"message": "wallet", "diamonds": 500}]})");
    click(metal->getBuyButton());
    deliver("");
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(metal->getBuyButton()->isEnabled()) << "no cooldown update: the button waits";
    // Still 3 left, as before the click: the update frees the button but brings no toast, since
    // the count did not go down.
    cooldowns(R"({"kind": 10, "count": 3, "limit": 5})");
    EXPECT_TRUE(toasts().empty()) << "an update that does not count the purchase";
    EXPECT_TRUE(metal->getBuyButton()->isEnabled());
}

}  // namespace
