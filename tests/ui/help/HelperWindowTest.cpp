/*
 * Tests the helper hub, a window of shortcut buttons whose rows depend on the character's level
 * and whose badges and glows follow server messages. Messages set the character, purchase counts,
 * function times and sign-in state, either before the hub opens or while it is up. The tests then
 * read the visible layout or click a button and look for the window that replaces the hub. Since a
 * shortcut closes the hub, a pointer to it must not be used after a successful click.
 */
#include "ui/help/HelperWindow.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "scene/main/NoticeTip.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/activeext/RivalryWindow.h"
#include "ui/help/SettingsWindow.h"
#include "ui/stonestamp/StoneStampWin.h"

namespace {

using ui::help::HelperWindow;

class HelperWindowTest : public support::CityWindowFixture {
protected:
    HelperWindow* openHub() {
        HelperWindow* hub = HelperWindow::open();
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(window(ui::WINDOW_HELPER), hub);
        return hub;
    }
    // The shown buttons of a panel, left to right: g s S r o i (gold, soul, stamp, rivalry, settings, sign-in).
    static std::string row(HelperWindow* hub, std::initializer_list<std::pair<char, ui::Button*>> buttons) {
        // Pairs sort by x first, so the letters come out in screen order whatever order the caller
        // listed them in. Hidden buttons are left out, and a row with none shown gives an empty
        // string.
        std::vector<std::pair<float, char>> shown;
        for (const auto& [name, button] : buttons) {
            if (button->isVisible()) shown.push_back({button->getPositionX(), name});
        }
        std::sort(shown.begin(), shown.end());
        std::string out;
        for (const auto& entry : shown) out += entry.second;
        (void)hub;
        return out;
    }
    static std::string layout(HelperWindow* hub) {
        // One part for each of the three panels, split by bars: \"gs|r|oi\" means gold and soul,
        // then rivalry alone, then settings and sign-in.
        return row(hub, {{'g', hub->getGoldButton()}, {'s', hub->getSoulButton()}}) + "|" +
               row(hub, {{'S', hub->getStampButton()}, {'r', hub->getRivalryButton()}}) + "|" +
               row(hub, {{'o', hub->getSettingsButton()}, {'i', hub->getSignButton()}});
    }
    // The first shown button starts 15 from the panel's left edge, and positions are centres; a
    // width of 80 gives 15 + 40 = 55.
    static float firstCentre(ui::Button* button) { return 15 + button->getContentSize().width / 2; }
};

TEST_F(HelperWindowTest, ButtonsByLevel) {
    struct Case {
        int level;
        // Gold and soul are missing at 16 and present at 17, rivalry is there at 27 and the stamp
        // at 45. Settings and sign-in show at all four levels.
        const char* layout;
    } cases[] = {{16, "||oi"}, {17, "gs||oi"}, {27, "gs|r|oi"}, {45, "gs|Sr|oi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setCharacter(c.level, R"("gold": 0)");
        HelperWindow* hub = openHub();
        EXPECT_EQ(layout(hub), c.layout);
        hub->closeWindow(false);
    }
    setCharacter(27, R"("gold": 0)");
    HelperWindow* hub = openHub();
    // With the stamp hidden, rivalry moves up into the first place and leaves no gap.
    EXPECT_EQ(hub->getRivalryButton()->getPositionX(), firstCentre(hub->getRivalryButton()));
    deliver(R"({"message": "level", "level": 45})");
    EXPECT_EQ(layout(hub), "gs|Sr|oi") << "a level-up while open";
    EXPECT_EQ(hub->getStampButton()->getPositionX(), firstCentre(hub->getStampButton()));
    // Once the stamp shows, rivalry stands after it: margin, stamp width, another gap of 15 and
    // half its own width. Widths of 100 and 80 would give 15 + 100 + 15 + 40 = 170.
    EXPECT_EQ(hub->getRivalryButton()->getPositionX(),
              15 + hub->getStampButton()->getContentSize().width + 15 + hub->getRivalryButton()->getContentSize().width / 2);
}

TEST_F(HelperWindowTest, PurchaseBadges) {
    struct Case {
        int left;
        bool shown;
        // Null means that the text is not checked, because the badge is hidden at a count of zero.
        const char* text;
    } cases[] = {{0, false, nullptr}, {5, true, "5"}, {100, true, "..."}};
    HelperWindow* hub = openHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Kinds 10 and 11 get the same count, so one expectation serves both badges. The hub stays
        // open through the cases, so the badges have to update in place.
        cooldowns(R"({"kind": 10, "count": )" + std::to_string(c.left) + R"(}, {"kind": 11, "count": )" +
                  std::to_string(c.left) + "}");
        for (scene::main::NoticeTip* badge : {hub->getGoldBadge(), hub->getSoulBadge()}) {
            EXPECT_EQ(badge->isVisible(), c.shown);
            if (c.text) {
                EXPECT_EQ(badge->getNumberLabel()->getText(), c.text);
            }
        }
    }
}

TEST_F(HelperWindowTest, TheRivalryOpensWithinFiveMinutes) {
    setCharacter(27, R"("gold": 0)");
    struct Case {
        // Each entry is a function id, then its start and its end in seconds from now. A start of
        // 300 is just within the five minutes and 301 just outside. One that began 100 seconds ago
        // and still runs is accepted, one that ended 10 seconds ago is not, and id 2 is not the
        // rivalry.
        const char* functions;
        bool soon;
    } cases[] = {
        {"[[1, 300, 3600]]", true},
        {"[[1, 301, 3600]]", false},
        // Offsets before now wrap in 64 bits: -100, then -3600 and -10.
        {"[[1, 18446744073709551516, 3600]]", true},
        {"[[1, 18446744073709548016, 18446744073709551606]]", false},
        {"[[2, 0, 3600]]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.functions);
        // The bound is tested to the second, so the clock is reset before the offsets arrive.
        resetClock();
        deliver(std::string(R"({"message": "functions", "functions": )") + c.functions + "}");
        HelperWindow* hub = openHub();
        EXPECT_EQ(hub->getRivalryGlow()->isVisible(), c.soon);
        // Reading the toasts also empties the record, so a refused case finds its own message
        // alone.
        toasts();
        engine::logcapture::clear();
        click(hub->getRivalryButton());
        if (c.soon) {
            EXPECT_EQ(window(ui::WINDOW_HELPER), nullptr);
            auto* rivalry = engine::testing::findByType<ui::activeext::RivalryWindow>(scene);
            ASSERT_NE(rivalry, nullptr);
            rivalry->closeWindow(false);
        } else {
            EXPECT_EQ(toasts(), std::vector<std::string>{"The long war has not started yet."});
            // A refused click must leave the hub open, unlike one that leads on to a window.
            EXPECT_EQ(window(ui::WINDOW_HELPER), hub);
            hub->closeWindow(false);
        }
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(HelperWindowTest, TheShortcutsCloseTheHub) {
    // Level 45 shows all the buttons, so each shortcut can be clicked.
    setCharacter(45, R"("gold": 0)");
    struct Case {
        const char* name;
        // A pointer to the getter rather than to a button, because every case opens a new hub with
        // buttons of its own.
        ui::Button* (HelperWindow::*button)() const;
        ui::WindowsType opened;
    } cases[] = {
        {"settings", &HelperWindow::getSettingsButton, ui::WINDOW_SETTINGS},
        {"sign-in", &HelperWindow::getSignButton, ui::WINDOW_SIGN},
        {"gold", &HelperWindow::getGoldButton, ui::WINDOW_METAL},
        {"soul", &HelperWindow::getSoulButton, ui::WINDOW_SOUL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperWindow* hub = openHub();
        click((hub->*c.button)());
        EXPECT_EQ(window(ui::WINDOW_HELPER), nullptr);
        ui::BaseWindow* next = window(c.opened);
        ASSERT_NE(next, nullptr);
        next->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
    HelperWindow* hub = openHub();
    click(hub->getStampButton());
    EXPECT_EQ(window(ui::WINDOW_HELPER), nullptr);
    // The stamp window is looked up by class instead of by window type, which is why it stands
    // outside the table.
    EXPECT_NE(engine::testing::findByType<ui::stonestamp::StoneStampWin>(scene), nullptr);
}

TEST_F(HelperWindowTest, TheSignGlowFollowsToday) {
    // Registered before the hub opens, so that the glow's animation exists when it is built.
    engine::testing::registerAnimation("effect/ty/lb", {"effect/ty/lb0.png"}, {1}, 0.1f);
    deliver(R"({"message": "sign_weekly", "days": 2, "today": false})");
    HelperWindow* hub = openHub();
    EXPECT_TRUE(hub->getSignGlow()->isVisible());
    // The same open hub has to drop its glow when the message says that today is signed.
    deliver(R"({"message": "sign_weekly", "days": 3, "today": true})");
    EXPECT_FALSE(hub->getSignGlow()->isVisible());
}

}  // namespace
