/*
 * Tests the window that changes an army's nature for soul or diamonds. The fixture delivers one
 * army and the shared nature level before opening the window for that army. The tests then check
 * which natures are offered, how the two payment boxes exclude each other, and which request or
 * toast a tap on the transfer button gives.
 */
#include "ui/army/TransferWindow.h"

#include "ui/HeroWindowFixture.h"
#include "dal/SentRequest.h"
#include "engine/Label.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"

namespace {

using engine::testing::TouchInput;
using ui::army::TransferWindow;
using Requests = std::vector<std::string>;

// Type 1 carries nature 1; the nature level is 3.
class TransferWindowTest : public support::HeroWindowTest {
protected:
    // Both messages must be in place before open, since the texts join the army's nature with the
    // nature level.
    void SetUp() override {
        support::HeroWindowTest::SetUp();
        setLevel(40);
        deliver(R"({"message": "armies", "armies": [{"type": 1, "level": 1, "nature": 1}]})");
        deliver(R"({"message": "army_nature", "level": 3, "experience": 12})");
    }
    TransferWindow* open() {
        TransferWindow::open(entities::ARMY_SWORDSMAN);
        engine::testing::TestClock::runFrames(1);
        return engine::testing::findByType<TransferWindow>(scene);
    }
};

TEST_F(TransferWindowTest, OffersTheOtherNaturesWithTheFirstChosen) {
    TransferWindow* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<int> offered;
    for (ui::Button* choice : window->getChoices()) offered.push_back(choice->getTag());
    // Of natures 1 to 5 the army's own is left out, and the first one left becomes the target.
    EXPECT_EQ(offered, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(window->getTarget(), entities::ARMY_NATURE_ATTACK_MAGIC);
    EXPECT_EQ(window->getTargetDescription()->getText(), "Nature 2 level 3");
    EXPECT_NE(engine::testing::findLabel(window, "Nature 1 level 3"), nullptr);
    // The fourth choice is nature 5. The chosen button is disabled and the others stay enabled, so
    // the disabled one marks the target.
    TouchInput::tapNode(window->getChoices()[3]);
    EXPECT_EQ(window->getTarget(), entities::ARMY_NATURE_HP);
    EXPECT_EQ(window->getTargetDescription()->getText(), "Nature 5 level 3");
    EXPECT_TRUE(window->getChoices()[0]->isEnabled());
    EXPECT_FALSE(window->getChoices()[3]->isEnabled());

    // The army changes while the window is open, so nature 1 comes back and 2 drops out. The
    // choices are fetched again and not kept from before the message.
    deliver(R"({"message": "armies", "armies": [{"type": 1, "level": 1, "nature": 2}]})");
    offered.clear();
    for (ui::Button* choice : window->getChoices()) offered.push_back(choice->getTag());
    EXPECT_EQ(offered, (std::vector<int>{1, 3, 4, 5}));
}

TEST_F(TransferWindowTest, OneBoxStaysTicked) {
    TransferWindow* window = open();
    EXPECT_TRUE(window->getSoulBox()->isChecked());
    EXPECT_FALSE(window->getDiamondBox()->isChecked());
    TouchInput::tapNode(window->getDiamondBox()->getUncheckedButton());
    EXPECT_TRUE(window->getDiamondBox()->isChecked());
    EXPECT_FALSE(window->getSoulBox()->isChecked());
    // Unticking the ticked box passes the tick to the other one, so there is a payment choice at
    // any point of this sequence.
    TouchInput::tapNode(window->getDiamondBox()->getCheckedButton());
    EXPECT_FALSE(window->getDiamondBox()->isChecked());
    EXPECT_TRUE(window->getSoulBox()->isChecked());
}

// The body starts with a byte that differs by currency, 08 for diamonds and 02 for soul, then army
// type 01 and target nature 02. Both prices are tested one unit short and exactly met; for
// diamonds 150 own and 50 bound add up to 200.
TEST_F(TransferWindowTest, PaysWithTheTickedCurrencyWhenThereIsEnough) {
    struct Case {
        const char* name;
        bool diamonds;
        std::uint32_t own, bound, soul;
        std::vector<std::string> toasts;
        Requests requests;
    };
    const std::vector<Case> cases = {
        {"199 diamonds", true, 150, 49, 0, {"Not enough diamonds."}, {}},
        {"200 diamonds, bound included", true, 150, 50, 0, {}, {sent(207, "080102")}},
        {"1,999,999 soul", false, 0, 0, 1999999, {"Not enough soul."}, {}},
        {"2,000,000 soul", false, 0, 0, 2000000, {}, {sent(207, "020102")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransferWindow* window = open();
        // Both boxes are set by hand, so the pair is right whether or not setting one moves the
        // other.
        window->getDiamondBox()->setChecked(c.diamonds);
        window->getSoulBox()->setChecked(!c.diamonds);
        // The wallet is filled after opening, so the tap has to judge the balance of that moment.
        setWallet(0, c.soul, c.own, c.bound);
        toasts();
        TouchInput::tapNode(window->getTransferButton());
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(deliver(""), c.requests);
        // The window stays open after a refusal and also after a request has gone out, hence the
        // explicit close.
        EXPECT_EQ(engine::testing::findByType<TransferWindow>(scene), window);
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

}  // namespace
