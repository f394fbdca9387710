/*
 * Opens small windows in a running scene and checks how they take touches, close, treat the layer
 * behind them and dim the screen. A window is built, added to the scene by the fixture and then
 * closed by a tap, by its button's activation or by closeWindow. Helper objects note the state at
 * the moment they are called, since the order of the closing steps is what several tests are
 * about. Sounds, log lines and textures are read from records shared by the process, so tests
 * reset or clear them where earlier entries would count.
 */
#include "ui/BaseWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "scene/MainMenuContainer.h"
#include "scene/Monitor.h"
#include "support/UiScene.h"
#include "testing/AudioRecord.h"
#include "testing/DrawHooks.h"
#include "testing/Lifetimes.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"

namespace {

using engine::testing::TouchInput;

// A window with a 400 x 300 background and a close button 30 and 20 points in from the corner.
class TestWindow : public ui::BaseWindow {
public:
    // A window that fails its init has no other owner yet and is deleted directly; one that
    // succeeds is handed to the autorelease pool, so the caller must add it to a parent to keep
    // it.
    static TestWindow* create(ui::WindowsType kind = ui::WINDOW_BAG) {
        auto* window = new TestWindow();
        window->windowsType = kind;
        if (!window->initWithBackground(background(), true, 30, 20)) {
            delete window;
            return nullptr;
        }
        window->autorelease();
        return window;
    }
    static engine::Sprite* background() {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setTextureRect(engine::Rect(0, 0, 400, 300));
        return sprite;
    }
    void onWindowClick(engine::Touch*) override { ++windowClicks; }
    bool isRemoveUnusedTextures() override { return removeTextures; }

    int windowClicks = 0;
    bool removeTextures = true;
};

// The tag-2005 layer of a main scene, noting what it was asked and whether a window was open then.
class MenuLayer : public engine::Node, public scene::MainMenuContainer {
public:
    void clearScene() override { calls.push_back(windowOpen() ? "clear with window" : "clear"); }
    void resumeScene() override { calls.push_back(windowOpen() ? "resume with window" : "resume"); }
    // Looks among the layer's siblings, so the layer must already be in the scene when it is
    // asked. A window that is created but not yet added, or already removed, counts as not open.
    bool windowOpen() const { return getParent()->getChildByTag(ui::BaseWindow::kTag) != nullptr; }
    std::vector<std::string> calls;
};

// The window must be set before the event is raised, because onClose reads its parent. The sound
// count covers calls since the last reset of the audio record.
struct CloseWatch {
    TestWindow* window = nullptr;
    bool onSceneAtEvent = false;
    size_t soundsAtEvent = 0;
    void onClose() {
        onSceneAtEvent = window->getParent() != nullptr;
        soundsAtEvent = engine::testing::AudioRecord::callsOf("playEffect").size();
    }
};

class BaseWindowTest : public support::UiSceneTest {
protected:
    TestWindow* open() {
        TestWindow* window = TestWindow::create();
        scene->addChild(window);
        return window;
    }
};

TEST_F(BaseWindowTest, ClaimsEveryTouchAtMinus128WhileItsCloseButtonStillClicks) {
    support::Calls below;
    ui::Button* under = ui::Button::create(TestWindow::background(), nullptr, shared::bind(&support::Calls::onObject, &below));
    under->setPosition(480, 320);
    scene->addChild(under);
    TestWindow* window = open();
    const engine::DispatchReport report = TouchInput::tap({480, 320});
    // The close button, registered after the window, is asked first; the window swallows.
    ASSERT_EQ(report.offers.size(), 2u);
    EXPECT_EQ(report.offers[0].handler, window->getCloseButton());
    EXPECT_EQ(report.offers[1].handler, window);
    EXPECT_TRUE(report.offers[1].swallowed);
    EXPECT_EQ(below.count(), 0u);
    ASSERT_NE(window->getCloseButton(), nullptr);
    // Centre of the background at the screen centre; the button 30 and 20 in from its corner.
    EXPECT_EQ(window->getCloseButton()->getPosition(), (engine::Point(170, 130)));
    TouchInput::tapNode(window->getCloseButton());
    EXPECT_EQ(engine::testing::findByTag(scene, ui::BaseWindow::kTag), nullptr);
}

TEST_F(BaseWindowTest, WindowClickAtFortyPointsButNotFortyOne) {
    TestWindow* window = open();
    struct Case {
        engine::Point drift;
        int clicks;
    };
    // The limit of 40 applies to each axis by itself: (40, 40) is about 56.6 points away in a
    // straight line and still clicks, while (41, 0) does not.
    for (const Case& c : {Case{{40, 40}, 1}, Case{{41, 0}, 0}, Case{{0, -41}, 0}, Case{{-40, 0}, 1}}) {
        window->windowClicks = 0;
        TouchInput::touchDown({300, 300});
        TouchInput::touchUp(engine::Point(300, 300) + c.drift);
        EXPECT_EQ(window->windowClicks, c.clicks) << c.drift.x << "," << c.drift.y;
    }
}

TEST_F(BaseWindowTest, CloseRaisesTheEventFirstThenLeavesThenSoundsThenRestoresTheMenu) {
    auto* menu = new MenuLayer();
    menu->init();
    scene->addChild(menu, 0, scene::MainMenuContainer::kTag);
    // The scene's reference now keeps the layer alive, so the pointer stays usable for the rest of
    // the test.
    menu->release();
    TestWindow* first = open();
    TestWindow* second = open();
    // A plain "clear" also shows that the layer was asked before the first window became a child
    // of the scene.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"clear"})) << "the second window does not clear again";
    CloseWatch watch;
    watch.window = second;
    second->closeEvent.attach(shared::bind(&CloseWatch::onClose, &watch));
    engine::testing::AudioRecord::reset();
    second->closeWindow(true);
    EXPECT_TRUE(watch.onSceneAtEvent);
    EXPECT_EQ(watch.soundsAtEvent, 0u);
    const auto sounds = engine::testing::AudioRecord::callsOf("playEffect");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].file, "sound/btn_close.mp3");
    EXPECT_EQ(menu->calls.size(), 1u) << "one window is still open";
    first->closeWindow(false);
    EXPECT_EQ(engine::testing::AudioRecord::callsOf("playEffect").size(), 1u) << "closed silently";
    // A plain "resume" means the last window had already left the scene when the menu was
    // restored.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"clear", "resume"}));
}

