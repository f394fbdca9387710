/*
 * Drives the charge window with a simulated store on the Java side: a product list becomes cards,
 * and a tap on a card asks the store for a payment. The list comes in on another thread and is
 * posted to the main thread, which turns it into cards on the next frame. Payments are read back
 * from the recorded Java calls, and a failed one from the recorded message boxes. The payment
 * instance is destroyed after each test, so products don't carry over.
 */
#include "ui/charge/ChargeWindow.h"

#include <string>
#include <thread>
#include <vector>

#include "AppJavaClass.h"
#include "MainThreadCalls.h"
#include "SDKGAB.h"
#include "engine/CharMapLabel.h"
#include "engine/MessageBox.h"
#include "testing/JavaHandlers.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/LayoutBox.h"
#include "ui/charge/ChargeItem.h"

namespace {

using ui::charge::ChargeItem;
using ui::charge::ChargeWindow;

constexpr const char* kPay = "sdk_gab_switchToChargeView";
// Two ints, two strings and an int, returning nothing. Handlers and recorded calls are matched on
// name and signature together, so both uses must share this text.
constexpr const char* kPaySignature = "(IILjava/lang/String;Ljava/lang/String;I)V";

class ChargeWindowTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        CityWindowFixture::SetUp();
        MainThreadCalls::install();
        // The boxes are recorded globally, and one left by an earlier test would be counted here.
        engine::clearShownMessageBoxes();
    }
    void TearDown() override {
        MainThreadCalls::uninstall();
        destroyPaymentInstance();
        CityWindowFixture::TearDown();
    }
    // Gives the store its payment method. A test that leaves this call out has a store that can't
    // pay.
    static void storeAnswers() {
        engine::testing::registerJavaHandler(kAppJavaClass, kPay, kPaySignature, [](auto&) { return engine::JavaValue(true); });
    }
    // The store's list arrives on a thread of its own, as the Java side's would.
    static void productsFromTheStore(const std::string& list) {
        std::thread java([list] {
            // The list is captured by value because the posted call runs later, after this lambda
            // may have ended.
            MainThreadCalls::post([list] { static_cast<SDKGAB*>(paymentInstance())->OnupdateProductsList(list.c_str()); });
        });
        // Joining first makes sure the call has been posted before the frame that is to run it.
        java.join();
        engine::testing::TestClock::runFrames(1);
    }
    static std::vector<ChargeItem*> cards(ChargeWindow* window) {
        // There is no card container until products have arrived, so null means no cards.
        return window->getCards() ? engine::testing::findAll<ChargeItem>(static_cast<engine::Node*>(window->getCards()))
                                  : std::vector<ChargeItem*>{};
    }
    // The payments asked of the store: (area, uid, user, code, value) each.
    static std::vector<std::string> payments() {
        std::vector<std::string> lines;
        for (const auto& call : engine::testing::javaCalls()) {
            if (call.method != kPay || call.signature != kPaySignature) continue;
            lines.push_back(std::to_string(call.args[0].asInt()) + " " + std::to_string(call.args[1].asInt()) + " " +
                            call.args[2].asString() + " " + call.args[3].asString() + " " +
                            std::to_string(call.args[4].asInt()));
        }
        return lines;
    }
    static void tap(ChargeItem* card) { click(card->getBuyButton()); }
};

TEST_F(ChargeWindowTest, TheStoresListBecomesTheCards) {
    ChargeWindow* window = ChargeWindow::open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(cards(window).empty()) << "no products yet: title and diamond bar only";
    // Products are separated by a bar, and each is a label and a code around a colon; the code 999
    // also gives the value 999.
    productsFromTheStore("60 gems:099|300 gems:499|980 gems:999");
    const std::vector<ChargeItem*> shown = cards(window);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->getProduct().label, "60 gems");
    EXPECT_EQ(shown[2]->getProduct().value, 999);
    EXPECT_EQ(std::string(ChargeItem::pictureOf(6)), "ui/charge/charge_item_2000.png");
    EXPECT_EQ(this->window(ui::WINDOW_CHARGE), window);
}

TEST_F(ChargeWindowTest, TheDiamondsShownAreTheRealOnes) {
    ChargeWindow* window = ChargeWindow::open();
    setCharacter(10, R"("diamonds": 321, "bound_diamonds": 50)");
    // Bound diamonds are left out: 321, not the sum 371.
    EXPECT_EQ(window->getDiamondLabel()->getText(), "321");
}

// Mend: a double tap starts one payment; the cards answer again after the guard interval.
TEST_F(ChargeWindowTest, ATapOrADoubleTapPaysOnce) {
    storeAnswers();
    ChargeWindow* window = ChargeWindow::open();
    productsFromTheStore("60 gems:099|300 gems:499");
    tap(cards(window)[1]);
    tap(cards(window)[1]);
    // The guard covers the whole window, so a tap on a different card is ignored too while the
    // first payment is fresh.
    tap(cards(window)[0]);
    EXPECT_EQ(payments(), std::vector<std::string>{"7 1001 user-1 499 499"});
    // Waits a little past the interval, so the next tap isn't on its very edge.
    wait(ChargeWindow::kPaymentGuardSeconds + 0.1f);
    engine::testing::TestClock::runFrames(1);
    tap(cards(window)[0]);
    // The recorded calls add up over the test: the first payment and the one after the guard.
    EXPECT_EQ(payments().size(), 2u);
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}

// Mend: a store without its payment method shows the "payment disabled" box.
TEST_F(ChargeWindowTest, AStoreThatCannotPayShowsPaymentDisabled) {
    ChargeWindow* window = ChargeWindow::open();
    productsFromTheStore("60 gems:099");
    // storeAnswers was not called, so the Java call finds no method and the box appears in place
    // of a payment.
    tap(cards(window)[0]);
    const auto boxes = engine::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "payment disabled");
    EXPECT_EQ(boxes[0].title, "Error");
}

TEST_F(ChargeWindowTest, TheShortageQuestionOpensTheWindow) {
    ChargeWindow::offer();
    answerTipBox(true);
    EXPECT_NE(window(ui::WINDOW_CHARGE), nullptr);
}

}  // namespace
