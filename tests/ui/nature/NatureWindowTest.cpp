/*
 * Opens the talents tab of the spell window and checks its places, its prices and its reset. The
 * fixture delivers the talent state before the panel opens, and later messages update a panel that
 * is already open. Taps go through the real buttons, and deliver("") then returns the requests
 * that were sent.
 */
#include "ui/nature/NatureWindow.h"

#include "ui/HeroWindowFixture.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "dal/Character.h"
#include "dal/SentRequest.h"
#include "engine/Label.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/nature/NatureItem.h"
#include "ui/spell/SpellTabsWindow.h"

namespace {

using engine::testing::TouchInput;
using ui::nature::NatureWindow;
using Requests = std::vector<std::string>;

// Colours of the player's own amounts: red when short of the need, white when it is covered.
const engine::Rgb Red{255, 0, 0};
const engine::Rgb White{255, 255, 255};

// Talent level 1 with two points; the base talent and group 1 learned, group 2 raisable; the
// table has nine groups for the profession, one more than the places.
class NatureWindowTest : public support::HeroWindowTest {
protected:
    // The base fixture has to be set up first, since both the level and the message rely on it.
    void SetUp() override {
        support::HeroWindowTest::SetUp();
        setLevel(55);
        deliverNatures(1);
    }
    // Only the talent level varies; points, learned and raisable stay the same, so a test that
    // delivers again changes nothing but the price.
    void deliverNatures(int level) {
        deliver(R"({"message": "natures", "points": 2, "learned": [1001, 11], "raisable": [1002, 21], "level": )" +
                std::to_string(level) + "}");
    }
    // A frame has to run before the window is looked up in the scene. The panel belongs to the
    // window stored here, so it must not be used after that window closes.
    NatureWindow* open() {
        ui::spell::SpellTabsWindow::open();
        engine::testing::TestClock::runFrames(1);
        window = engine::testing::findByType<ui::spell::SpellTabsWindow>(scene);
        window->selectTab(1);
        return window->getTalentsPanel();
    }

    ui::spell::SpellTabsWindow* window = nullptr;
};

TEST_F(NatureWindowTest, TalentsStandAtTheirPlacesAndGroupsPastNineAreLeftOut) {
    // Clears earlier log lines, so the count below belongs to this opening alone.
    engine::logcapture::clear();
    NatureWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    // Fatal on purpose, as the lines below index up to 8. The base talent, group 1000, comes last.
    ASSERT_EQ(panel->getItems().size(), 9u);
    EXPECT_EQ(panel->getItems()[0]->getGroupId(), 1u);
    EXPECT_EQ(panel->getItems()[0]->getPosition(), engine::Point(-200, 87));
    EXPECT_EQ(panel->getItems()[8]->getGroupId(), 1000u);
    EXPECT_EQ(panel->getItems()[8]->getPosition(), engine::Point(-138, -61));
    EXPECT_EQ(countLogged("talent groups past the nine places left out"), 1u);
    const ui::nature::NatureItem* learned = panel->getItems()[0];
    // A learned talent shows its level and no plus; one that is only raisable shows the plus and
    // no level.
    EXPECT_TRUE(learned->getLevelLabel()->isVisible());
    EXPECT_EQ(learned->getLevelLabel()->getText(), "1");
    EXPECT_FALSE(learned->getPlus()->isVisible());
    const ui::nature::NatureItem* raisable = panel->getItems()[1];
    EXPECT_FALSE(raisable->getLevelLabel()->isVisible());
    EXPECT_TRUE(raisable->getPlus()->isVisible());
    EXPECT_EQ(panel->getPointLabel()->getText(), "2");
}

TEST_F(NatureWindowTest, TheNextTalentLevelIsPricedAgainstWhatThePlayerOwns) {
    struct Case {
        const char* name;
        int level;
        std::uint32_t gold, experience;
        const char* goldNeed;
        const char* expNeed;
        engine::Rgb goldColour, expColour;
        bool enabled;
    };
    // Each resource is tested one below its need and at exactly its need. 5000000000 doesn't fit
    // in 32 bits: cut down it would be 705032704, and the player's 4294967295 would seem enough.
    // At the last level the needs read 0 in white, yet the button stays disabled.
    const std::vector<Case> cases = {
        {"gold one short", 1, 2999, 300, "3000", "300", Red, White, false},
        {"experience one short", 1, 3000, 299, "3000", "300", White, Red, false},
        {"exactly enough", 1, 3000, 300, "3000", "300", White, White, true},
        {"gold need past 32 bits", 2, 4294967295u, 500, "5000000000", "500", Red, White, false},
        {"last talent level", 3, 9000, 900, "0", "0", White, White, false},
    };
    NatureWindow* panel = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wallet and experience are set before the message, so that the panel finds them in place
        // when it updates.
        setWallet(c.gold, 0, 0, 0);
        dal::gCharacter->selfInfo.experience = c.experience;
        deliverNatures(c.level);
        EXPECT_EQ(panel->getGoldNeed()->getText(), c.goldNeed);
        EXPECT_EQ(panel->getExpNeed()->getText(), c.expNeed);
        EXPECT_EQ(panel->getOwnGold()->getText(), std::to_string(c.gold));
        EXPECT_EQ(panel->getOwnGold()->getColor(), c.goldColour);
        EXPECT_EQ(panel->getOwnExp()->getColor(), c.expColour);
        EXPECT_EQ(panel->getUpgradeButton()->isEnabled(), c.enabled);
    }
    // Back to level 1, where the 9000 gold and 900 experience left by the last case cover the
    // price and enable the button.
    deliverNatures(1);
    tapOrigin(panel->getUpgradeButton());
    EXPECT_EQ(deliver(""), (Requests{sent(40, "")}));
}

// The price is 200 diamonds, met by two holdings together: 199 is split into 99 and 100, 200 into
// 100 and 100. One diamond short, the box offers a recharge instead, and confirming it sends no
// reset request.
TEST_F(NatureWindowTest, ResetIsNeverFree) {
    for (auto [diamonds, text, requests] :
         {std::tuple{199u, "Not enough diamonds. Recharge now?", Requests{}},
          std::tuple{200u, "Reset the talent points for 200 diamonds?", Requests{sent(42, "")}}}) {
        SCOPED_TRACE(diamonds);
        setWallet(0, 0, diamonds - 100, 100);
        NatureWindow* panel = open();
        tapOrigin(panel->getResetButton());
        ui::TipBox* box = engine::testing::findByType<ui::TipBox>(runningScene());
        ASSERT_NE(box, nullptr);
        EXPECT_NE(engine::testing::findLabel(box, text), nullptr);
        box->getConfirmButton()->activate(nullptr);
        engine::testing::TestClock::runFrames(2);
        EXPECT_EQ(deliver(""), requests);
        // The window must be gone before the next round, or the lookup in open() could find the
        // old one.
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

}  // namespace
