/*
 * Drives the loading scene's failure and login paths by calling their handlers directly, then
 * checks what the player is shown and where it leads. A handler puts an alert box into the scene,
 * one frame later the test finds it by type, and pressing its confirm button either asks the
 * application to end or goes back to the welcome scene. Expected texts come from the localized
 * strings, so the fixture has to point the file lookup at the app's data before a test body runs.
 */
#include "scene/loading/LoadingScene.h"

#include <gtest/gtest.h>

#include <string>

#include "GameUtils.h"
#include "SDKInterface.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "scene/loading/LoadingSceneImpl.h"
#include "support/UiScene.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"

namespace {

using scene::LoadingScene;

class LoadingSceneTest : public support::UiSceneTest {
protected:
    // The app's own texts.
    LoadingSceneTest() {
        engine::testing::setLenientResources({40, 40});
        engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app");
        engine::Files::getInstance()->setSearchPaths({"image"});
        // Purged after the root and search path are set, so that what GameUtils reads next is
        // looked up under the app's data.
        GameUtils::purgeGameUtils();
    }
};

TEST_F(LoadingSceneTest, EachTemplateUpdateFailureHasItsText) {
    struct Case {
        int code;
        const char* key;
    };
    const Case cases[] = {{-1, "loading.network_err"}, {-2, "loading.vsn_too_low"}, {-3, "loading.space_not_enough"},
                          {-200, "loading.no_sd_card"}};
    for (const Case& c : cases) EXPECT_EQ(LoadingScene::failureText(c.code), GameUtils::getLocalizedString(c.key));
    // The literal sentence backs up the loop, which would also pass if both sides gave the same
    // wrong text.
    EXPECT_EQ(LoadingScene::failureText(-3), "There is not enough space to save the game data.");
    // A code outside the table gets the general text with its number in brackets.
    EXPECT_EQ(LoadingScene::failureText(404), "The game data could not be loaded (404).");
}

TEST_F(LoadingSceneTest, AFailedUpdateAlertsAndEndsTheApplication) {
    LoadingScene* loading = LoadingScene::create();
    scene->addChild(loading);
    loading->onLoadingFail(-3);
    engine::testing::TestClock::runFrames(1);
    auto* box = engine::testing::findByType<ui::TipBox>(scene);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(engine::testing::findLabel(box, GameUtils::getLocalizedString("loading.space_not_enough")), nullptr);
    box->getConfirmButton()->activate(nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

// Without a provider nothing is read from it: the account refuses and the alert leads back.
TEST_F(LoadingSceneTest, WithoutAProviderTheLoginIsRefusedAndTheAlertLeadsToWelcome) {
    destroySDK();
    LoadingScene* loading = LoadingScene::create();
    scene->addChild(loading);
    scene::LoadingSceneImpl* impl = scene::LoadingSceneImpl::create(*loading);
    loading->addChild(impl);
    impl->handleLoadingTemplateSuccess();
    engine::testing::TestClock::runFrames(1);
    auto* box = engine::testing::findByType<ui::TipBox>(scene);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(engine::testing::findLabel(box, GameUtils::getLocalizedString("login.fs_bad_session")), nullptr);
    box->getConfirmButton()->activate(nullptr);
    // The scene change gets two frames, and the running scene is then asked for anew because the
    // fixture's pointer still names the old one.
    engine::testing::TestClock::runFrames(2);
    EXPECT_EQ(engine::testing::className(engine::testing::runningScene()->getChildren().front()), "WelcomeScene");
}

}  // namespace
