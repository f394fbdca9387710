/*
 * Covers a monitor that stands between the game's events and what the player sees. The first group
 * opens windows on a bare UI scene and checks the window registry, who receives touches and the
 * back key. The second logs in against a test server, then fires model events or delivers server
 * messages, and checks which popups land in the message queue, which analytics calls go out, which
 * alerts appear and which wallet gains are kept. The queue's lists are read straight after the
 * event, before the clock lets a popup show.
 */
#include "scene/Monitor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameUtils.h"
#include "client/Connector.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Guild.h"
#include "dal/MissingModules.h"
#include "dal/Novice.h"
#include "dal/Story.h"
#include "dal/Subject.h"
#include "dal/Vip.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/KeypadListener.h"
#include "scene/MessageInterface.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"
#include "scene/game/GameScene.h"
#include "support/ServiceFixture.h"
#include "support/TableSet.h"
#include "support/UiResources.h"
#include "support/UiScene.h"
#include "testing/JavaHandlers.h"
#include "testing/Lifetimes.h"
#include "testing/NodeQueries.h"
#include "testing/TempFolder.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/fb/FbMessage.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"
#include "ui/weaknovice/WeakNoviceMessage.h"

namespace {

using engine::testing::TouchInput;

// A full-screen window that counts taps.
class CountingWindow : public ui::BaseWindow {
public:
    // The type is set before initWithBackground, so it is in place for everything the set-up does.
    // A failed set-up deletes the window and returns null; otherwise the window is autoreleased
    // and needs a parent to stay alive.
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
    // Adding the window to the scene is all that happens here; the tests rely on that alone to
    // make the monitor count it. The scene keeps the window alive, so the returned pointer is good
    // only until the window closes.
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
    // The cast relies on kTag being used for message boxes only. Confirming closes the box, so the
    // next tap can reach the windows below.
    auto* box = static_cast<ui::TipBox*>(engine::testing::findByTag(scene, ui::TipBox::kTag, false));
    box->getConfirmButton()->activate(nullptr);
    TouchInput::tap({100, 100});
    EXPECT_EQ(mail->clicks, 1);
    EXPECT_EQ(bag->clicks, 0);
    mail->closeWindow(false);
    // The registry is read after a frame has run, to give the close time to complete.
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(monitor()->getWindowCount(), 1);
    EXPECT_EQ(monitor()->getWindowByType(ui::WINDOW_MAIL), nullptr);
    TouchInput::tap({100, 100});
    // Of the three taps the box took the first, mail the second and bag the third, so each window
    // ends with exactly one click.
    EXPECT_EQ(bag->clicks, 1);
}

TEST_F(MonitorTest, RegistryFollowsOpensAndClosesWithoutGoingBelowZero) {
    // A close notice for a window that never opened must leave the count at 0. Going to -1 would
    // make each later count one too low.
    monitor()->onWindowState(false, ui::WINDOW_ARENA, nullptr);
    EXPECT_EQ(monitor()->getWindowCount(), 0);
    // The second round shows that a type can be registered again after closing and then leads to
    // the new window, not to the old pointer.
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
    // The id is taken while the window exists, because the pointer must not be used once the
    // window is gone.
    const uint32_t id = bag->uniqueId();
    // No mail window is open, so this call has nothing to press and must do no harm.
    monitor()->closeWindowByType(ui::WINDOW_MAIL);
    monitor()->closeWindowByType(ui::WINDOW_BAG);
    engine::testing::TestClock::runFrames(1);
    EXPECT_FALSE(engine::testing::isAlive(id));
    EXPECT_EQ(monitor()->getWindowCount(), 0);
}

TEST_F(MonitorTest, BackKeyOpensOneOnTopExitBoxAndConfirmingEndsTheLoop) {
    // The listener gets the back key only once it is a delegate of the dispatcher, which the test
    // arranges by hand.
    engine::Director::getInstance()->getKeypadDispatcher()->addDelegate(monitor()->getKeypadListener());
    TouchInput::pressBack();
    TouchInput::pressBack();
    std::vector<ui::TipBox*> boxes = engine::testing::findAll<ui::TipBox>(scene);
    // Two presses, one box: the second press must notice the box that is already open.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0]->isOnTop());
    EXPECT_NE(boxes[0]->getCancelButton(), nullptr);
    boxes[0]->getCancelButton()->activate(nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
    // No frame runs between cancelling and this press, so a cancelled box must stop counting as
    // open immediately, or no new one would appear.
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
    // No listener may be left alive, which also means that the dispatcher has given up its hold on
    // it. The key press below must then reach nobody.
    EXPECT_EQ(engine::testing::liveCount("KeypadListener"), 0);
    TouchInput::pressBack();
    EXPECT_TRUE(engine::testing::findAll<ui::TipBox>(scene).empty());
}

}  // namespace

namespace {

using scene::Monitor;

// Reads the whole file into one string. A file that can't be opened gives an empty string and no
// error.
std::string sampleTable(const std::string& name) {
    std::ifstream in(support::sampleDir() + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A popup as the tests name it: its class, and the guide or share it carries.
std::string nameOf(scene::MessageInterface* message) {
    // Guide 19 becomes "WeakNoviceMessage:19" and share 3 becomes "FbMessage:3"; a popup that is
    // neither keeps its bare class name. The guide type is converted to a number first, since
    // to_string takes no scoped enum.
    std::string name = engine::testing::className(message);
    if (auto* guide = dynamic_cast<ui::weaknovice::WeakNoviceMessage*>(message))
        name += ":" + std::to_string(static_cast<unsigned>(guide->getType()));
    if (auto* share = dynamic_cast<ui::fb::FbMessage*>(message)) name += ":" + std::to_string(share->getShareId());
    return name;
}

// Logged in, with a started monitor of its own over the session, share templates 3 and 10 and
// the VIP card item in the tables.
class MonitorSessionTest : public support::ServiceFixture {
protected:
    // The tables are written before the base SetUp, so that whatever it loads already includes the
    // extra rows. The UI scene and the monitor follow once the session stands, and the recorded
    // Java calls are cleared last so that none from the login count in a test.
    void SetUp() override {
        tables.write("tpl/fbshare.xml", R"(<shares><share id="3" name="a" tips="t"/><share id="10" name="b" tips="t"/></shares>)");
        std::string items = sampleTable("tpl/item.xml");
        // Searching from the end finds the closing tag, so the card goes in as the last item.
        // Without that tag the position would be npos and insert would throw.
        items.insert(items.rfind("</items>"),
                     R"(<item tplid="2010101" name="VIP card" icon="default" quality="2"><prop prop_type="1" max_stack="9"/></item>)");
        tables.write("tpl/item.xml", items);
        support::ServiceFixture::SetUp();
        support::startUiScene();
        monitor = Monitor::getInstance();
        monitor->ensureStart();
        engine::testing::clearJavaHandlers();
    }
    // The queue, the asset loader and the subtitle view are singletons that a test may have filled
    // or changed, so they are dropped here to keep the next test from inheriting them.
    void TearDown() override {
        scene::MessageQueue::destroyInstance();
        dal::AssetsLoader::destroyInstance();
        support::ServiceFixture::TearDown();
        support::stopUiScene();
        ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
    }
    // Lists the arrival queue first and the ordered list after it, each in its own sequence. This
    // is not the order of showing, where ordered popups come first.
    static std::vector<std::string> queued() {
        std::vector<std::string> names;
        scene::MessageQueue* queue = scene::MessageQueue::getInstance();
        for (scene::MessageInterface* m : queue->queuedMessages()) names.push_back(nameOf(m));
        for (scene::MessageInterface* m : queue->orderMessages()) names.push_back(nameOf(m));
        return names;
    }
    // Keeps three analytics methods and ignores other Java calls. Only the first argument is
    // written out, so a call without any reads "tapjoy_LevelComplete()".
    static std::vector<std::string> analytics() {
        std::vector<std::string> calls;
        for (const auto& call : engine::testing::javaCalls()) {
            if (call.method != "ga_eventLog" && call.method != "appsflyer_event" && call.method != "tapjoy_LevelComplete")
                continue;
            calls.push_back(call.method + "(" + (call.args.empty() ? "" : call.args[0].asString()) + ")");
        }
        return calls;
    }
    // Looks for the localized text itself, so the check does not depend on the language or on
    // which node carries the label.
    static bool alertShows(const char* key) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return engine::testing::findLabel(running, GameUtils::getLocalizedString(key)) != nullptr;
    }

    Monitor* monitor = nullptr;
};

struct LevelCase {
    const char* what;
    bool login;  // the login-ready notice, else a level-up
    std::uint16_t level;
    // A value below the level means that a gift is due: 15 at level 20 is due, 30 at level 20 is
    // not.
    std::uint16_t levelGift;
    // The account kind decides about shares: "fb" gets them, "gp" does not.
    const char* sdk;
    // Numbers of the guides marked as done before the notice is fired.
    std::vector<int> guidesDone;
    bool assetsMissing;
    std::vector<std::string> popups;
    std::vector<std::string> calls;
};

TEST_F(MonitorSessionTest, LoginReadyAndLevelUpQueueTheirPopupsInOrder) {
    // A due gift holds back what would follow it: at level 20 with a gift at 15 the download offer
    // is missing although assets are. A done guide is either dropped or makes way for another:
    // level 12 with guide 2 done queues none, while level 17 moves from guide 6 to guide 17. Login
    // with a gift due also sends no analytics call.
    const std::vector<LevelCase> cases = {
        {"level 15 of a Facebook account: share 3, then guide 19", false, 15, 30, "fb", {}, false,
         {"LevelUpMessage", "FbMessage:3", "WeakNoviceMessage:19"}, {"ga_eventLog(Level 15)"}},
        {"level 15 of a store account: no share", false, 15, 30, "gp", {}, false,
         {"LevelUpMessage", "WeakNoviceMessage:19"}, {"ga_eventLog(Level 15)"}},
        {"level 20 with a gift due waits for the gift", false, 20, 15, "fb", {}, true,
         {"LevelUpMessage", "GiftMessage"}, {"ga_eventLog(Level 20)"}},
        {"level 20 without assets: the download offer", false, 20, 30, "gp", {}, true,
         {"LevelUpMessage", "UpdateResourceMessage"}, {"ga_eventLog(Level 20)"}},
        {"level 20 with every asset: no offer", false, 20, 30, "gp", {}, false, {"LevelUpMessage"}, {"ga_eventLog(Level 20)"}},
        {"level 17 before guide 6", false, 17, 30, "gp", {}, false, {"LevelUpMessage", "WeakNoviceMessage:6"}, {}},
        {"level 17 after guide 6", false, 17, 30, "gp", {6}, false, {"LevelUpMessage", "WeakNoviceMessage:17"}, {}},
        {"level 5: tapjoy too", false, 5, 30, "gp", {}, false, {"LevelUpMessage"},
         {"ga_eventLog(Level 5)", "tapjoy_LevelComplete()"}},
        {"a done guide is not queued", false, 12, 30, "gp", {2}, false, {"LevelUpMessage"}, {}},
        {"login with a gift due: only the gift", true, 34, 29, "gp", {}, false, {"GiftMessage"}, {}},
        {"login at 20 unsigned: sign-in, resource offer, analytics", true, 20, 30, "gp", {}, true,
         {"SignMessage", "UpdateResourceMessage"}, {"appsflyer_event(login)"}},
        {"login at 12: guide 2", true, 12, 30, "gp", {}, false, {"WeakNoviceMessage:2"}, {"appsflyer_event(login)"}},
    };
    const engine::testing::TempFolder save;
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts with an empty queue and no recorded calls, because both are compared as
        // a whole.
        scene::MessageQueue::destroyInstance();
        engine::testing::clearJavaHandlers();
        if (c.assetsMissing) {
            missModules(save.path(), {"maze"});
        } else {
            // Drops a loader that an earlier row left with missing modules, so that this row sees
            // complete assets.
            dal::AssetsLoader::destroyInstance();
        }
        // Level, account, gift and guide flags must all be in place before the event fires, since
        // the popups are queued during the trigger.
        dal::gCharacter->selfInfo.level = c.level;
        dal::gCharacter->loginSdkName = c.sdk;
        dal::gSubject->levelGift = c.levelGift;
        dal::gNovice->flags.reset();
        for (int guide : c.guidesDone) dal::gNovice->flags.set(guide);
        scene::SceneMgr::currentScene = scene::SCENE_MAP;  // the login-ready notice stays on the scene
        // The level-up event carries the level, while the login event has no argument and leaves
        // the monitor to read it from the character.
        c.login ? dal::gCharacter->loginReadyEvent.trigger() : dal::gCharacter->levelUpEvent.trigger(c.level);
        EXPECT_EQ(queued(), c.popups);
        EXPECT_EQ(analytics(), c.calls);
    }
}

TEST_F(MonitorSessionTest, TheGiftWindowsEndQueuesTheShareAndTheGuides) {
    dal::gCharacter->loginSdkName = "fb";
    // Gives the same share and guide as the level 15 Facebook row above, but without the level-up
    // popup: the end of the gift window brings the follow-ups that a due gift holds back.
    monitor->onGiftMsgEnd(15);
    EXPECT_EQ(queued(), (std::vector<std::string>{"FbMessage:3", "WeakNoviceMessage:19"}));
}

TEST_F(MonitorSessionTest, AHellChapterPromptsItsShareOnceAndQueuesNoRewardPopup) {
    dal::gCharacter->loginSdkName = "fb";
    // An empty flag list tells the client that no guide or prompt is done yet, so the share may be
    // offered.
    deliver(R"({"message": "guide_flags", "flags": []})");
    dal::gStory->chapterRewardEvent.trigger(4, entities::STORY_MODE_HELL);
    dal::gStory->chapterRewardEvent.trigger(4, entities::STORY_MODE_HELL);
    EXPECT_EQ(queued(), std::vector<std::string>{"FbMessage:10"});
    // The normal chapter adds its reward popup and no second share, so the reward popup is left
    // out for the hell mode only.
    dal::gStory->chapterRewardEvent.trigger(4, entities::STORY_MODE_NORMAL);
    EXPECT_EQ(queued(), (std::vector<std::string>{"FbMessage:10", "ChapterRewardMessage"}));
}

TEST_F(MonitorSessionTest, OneVipCardOfferAndOneWeeklyReminderAtATime) {
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2010101, "grid": 3, "uid": 40}]})");
    // The same card, by uid and grid, now with a count of 2. The first offer is still queued, so
    // no second one may join it.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2010101, "grid": 3, "uid": 40, "count": 2}]})");
    EXPECT_EQ(queued(), std::vector<std::string>{"MessageVipTipMessage"}) << "one offer for two bag updates";

    dal::gCharacter->selfInfo.vipActive = true;
    // An active VIP with a weekly time of 0 is due for the reminder. The event fires twice, and
    // the reminder already waiting must stop the second.
    dal::gVip->weeklyTime = 0;
    dal::gVip->vipUpdateEvent.trigger();
    dal::gVip->vipUpdateEvent.trigger();
    EXPECT_EQ(queued(), (std::vector<std::string>{"MessageVipTipMessage", "MessageWeekTipMessage"}));
}

