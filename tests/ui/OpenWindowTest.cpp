/*
 * Checks the templates that build a window, put it on the running scene and enter it in the
 * monitor's registry. A window can come from its class's own create or from an init method passed
 * in, and both ways must give the same result. The probe window counts its live objects, which
 * shows whether a refused or closed window was really freed.
 */
#include "ui/OpenWindow.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/Monitor.h"
#include "support/UiScene.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"

namespace {

// A bag-kind window that counts its lives; its init refuses when told to.
class ProbeWindow : public ui::BaseWindow {
public:
    ProbeWindow() { ++alive; }
    ~ProbeWindow() override { --alive; }

    static ProbeWindow* create(bool refuse) {
        auto* window = new ProbeWindow();
        if (!window->initRefusing(refuse)) {
            // Not yet autoreleased, the window has no other owner and can be deleted directly.
            delete window;
            return nullptr;
        }
        // From here the pool holds the first reference, so the window lives on only if something
        // such as a parent retains it.
        window->autorelease();
        return window;
    }
    bool initRefusing(bool refuse) {
        // Set before the refusal. The tests find the window in the registry by this type.
        windowsType = ui::WINDOW_BAG;
        if (refuse) return false;
        engine::Sprite* frame = engine::Sprite::create();
        frame->setTextureRect(engine::Rect(0, 0, 400, 300));
        return initWithBackground(frame, false, 0, 0);
    }

    static inline int alive = 0;
};

class OpenWindowTest : public support::UiSceneTest {
protected:
    // The monitor is a singleton, so windows registered in one test would otherwise still be
    // counted in the next.
    ~OpenWindowTest() override { scene::Monitor::destroyInstance(); }

    static scene::Monitor* monitor() { return scene::Monitor::getInstance(); }
};

TEST_F(OpenWindowTest, AnOpenedWindowIsOnTheSceneAndInTheRegistry) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain pointer, which lets both ways of opening
        // share one table.
        ProbeWindow* (*open)();
    };
    const Case cases[] = {
        {"by its create", [] { return ui::openWindow<ProbeWindow>(false); }},
        {"by its own init", [] { return ui::openWindow<ProbeWindow>(&ProbeWindow::initRefusing, false); }},
    };
    for (const Case& c : cases) {
        ProbeWindow* window = c.open();
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(window->getParent(), scene) << c.name;
        EXPECT_EQ(monitor()->getWindowByType(ui::WINDOW_BAG), window) << c.name;
        EXPECT_EQ(monitor()->getWindowCount(), 1) << c.name;
        window->closeWindow(false);
        // The count is read after a frame, so closing need not free the window at once.
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(ProbeWindow::alive, 0) << c.name;
    }
}

TEST_F(OpenWindowTest, ARefusedInitIsFreedAndLeavesNothingOpen) {
    struct Case {
        const char* name;
        ProbeWindow* (*open)();
    };
    const Case cases[] = {
        {"by its create", [] { return ui::openWindow<ProbeWindow>(true); }},
        {"by its own init", [] { return ui::openWindow<ProbeWindow>(&ProbeWindow::initRefusing, true); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.open(), nullptr) << c.name;
        // No frame is run here: a refused window must already be gone when the call returns.
        EXPECT_EQ(ProbeWindow::alive, 0) << c.name;
        EXPECT_TRUE(scene->getChildren().empty()) << c.name;
        EXPECT_EQ(monitor()->getWindowCount(), 0) << c.name;
    }
}

TEST_F(OpenWindowTest, WithoutARunningSceneNothingIsBuilt) {
    engine::Director::destroyInstance();
    // Asking for the instance creates a new director, which has no scene yet.
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    int builds = 0;
    // Counting the calls shows that the scene is checked before the builder runs. Checking only
    // for null would also pass if a window were built and thrown away.
    const auto build = [&builds] {
        ++builds;
        return ProbeWindow::create(false);
    };
    EXPECT_EQ(ui::openWindow(ui::AssetPacks{}, build), nullptr);
    EXPECT_EQ(ui::openWindow<ProbeWindow>(false), nullptr);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(ProbeWindow::alive, 0);
}

}  // namespace
