/*
 * Checks the energy window against server messages for the stored amount, the player's energy and
 * the pick cooldown. The liquid in the bottle follows the stored amount, while the VIP level
 * decides which pick buttons are shown and enabled. A pick is limited by the energy cap and sends
 * a request only if something can be gained. In the tests that loop over cases the state is set
 * before the window is opened, and the window is closed before the next case.
 */
#include "ui/energy/EnergyWindow.h"

#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Misc.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/help/HelpWindow.h"

namespace {

using ui::energy::EnergyWindow;

class EnergyWindowTest : public support::CityWindowFixture {
protected:
    void stored(int count) { deliver(R"({"message": "energy_left", "count": )" + std::to_string(count) + "}"); }
    void energy(int value) { deliver(R"({"message": "energy", "energy": )" + std::to_string(value) + "}"); }
    static void vip(int level) {
        dal::gCharacter->selfInfo.vipLevel = std::uint16_t(level);
        dal::gCharacter->selfInfo.vipActive = level > 0;
    }
    EnergyWindow* openWindow() {
        EnergyWindow* window = EnergyWindow::open();
        EXPECT_NE(window, nullptr);
        engine::testing::TestClock::runFrames(1);
        return window;
    }
    // A missing node counts as hidden, so a button that was never built and one that is invisible
    // read the same.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(EnergyWindowTest, TheBottleFillsWithTheStoredEnergy) {
    struct Case {
        int stored;
        bool surface;
        float surfaceScale;
        // The bottle holds 280, so 56 stored fills a fifth of the variable part. The surface is
        // hidden at 0 and 20, full width at 56, and half as wide near the top.
        float fraction;
    } cases[] = {{0, false, 1, 0}, {20, false, 1, 20 / 280.0f}, {56, true, 1, 0.2f}, {270, true, 0.5f, 270 / 280.0f},
                 // Mend: above a full bottle the liquid stops at the top.
                 {400, true, 0.5f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        stored(c.stored);
        EnergyWindow* window = openWindow();
        const float height = window->getLiquid()->getContentSize().height;
        EXPECT_EQ(shown(window->getSurface()), c.surface);
        EXPECT_FLOAT_EQ(window->getSurface()->getScaleX(), c.surfaceScale);
        // The lowest 18 percent of the liquid picture shows even when nothing is stored, and the
        // other 82 percent grows with the amount. For 56 that is 0.18 + 0.82 * 0.2 = 0.344 of the
        // height.
        EXPECT_FLOAT_EQ(window->getLiquidHeight(), height * 0.18f + height * 0.82f * c.fraction);
        EXPECT_FLOAT_EQ(window->getSurface()->getPositionY(), window->getLiquidHeight() - 1);
        EXPECT_EQ(window->getStoredLabel()->getText(), std::to_string(c.stored));
        // The frame after closing lets the window go, so the next case opens a new one.
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(EnergyWindowTest, ButtonsFollowTheVipState) {
    struct Case {
        int vip;
        bool cooldown;
        bool pick40, pick80, pickAll;       // shown
        bool pick40On, pick80On, pickAllOn;  // enabled
        // With 100 stored, level 0 can use the pick of 40 and sees 80 as a disabled preview.
        // Levels 1 to 3 get 80 and see pick-all disabled, and level 4 is left with pick-all alone.
        // The cooldown disables the pick at level 3 but has no effect at level 4.
        const char* tip;
    } cases[] = {
        {0, false, true, true, false, true, false, false, "VIP 1 picks more at once"},
        {1, false, false, true, true, false, true, false, "VIP 4 picks more at once"},
        {3, false, false, true, true, false, true, false, "VIP 4 picks more at once"},
        {3, true, false, true, true, false, false, false, "VIP 4 picks more at once"},
        {4, true, false, false, true, false, false, true, ""},
    };
    stored(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        vip(c.vip);
        // Cooldowns outlive the window, so they are cleared along with the clock; otherwise one
        // case would run into the next.
        dal::gCDList->cdLists.clear();
        resetClock();
        if (c.cooldown) cooldowns(R"({"kind": 12, "seconds": 300})");
        EnergyWindow* window = openWindow();
        EXPECT_EQ(shown(window->getPick40()), c.pick40);
        EXPECT_EQ(shown(window->getPick80()), c.pick80);
        EXPECT_EQ(shown(window->getPickAll()), c.pickAll);
        // Whether a button is enabled is checked only when it is shown.
        if (c.pick40) {
            EXPECT_EQ(window->getPick40()->isEnabled(), c.pick40On);
        }
        if (c.pick80) {
            EXPECT_EQ(window->getPick80()->isEnabled(), c.pick80On);
        }
        if (c.pickAll) {
            EXPECT_EQ(window->getPickAll()->isEnabled(), c.pickAllOn);
        }
        EXPECT_EQ(window->getTipLabel()->getText(), c.tip);
        EXPECT_EQ(shown(window->getCdNode()), c.cooldown && c.vip < 4);
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(EnergyWindowTest, NothingStoredDisablesEveryPick) {
    stored(0);
    EnergyWindow* window = openWindow();
    EXPECT_FALSE(window->getPick40()->isEnabled());
    EXPECT_FALSE(window->getPick80()->isEnabled());
    EXPECT_FALSE(shown(window->getCdNode()));
}

TEST_F(EnergyWindowTest, APickStopsAtTheEnergyCap) {
    stored(70);
    // The cap is 200: a pick of 40 at 190 would reach 230, so only 10 is gained.
    energy(190);
    EnergyWindow* window = openWindow();
    // Reading the opcodes also empties the record, so the checks below see only what the presses
    // sent.
    sentOpcodes();
    click(window->getPick40());
    EXPECT_EQ(toasts(), std::vector<std::string>{"You gained 10 energy."});
    EXPECT_EQ(sentOpcodes(), std::vector<int>{1404});
    // The window stays open here, so the second press has to work with the amounts just delivered.
    // At 200 it gives a toast and sends nothing.
    stored(70);
    energy(200);
    click(window->getPick40());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Your energy is full."});
    EXPECT_TRUE(sentOpcodes().empty());
}

TEST_F(EnergyWindowTest, TheCooldownReenablesThePickAtZero) {
    stored(50);
    resetClock();
    cooldowns(R"({"kind": 12, "seconds": 2})");
    EnergyWindow* window = openWindow();
    EXPECT_TRUE(shown(window->getCdNode()));
    EXPECT_FALSE(window->getPick40()->isEnabled());
    // Four steps of one second run well past the two-second cooldown, with a frame after each so
    // that the window can notice the change.
    for (int i = 0; i < 4; ++i) {
        wait(1);
        engine::testing::TestClock::runFrames(1);
    }
    EXPECT_FALSE(shown(window->getCdNode()));
    EXPECT_TRUE(window->getPick40()->isEnabled());
}

TEST_F(EnergyWindowTest, HelpOpensTextSeventeen) {
    EnergyWindow* window = openWindow();
    click(window->getHelpButton());
    auto* help = engine::testing::findByType<ui::help::HelpWindow>(scene);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getHelpType(), ui::help::HELP_ENERGY);
}

}  // namespace
