#include "scene/Monitor.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/KeypadListener.h"
#include "support/UiScene.h"
#include "testing/Lifetimes.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"

namespace {

using engine::testing::TouchInput;

// A full-screen window that counts taps.
class CountingWindow : public ui::BaseWindow {
public:
    static CountingWindow* create(ui::WindowsType kind) {
        auto* window = new CountingWindow();
        window->windowsType = kind;
        engine::Sprite* background = engine::Sprite::create();
        background->setTextureRect(engine::Rect(0, 0, 600, 400));
        if (!window->initWithBackground(background, true, 30, 30)) {
            delete window;
            return nullptr;
        }
        window->autorelease();
        return window;
    }
    void onWindowClick(engine::Touch*) override { ++clicks; }
    int clicks = 0;
};

class MonitorTest : public support::UiSceneTest {
protected:
    CountingWindow* open(ui::WindowsType kind) {
        CountingWindow* window = CountingWindow::create(kind);
        scene->addChild(window);
        return window;
    }
    scene::Monitor* monitor() { return scene::Monitor::getInstance(); }
};

TEST_F(MonitorTest, OnlyTheTopmostTakesTouchesAndClosingHandsThemDown) {
    CountingWindow* bag = open(ui::WINDOW_BAG);
    CountingWindow* mail = open(ui::WINDOW_MAIL);
    EXPECT_EQ(monitor()->getWindowCount(), 2);
    EXPECT_EQ(monitor()->getWindowByType(ui::WINDOW_MAIL), mail);
    ui::TipBox::alert("On top of both", false, 0, false);
    TouchInput::tap({100, 100});
    EXPECT_EQ(bag->clicks + mail->clicks, 0) << "the message box swallows first";
    auto* box = static_cast<ui::TipBox*>(engine::testing::findByTag(scene, ui::TipBox::kTag, false));
    box->getConfirmButton()->activate(nullptr);
    TouchInput::tap({100, 100});
    EXPECT_EQ(mail->clicks, 1);
    EXPECT_EQ(bag->clicks, 0);
    mail->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(monitor()->getWindowCount(), 1);
    EXPECT_EQ(monitor()->getWindowByType(ui::WINDOW_MAIL), nullptr);
    TouchInput::tap({100, 100});
    EXPECT_EQ(bag->clicks, 1);
}

TEST_F(MonitorTest, RegistryFollowsOpensAndClosesWithoutGoingBelowZero) {
    monitor()->onWindowState(false, ui::WINDOW_ARENA, nullptr);
    EXPECT_EQ(monitor()->getWindowCount(), 0);
    for (int i = 0; i < 2; ++i) {
        CountingWindow* bag = open(ui::WINDOW_BAG);
        EXPECT_EQ(monitor()->getWindowByType(ui::WINDOW_BAG), bag);
        bag->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
    EXPECT_EQ(monitor()->getWindowCount(), 0);
    EXPECT_EQ(monitor()->getWindowByType(ui::WINDOW_BAG), nullptr);
}

TEST_F(MonitorTest, CloseWindowByTypePressesItsCloseButton) {
    CountingWindow* bag = open(ui::WINDOW_BAG);
    const uint32_t id = bag->uniqueId();
    monitor()->closeWindowByType(ui::WINDOW_MAIL);
    monitor()->closeWindowByType(ui::WINDOW_BAG);
    engine::testing::TestClock::runFrames(1);
    EXPECT_FALSE(engine::testing::isAlive(id));
    EXPECT_EQ(monitor()->getWindowCount(), 0);
}

TEST_F(MonitorTest, BackKeyOpensOneOnTopExitBoxAndConfirmingEndsTheLoop) {
    engine::Director::getInstance()->getKeypadDispatcher()->addDelegate(monitor()->getKeypadListener());
    TouchInput::pressBack();
    TouchInput::pressBack();
    std::vector<ui::TipBox*> boxes = engine::testing::findAll<ui::TipBox>(scene);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0]->isOnTop());
    EXPECT_NE(boxes[0]->getCancelButton(), nullptr);
    boxes[0]->getCancelButton()->activate(nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
    TouchInput::pressBack();
    boxes = engine::testing::findAll<ui::TipBox>(scene);
    ASSERT_EQ(boxes.size(), 1u);
    boxes[0]->getConfirmButton()->activate(nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

TEST_F(MonitorTest, DestroyingTheMonitorUnregistersTheBackKey) {
    engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
    keys->addDelegate(monitor()->getKeypadListener());
    scene::Monitor::destroyInstance();
    EXPECT_EQ(engine::testing::liveCount("KeypadListener"), 0);
    TouchInput::pressBack();
    EXPECT_TRUE(engine::testing::findAll<ui::TipBox>(scene).empty());
}

}  // namespace
