// A player's start-up by touches over loopback: the account choice, the area window, the table
// update and login, the registration carousel, the asset download and the main city, then the
// dropped connection back to the welcome scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameUtils.h"
#include "SDKInterface.h"
#include "SceneWalk.h"
#include "dal/ServerListLoader.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "scene/EffectLayer.h"
#include "scene/SceneMgr.h"
#include "scene/loading/AssetsLoadingScene.h"
#include "scene/loading/RegisterCharacterLayer.h"
#include "scene/main/MainScene.h"
#include "scene/welcome/AccountSelectLayer.h"
#include "scene/welcome/AreaItem.h"
#include "scene/welcome/AreaListPanel.h"
#include "scene/welcome/NoticeWindow.h"
#include "scene/welcome/RecentlyList.h"
#include "scene/welcome/SelectAreaWindow.h"
#include "scene/welcome/ServerSelector.h"
#include "scene/welcome/WelcomeScene.h"
#include "support/ClientBench.h"
#include "testing/EngineFixture.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"

namespace {

using engine::testing::findByType;
using engine::testing::runningScene;
using engine::testing::TouchInput;

// First login without a character; level 12 is above the free asset level.
constexpr const char* kAccount = R"({"result": 1, "character": {"uid": 1001, "nickname": "Demo", "level": 12}})";

// Drives the client through touches only, finding nodes by type in whichever scene is running, so
// each lookup fits the scene of that moment and may return null after a switch.
class StartUpTest : public ::testing::Test {
protected:
    // The body runs after both members are built but before a test calls launch, so each test
    // begins with the update check not yet done, even when another test ran earlier in the
    // process.
    StartUpTest() { scene::WelcomeScene::resetUpdateCheckForTests(); }
    template <class T>
    T* find() {
        return findByType<T>(runningScene());
    }
    // Looks the node up afresh on each poll, since the scene may change while waiting. The node
    // has to be effectively visible as well as present, so a window kept hidden doesn't end the
    // wait.
    template <class T>
    bool waitFor() {
        return bench.runUntil([this] { return find<T>() != nullptr && engine::testing::isEffectivelyVisible(find<T>()); });
    }
    // Looks for the localized text of the key, so the expectation follows the string table instead
    // of a fixed wording.
    bool showing(const char* key) {
        return engine::testing::findLabel(runningScene(), GameUtils::getLocalizedString(key)) != nullptr;
    }
    // Returns null while the panel has no row of that name, which lets a test poll with it until
    // the rows come.
    scene::welcome::AreaItem* areaItem(scene::welcome::AreaListPanel* panel, const std::string& name) {
        for (auto* item : engine::testing::findAll<scene::welcome::AreaItem>(panel))
            if (item->getArea().name == name) return item;
        return nullptr;
    }