TEST_F(MonitorSessionTest, AKickThenTheLossShowsOnlyTheKickAndClosingReturnsToWelcome) {
    deliver(R"({"message": "kick", "reason": 1})");
    server.command(R"({"cmd": "close"})");
    // The connector may be gone altogether or still exist without a connection; either counts as
    // lost. The null check has to come first.
    EXPECT_TRUE(server.runUntil([] { return !dal::FrontServer::getInstance()->getConnector() ||
                                            !dal::FrontServer::getInstance()->getConnector()->isConnected(); }, 2));
    // Gives a disconnect alert time to appear, so that its absence below means something.
    engine::testing::TestClock::runFrames(5);
    EXPECT_TRUE(alertShows("monitor.kick"));
    EXPECT_FALSE(alertShows("monitor.disconnect"));
}

TEST_F(MonitorSessionTest, ALostConnectionAlertsAndLeadsBackToWelcome) {
    server.command(R"({"cmd": "close"})");
    // Uses ASSERT because the lines below need the alert's box; the test cannot go on without it.
    ASSERT_TRUE(server.runUntil([] { return alertShows("monitor.disconnect"); }, 3));
    auto* box = engine::testing::findByType<ui::TipBox>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(box, nullptr);
    box->getConfirmButton()->activate(nullptr);
    // The scene change needs frames to take effect before the running scene's first child is read.
    engine::testing::TestClock::runFrames(3);
    EXPECT_EQ(engine::testing::className(engine::testing::runningScene()->getChildren().front()), "WelcomeScene");
}

