/*
 * Drives the welcome scene from its opening to a press on the start button and checks whether an
 * upgrade or a login goes to the Java side, whether a login provider is made, and whether the
 * account choice appears. open() stores the provider and sets the HTTP answers before it creates
 * the scene, so both are ready when the scene asks for them. The update checker, the server list
 * and the SDK are shared instances that outlive a scene, so the fixture takes them down after each
 * test.
 */
#include "scene/welcome/WelcomeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUtils.h"
#include "SDKInterface.h"
#include "SDKLoginFB.h"
#include "dal/ServerListLoader.h"
#include "dal/UpdateChecker.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "scene/welcome/AccountSelectLayer.h"
#include "support/UiScene.h"
#include "testing/HttpTesting.h"
#include "testing/JavaHandlers.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/TipBlock.h"

namespace {

constexpr const char* kAreas = R"(<arealist>
  <area uq="1009" id="9" n="Frost Reach" flag="1" res="http://127.0.0.1:1/" vsn="1.0.0"><fs><s ip="127.0.0.1" port="1"/></fs></area>
</arealist>)";

// Builds the hub's answer. The fixture fixes the client's own version at 1.0.0, so latest decides
// whether the offer is newer, while force decides whether the start may go on after it.
std::string updateInfo(const char* latest, bool force) {
    return std::string(R"(<update latest=")") + latest + R"(" url="http://127.0.0.1/c.apk" force=")" +
           (force ? "true" : "false") + R"(" msg="new"><news/></update>)";
}

// Calls of that Java method, after the first `from` calls of all.
int callsOf(const std::string& method, size_t from = 0) {
    const auto calls = engine::testing::javaCalls();
    int count = 0;
    for (size_t i = from; i < calls.size(); ++i) count += calls[i].method == method;
    return count;
}

// A welcome scene with the store provider remembered, one open area and the hub's update answer.
class WelcomeSceneTest : public support::UiSceneTest {
protected:
    WelcomeSceneTest() {
        engine::testing::setLenientResources({40, 40});
        engine::testing::registerJavaHandler("com/orvik/kx/Device", "getVersion", "()Ljava/lang/String;",
                                             [](auto&) { return engine::JavaValue("1.0.0"); });
        GameUtils::purgeGameUtils();
        scene::WelcomeScene::resetUpdateCheckForTests();
    }
    ~WelcomeSceneTest() override {
        ui::TipBlock::close();
        dal::UpdateChecker::destroyInstance();
        dal::ServerListLoader::destroyInstance();
        destroySDK();
    }
    scene::WelcomeScene* open(const std::string& storedProvider, const std::string& update) {
        engine::Settings::getInstance()->setString("character.sdk", storedProvider);
        engine::testing::clearHttpResponders();
        engine::testing::respondHttp("/arealist.php", 200, kAreas);
        engine::testing::respondHttp("/check_update.php", 200, update);
        dal::UpdateChecker::destroyInstance();
        scene::WelcomeScene* welcome = scene::WelcomeScene::create();
        scene->addChild(welcome);
        // Two requests are expected, the area list and the update check. The frames after the wait
        // let the scene act on the replies, and the second round does the same for anything the
        // first one set off.
        engine::testing::waitForHttp(2);
        engine::testing::TestClock::runFrames(2);
        engine::testing::waitForHttp(2);
        engine::testing::TestClock::runFrames(2);
        return welcome;
    }
};

struct UpgradeCase {
    const char* what;
    const char* latest;
    bool force;
    int upgrades;
    int logins;
};

TEST_F(WelcomeSceneTest, StartOffersOnlyANewerClientAndOnlyAForcedOneStopsIt) {
    const UpgradeCase cases[] = {
        {"an optional newer client, then the login", "1.0.1", false, 1, 1},
        {"a forced newer client stops the start", "1.0.1", true, 1, 0},
        {"an older one, even forced, does not block", "0.9.0", true, 0, 1},
        {"the same version", "1.0.0", true, 0, 1},
    };
    // Force counts only for a newer version: 1.0.1 with force gives one doUpgrade and no login,
    // whereas 0.9.0 with force gives the login alone.
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        ui::TipBlock::close();
        scene::WelcomeScene::resetUpdateCheckForTests();
        scene::WelcomeScene* welcome = open("gp", updateInfo(c.latest, c.force));
        ASSERT_TRUE(dal::UpdateChecker::getInstance()->isDone());
        ASSERT_NE(sdkInstance(), nullptr);
        sdkInstance()->loggedIn = true;
        ASSERT_NE(dal::ServerListLoader::getInstance()->getSelectedAreaInfo(), nullptr);
        // Calls made by earlier cases or while the scene opened stay out of the counts below.
        const size_t before = engine::testing::javaCalls().size();
        welcome->getStartButton()->activate(nullptr);
        EXPECT_EQ(callsOf("doUpgrade", before), c.upgrades);
        EXPECT_EQ(callsOf("sdk_doLogin", before), c.logins);
    }
}

TEST_F(WelcomeSceneTest, BackFromTheCityTheSceneKindIsTheWelcomes) {
    scene::SceneMgr::currentScene = scene::SCENE_MAIN;
    open("gp", updateInfo("1.0.0", false));
    EXPECT_EQ(scene::SceneMgr::currentScene, scene::SCENE_WELCOME);
}

TEST_F(WelcomeSceneTest, APendingStartSendsNoSecondLoginAndAttachesOnce) {
    scene::WelcomeScene* welcome = open("gp", updateInfo("1.0.0", false));
    sdkInstance()->loggedIn = true;
    welcome->getStartButton()->activate(nullptr);
    // The second press comes while the first login is still unanswered, so it must neither call
    // Java again nor add a second handler.
    welcome->getStartButton()->activate(nullptr);
    EXPECT_EQ(callsOf("sdk_doLogin"), 1);
    EXPECT_EQ(sdkInstance()->loginEvent.handlers().size(), 1u);
    // The refusal reaches the scene within the next two frames. It clears the pending state and
    // leaves no handler, so the third press can log in again.
    sdkInstance()->setLoginFail(3, "no");
    engine::testing::TestClock::runFrames(2);
    EXPECT_FALSE(welcome->isLoginPending());
    EXPECT_TRUE(sdkInstance()->loginEvent.handlers().empty()) << "the reply was taken once";
    welcome->getStartButton()->activate(nullptr);
    EXPECT_EQ(callsOf("sdk_doLogin"), 2) << "after a refusal the player may try again";
}

TEST_F(WelcomeSceneTest, TheRememberedProviderSkipsTheChoice) {
    struct Case {
        const char* stored;
        bool choice;
        const char* provider;
    };
    // A null provider means that no SDK is checked. An empty name and one that is not accepted
    // both lead to the choice.
    const Case cases[] = {{"fb", false, "SDKLoginFB"}, {"gp", false, "SDKGPS"}, {"", true, nullptr}, {"orvik", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        scene->removeAllChildren();
        // The SDK of the case before would otherwise still be there and could pass for this one's.
        destroySDK();
        open(c.stored, updateInfo("1.0.0", false));
        EXPECT_EQ(engine::testing::findByType<scene::welcome::AccountSelectLayer>(scene) != nullptr, c.choice);
        if (c.provider) {
            ASSERT_NE(sdkInstance(), nullptr);
            // For gp this shows only that the SDK made is not an SDKLoginFB; its own class is not
            // checked.
            EXPECT_EQ(dynamic_cast<SDKLoginFB*>(sdkInstance()) != nullptr, std::string(c.provider) == "SDKLoginFB");
        }
    }
}

}  // namespace