    engine::testing::EngineFixture engine;
    // Declared after the engine, so it is built on a running engine and destroyed before it.
    support::ClientBench bench{kAccount};
};

TEST_F(StartUpTest, AFirstRunWalksIntoTheMainCityAndADroppedConnectionLeadsBack) {
    // Set before launch so that the first press of the start button meets an area that is down,
    // and the player has to pick another one.
    engine::Settings::getInstance()->setInteger("kx.def_area", 1003);  // a down area remembered
    bench.launch();
    ASSERT_TRUE(waitFor<scene::welcome::AccountSelectLayer>()) << "a first run chooses the account";
    bench.tap(find<scene::welcome::AccountSelectLayer>()->getStartNowButton());
    EXPECT_EQ(find<scene::welcome::AccountSelectLayer>(), nullptr);

    ASSERT_TRUE(waitFor<scene::welcome::NoticeWindow>()) << "the hub's notices open by themselves";
    ASSERT_TRUE(bench.runUntil([] { return sdkInstance() && sdkInstance()->loggedIn; })) << "the provider's login view";
    bench.tap(find<scene::welcome::NoticeWindow>()->getChildren().back());  // the refresh button only sounds
    // Looked up again after the tap: the window must have survived the refresh button, because it
    // is closed through this pointer.
    auto* notice = find<scene::welcome::NoticeWindow>();
    notice->closeWindow(true);
    engine::testing::TestClock::runFrames(2);

    auto* welcome = find<scene::WelcomeScene>();
    ASSERT_NE(welcome, nullptr);
    bench.tap(welcome->getStartButton());
    EXPECT_TRUE(bench.runUntil([&] { return showing("loading.is_down"); })) << "the remembered area is down";
    // The next tap is aimed at the scene below, so the tip box has to be gone first.
    ASSERT_TRUE(bench.runUntil([&] { return find<ui::TipBox>() == nullptr; })) << "the notice closes by itself";

    bench.tap(welcome->getServerSelector()->getSelectButton());
    ASSERT_TRUE(waitFor<scene::welcome::SelectAreaWindow>());
    auto* window = find<scene::welcome::SelectAreaWindow>();
    // The window can show before its rows do, so the wait is for a row and not for the window
    // alone.
    ASSERT_TRUE(bench.runUntil([&] { return areaItem(window->getPanel(), "Frost Reach") != nullptr; }));
    EXPECT_TRUE(window->getRecentlyList()->getChildren().empty()) << "nothing played yet";
    scene::welcome::AreaItem* down = areaItem(window->getPanel(), "Ember Vale");
    ASSERT_NE(down, nullptr);
    EXPECT_FALSE(down->getButton()->isEnabled());
    bench.tap(areaItem(window->getPanel(), "Frost Reach")->getButton());
    // Choosing an area hides the window without destroying it at once, as the pointer is still
    // used here. The choice itself is kept by the loader: Frost Reach is 1009, replacing the
    // remembered 1003.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dal::ServerListLoader::getInstance()->getSelectedUqid(), 1009u);

    bench.tap(welcome->getStartButton());
    bench.tap(welcome->getStartButton());  // a second press while the login is pending sends nothing more
    ASSERT_TRUE(bench.waitForScene(scene::SCENE_LOADING)) << "the provider's area login";
    ASSERT_TRUE(waitFor<scene::loading::RegisterCharacterLayer>()) << "tables updated, parsed, logged in: no character";
    auto* carousel = find<scene::loading::RegisterCharacterLayer>();
    // A tap during a switch is dropped, as shown below, so the carousel must be at rest before the
    // swipe and before each later tap that should count.
    bench.runUntil([&] { return !carousel->isSwitching(); });
    // The finger moves 200 points to the left at a constant height.
    TouchInput::drag({700, 320}, {500, 320}, 3);  // a swipe to the left brings the right figure in
    // A single frame leaves the switch still under way, which the next tap needs in order to be
    // ignored.
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(carousel->getProfession(), entities::PROFESSION_MAGE);
    bench.tap(carousel->getLeftItem());  // within 0.6 s of the swipe: ignored
    EXPECT_EQ(carousel->getProfession(), entities::PROFESSION_MAGE);
    bench.runUntil([&] { return !carousel->isSwitching(); });
    bench.tap(carousel->getLeftItem());
    EXPECT_EQ(carousel->getProfession(), entities::PROFESSION_WARRIOR);
    bench.runUntil([&] { return !carousel->isSwitching(); });
    bench.tap(carousel->getStartItem());
    bench.tap(carousel->getStartItem());
    // The request is searched as hex text: the characters 2, 0, 0, 0, 1 are the bytes 32 30 30 30
    // 31, which join to 3230303031.
    const std::string registration = bench.gameRequest(3);
    EXPECT_NE(registration.find("3230303031"), std::string::npos) << "the channel code 20001: " << registration;

    ASSERT_TRUE(bench.waitForScene(scene::SCENE_ASSETS_LOADING)) << "the default pack is missing above level 2";
    auto* assets = find<scene::AssetsLoadingScene>();
    // The scene is up before its start button exists, so the button is awaited separately.
    ASSERT_TRUE(bench.runUntil([&] { return assets->getStartButton() != nullptr; }));
    EXPECT_EQ(assets->getTarget(), scene::SCENE_MAIN);
    bench.tap(assets->getStartButton());
    // The button is disabled within the tap itself, so a second press can't start the download
    // again.
    EXPECT_FALSE(assets->getStartButton()->isEnabled());
    ASSERT_TRUE(bench.waitForScene(scene::SCENE_MAIN)) << "downloaded, back to the main city";
    EXPECT_NE(find<scene::MainScene>(), nullptr);
    EXPECT_NE(find<scene::EffectLayer>(), nullptr);

    bench.gameCommand(R"({"cmd": "close"})");
    ASSERT_TRUE(bench.runUntil([&] { return showing("monitor.disconnect"); }));
    bench.tap(find<ui::TipBox>()->getConfirmButton());
    ASSERT_TRUE(bench.waitForLayer("WelcomeScene"));
    EXPECT_EQ(find<scene::welcome::AccountSelectLayer>(), nullptr) << "the provider is remembered now";
    // The condition never holds, so this runs out its whole bound. A second update check sent late
    // by the returning welcome scene would then be in the count below.
    bench.runUntil([] { return false; }, 1);
    EXPECT_EQ(bench.hubRequests("/check_update.php"), 1) << "the update check runs once per process";
}

// Saves the frame to a file and reads it back, so size, row order and colour order are checked on
// the picture as written.
TEST_F(StartUpTest, AScreenshotIsTheWholeFrameWithTheSpritesWhereTheyStand) {
    bench.launch();
    ASSERT_TRUE(waitFor<scene::welcome::AccountSelectLayer>());
    std::filesystem::create_directories(bench.saveFolder());
    const std::string path = bench.saveFolder() + "shot.png";
    ASSERT_TRUE(SceneWalk::saveScreen(path));
    auto* picture = new engine::Image();
    ASSERT_TRUE(picture->initWithImageFile(path));
    EXPECT_EQ(picture->getWidth(), support::ClientBench::kWidth);
    EXPECT_EQ(picture->getHeight(), support::ClientBench::kHeight);
    // The logo's gold 200 points above the centre, rows counted from the top.
    const unsigned char* logo = picture->getData() + (120 * picture->getWidth() + 480) * 4;
    // A pixel takes four bytes, of which the first three are compared. With the centre at row 320,
    // 200 points higher is row 320 - 200 = 120; an upside-down picture would have its rows counted
    // from the wrong end.
    EXPECT_EQ((std::vector<int>{logo[0], logo[1], logo[2]}), (std::vector<int>{230, 180, 60}));
    picture->release();
}

// The caption comes from the latest log line beginning with "demo: ", with that prefix dropped.
// The "host: " line is logged after it to show that other kinds don't replace it.
TEST_F(StartUpTest, APictureGoesIntoTheIndexWithItsStepsLine) {
    bench.launch();
    ASSERT_TRUE(waitFor<scene::welcome::AccountSelectLayer>());
    std::filesystem::create_directories(bench.saveFolder());
    PictureIndex index;
    // The index is a local whose address is handed over, so it must be unset before the test
    // returns.
    SceneWalk::recordInto(&index);
    engine::log("demo: looked at the account choice");
    engine::log("host: a line of another kind");
    // The result is kept and asserted only after the index is unset: a failing ASSERT returns at
    // once and would leave the recorder pointing at a dead object.
    const bool saved = SceneWalk::saveScreen(bench.saveFolder() + "01-account.png");
    SceneWalk::recordInto(nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(index.size(), 1u);
    EXPECT_NE(index.html().find("01-account.png: looked at the account choice</figcaption>"), std::string::npos);
    EXPECT_TRUE(SceneWalk::saveScreen(bench.saveFolder() + "02-unlisted.png"));
    EXPECT_EQ(index.size(), 1u) << "no index set, none recorded";
}

}  // namespace