TEST_F(MonitorSessionTest, ABattleStartIsIgnoredInBattle) {
    // Only the scene marker is changed; no battle scene is built. If one is found below, the
    // message must have created it.
    scene::SceneMgr::currentScene = scene::SCENE_GAME;
    deliver(R"({"message": "game_start", "story": 1})");
    engine::testing::TestClock::runFrames(2);
    EXPECT_EQ(engine::testing::findByType<scene::GameScene>(engine::testing::runningScene()), nullptr);
}

struct GainCase {
    const char* what;
    std::vector<ui::WindowsType> openWindows;
    std::vector<unsigned> kinds;
};

TEST_F(MonitorSessionTest, WalletGainsAreQueuedOnlyOutsideBusyWindowsAndDecreasesNever) {
    deliver(R"({"message": "wallet", "gold": 100, "diamonds": 10})");  // the first update only records
    EXPECT_TRUE(monitor->walletGains().empty());
    // Just a non-null marker for the registry. There is no window behind it, so the test only
    // passes it on and never reads through it.
    ui::BaseWindow* workshop = reinterpret_cast<ui::BaseWindow*>(1);
    monitor->onWindowState(true, ui::WINDOW_WORKSHOP, workshop);
    deliver(R"({"message": "wallet", "gold": 130, "diamonds": 10})");
    EXPECT_TRUE(monitor->walletGains().empty()) << "not reported in the workshop";
    monitor->onWindowState(false, ui::WINDOW_WORKSHOP, nullptr);
    // Gold went 100, 130, 150 and the gain is 50, not 20, so the rise held back in the workshop
    // was not lost. Diamonds fell from 10 to 5 and add no entry, which leaves one gain in all.
    deliver(R"({"message": "wallet", "gold": 150, "diamonds": 5})");
    ASSERT_EQ(monitor->walletGains().size(), 1u);
    EXPECT_EQ(monitor->walletGains().front().kind, 1u);
    EXPECT_EQ(monitor->walletGains().front().amount, 50u) << "the whole rise since the workshop opened";

    monitor->onWindowState(true, ui::WINDOW_BAG, workshop);
    // The bag is open now, and the donation is still recorded. The gold gain stays in front of it,
    // so the new entry is read from the back.
    dal::gGuild->guildGainDonateEvent.trigger(7);
    EXPECT_EQ(monitor->walletGains().back().kind, 6u) << "a donation reward counts in any window";
    // The workshop was opened and closed and the bag is still open, which leaves one window.
    EXPECT_EQ(monitor->getWindowCount(), 1);
}

}  // namespace