TEST_F(BaseWindowTest, CloseDropsUnusedTexturesUnlessTheWindowKeepsThem) {
    engine::testing::registerImage("unused.png", 4, 4);
    // The keeping window goes first: its close must leave the texture cached, and the second close
    // must then drop it.
    for (bool removes : {false, true}) {
        ASSERT_NE(engine::TextureCache::getInstance()->textureFor("unused.png"), nullptr);
        TestWindow* window = open();
        window->removeTextures = removes;
        window->closeWindow(false);
        EXPECT_EQ(engine::TextureCache::getInstance()->find("unused.png") == nullptr, removes);
    }
}

TEST_F(BaseWindowTest, CloseButtonActivatedOutsideATouchClosesItsWindow) {
    TestWindow* window = open();
    // The id is taken while the window exists, because the pointer may not be used once the window
    // is destroyed.
    const uint32_t id = window->uniqueId();
    window->getCloseButton()->activate(nullptr);
    engine::testing::TestClock::runFrames(1);
    EXPECT_FALSE(engine::testing::isAlive(id));
    EXPECT_EQ(engine::testing::AudioRecord::callsOf("playEffect").back().file, "sound/btn_close.mp3");
}

TEST_F(BaseWindowTest, DyingWindowDoesNotBringTheMonitorBack) {
    TestWindow* window = open();
    scene::Monitor::destroyInstance();
    window->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    // instanceIfExists looks without creating; getInstance would make a monitor here and hide the
    // result.
    EXPECT_EQ(scene::Monitor::instanceIfExists(), nullptr);
}

TEST_F(BaseWindowTest, BackgroundThatDoesNotLoadFailsTheInitWithALogLine) {
    // Creating the monitor before the log is cleared keeps anything it logs at that moment out of
    // the captured lines. The count of 0 at the end shows that a failed init leaves no window
    // registered.
    scene::Monitor::getInstance();
    engine::logcapture::clear();
    auto* window = new TestWindow();
    EXPECT_FALSE(window->initWithBackground("no_such_background.png", true, 0, 0));
    delete window;
    const auto lines = engine::logcapture::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "window background missing: no_such_background.png"), lines.end());
    EXPECT_EQ(scene::Monitor::getInstance()->getWindowCount(), 0);
}

TEST_F(BaseWindowTest, MaskIsABlackScreenTwiceTheWindowAtOpacity64) {
    TestWindow* window = open();
    engine::Sprite* mask = window->getMask();
    EXPECT_EQ(mask->getContentSize(), (engine::Size(1920, 1280)));
    EXPECT_EQ(mask->getOpacity(), 64);
    // As the first child the mask is drawn beneath the background. It must not widen the window's
    // own size, which stays that of the background.
    EXPECT_EQ(window->getChildren().front(), mask);
    EXPECT_EQ(window->getContentSize(), (engine::Size(400, 300)));
}

}  // namespace

namespace {

TEST_F(BaseWindowTest, DrawnMaskDimsTheWholeBufferAtOpacity64) {
    engine::Sprite* white = engine::Sprite::create();
    white->setTextureRect(engine::Rect(0, 0, 960, 640));
    white->setPosition(480, 320);
    scene->addChild(white, -1);
    TestWindow* window = open();
    // With the background and the button hidden, nothing but the mask lies over the white sprite,
    // so every pixel has one expected value: 255 * (255 - 64) / 255 = 191. The loop reads the
    // first of the four bytes of each pixel.
    window->getBackground()->setVisible(false);
    window->getCloseButton()->setVisible(false);
    engine::Image* image = engine::testing::drawSubtree(scene, engine::Rect(0, 0, 960, 640));
    ASSERT_NE(image, nullptr);
    const unsigned char* data = image->getData();
    for (size_t i = 0; i < static_cast<size_t>(960 * 640); ++i) {
        // Black at 64 of 255 over white.
        ASSERT_EQ(data[i * 4], 191) << i;
    }
}

}  // namespace
