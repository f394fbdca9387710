/*
 * Plays the main city as a player would: it taps buildings, drags the map, harvests resources and
 * waits, with server messages changing the state in between. Level and tutorial step decide which
 * buildings stand on the map. A tap opens either the ring of buttons or a window, and an open
 * window hides the city and the menu until it is closed. Tests tap through tapOnMap, which first
 * brings the target on screen, and find the opened window by its tag in the scene. Clock steps
 * stand in for slides, glides, walks and idle time.
 */
#include "scene/main/MainCityLayer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/Monitor.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/CityBuildingMenu.h"
#include "scene/main/CityMap.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "support/CityScene.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"
#include "ui/TipText.h"

namespace {

using engine::testing::TouchInput;
using scene::main::CityBuilding;
using scene::main::MainCityLayer;

// The building types that shownTypes looks up. It uses the result of building without a null
// check, so a type listed here must have a node on the map.
constexpr std::uint32_t kAllTypes[] = {0, 1, 2, 3, 10, 11, 12, 14, 15, 16};

class MainCityLayerTest : public support::CitySceneTest {
protected:
    MainCityLayer* layer() { return city->getCityLayer(); }
    // Searches the map's nodes themselves, so a building is found even while it is hidden. Null
    // means that the map has no building of the type.
    CityBuilding* building(std::uint32_t type) {
        for (CityBuilding* one : engine::testing::findAll<CityBuilding>(layer()->getCityMap()))
            if (one->getBuildingType() == type) return one;
        return nullptr;
    }
    std::set<std::uint32_t> shownTypes() {
        std::set<std::uint32_t> shown;
        for (std::uint32_t type : kAllTypes)
            if (building(type)->isVisible()) shown.insert(type);
        return shown;
    }
    // Brings the node into the middle of the screen and taps its lower left quarter (clear of the
    // gather buttons over the buildings).
    void tapOnMap(engine::Node* node) {
        // The map has to move first, since the world position worked out below depends on where
        // the map stands.
        layer()->getCityMap()->setViewpointCenter(node->getPosition(), 0);
        const engine::Size size = node->getContentSize();
        engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 4, size.height / 4));
        TouchInput::tap(at);
    }
    // Null when no window is open. The tag is shared by the windows, so their kind has to be asked
    // for separately.
    ui::BaseWindow* openWindow() {
        return dynamic_cast<ui::BaseWindow*>(scene->getChildByTag(ui::BaseWindow::kTag));
    }
};

TEST_F(MainCityLayerTest, BuildingsShowByLevelAndTutorialStep) {
    // Level and step must both be reached. Type 0 is missing at level 3 with step 22 and at level
    // 4 with step 14, and appears at level 4 with step 15. Type 1 is missing at level 5 with step
    // 16 and appears with step 17.
    const struct {
        std::uint16_t level;
        std::uint32_t step;
        bool arenaGuide;
        std::set<std::uint32_t> shown;
    } cases[] = {
        {3, 22, false, {}},
        {4, 14, false, {}},
        {4, 15, false, {0}},
        {5, 16, false, {0}},
        {5, 17, false, {0, 1}},
        {12, 22, false, {0, 1, 11}},
        {21, 22, false, {0, 1, 2, 11}},
        {21, 22, true, {0, 1, 2, 11, 12}},
        {22, 22, false, {0, 1, 2, 11, 12}},
        {26, 22, false, {0, 1, 2, 3, 10, 11, 12}},
        {35, 22, false, {0, 1, 2, 3, 10, 11, 12, 14, 15, 16}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        dal::gNovice->step = row.step;
        // Sent in each row because the level alone does not decide type 12: at level 21 it needs
        // the arena guide's flag 4, at 22 it shows without it.
        deliver(row.arenaGuide ? R"({"message": "guide_flags", "flags": [4]})" : R"({"message": "guide_flags"})");
        layer()->updateLevelVisible(row.level);
        EXPECT_EQ(shownTypes(), row.shown);
    }
    // Types 11 and 15 are visible after the last row and still give null here, so a caller cannot
    // take null to mean that the building is hidden.
    EXPECT_EQ(layer()->getBuildingByType(entities::BuildingType(11)), nullptr);
    EXPECT_EQ(layer()->getBuildingByType(entities::BuildingType(15)), nullptr);
    EXPECT_EQ(layer()->getBuildingByType(entities::BuildingType(12)), building(12));
}

TEST_F(MainCityLayerTest, BuildingTitlesFollowTheServersLevels) {
    EXPECT_EQ(building(0)->getBuildingLevel(), 2);
    EXPECT_EQ(building(2)->getBuildingLevel(), 3);
    // A level of -1 stands for no level. Type 12 keeps it even when the server names a level of 9
    // for it below.
    EXPECT_EQ(building(12)->getBuildingLevel(), -1);
    deliver(R"({"message": "buildings", "buildings": [{"type": 0, "level": 3}, {"type": 12, "level": 9}]})");
    EXPECT_EQ(building(0)->getBuildingLevel(), 3);
    EXPECT_EQ(building(12)->getBuildingLevel(), -1);
}

TEST_F(MainCityLayerTest, CoreBuildingsOpenTheirRingWithTheirButtons) {
    const struct {
        std::uint32_t type;
        bool impose;
        bool enter;
        ui::WindowsType opened;  // by the enter button, else by the upgrade button
    } cases[] = {{0, true, false, ui::WINDOW_UPGRADE}, {1, false, true, ui::WINDOW_ARMY},
                 {2, false, true, ui::WINDOW_TECH}};
    // One ring serves the three buildings and is only retargeted, so its buttons must be shown or
    // hidden afresh for each of them.
    scene::main::CityBuildingMenu* ring = layer()->getBuildingMenu();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.type);
        tapOnMap(building(row.type));
        ASSERT_TRUE(ring->isVisible());
        EXPECT_EQ(ring->getBuildingType(), row.type);
        EXPECT_TRUE(ring->getUpgradeButton()->isVisible());
        EXPECT_EQ(ring->getImposeButton()->isVisible(), row.impose);
        EXPECT_EQ(ring->getEnterButton()->isVisible(), row.enter);
        // The buttons slide out from the building, and their places are fixed once the slide is
        // over: upgrade at 126 on the right, enter at -127 on the left.
        engine::testing::TestClock::advance(0.4f);
        EXPECT_EQ(ring->getUpgradeButton()->getPositionX(), 126);
        ui::Button* tapped = row.enter ? ring->getEnterButton() : ring->getUpgradeButton();
        if (row.enter) {
            EXPECT_EQ(tapped->getPositionX(), -127);
        }
        TouchInput::tapNode(tapped);
        EXPECT_FALSE(ring->isVisible());
        ASSERT_NE(openWindow(), nullptr);
        EXPECT_EQ(openWindow()->getWindowsType(), row.opened);
        // Closed before the next row, because an open window hides the buildings that the next tap
        // needs.
        openWindow()->closeWindow(false);
    }
    // A building without a ring may still be passed in; the ring then stays hidden.
    ring->setBuildingType(entities::BuildingType(10));
    EXPECT_FALSE(ring->isVisible()) << "no ring above the warehouse";
}

TEST_F(MainCityLayerTest, TheImposeButtonOpensFromLevelFourteen) {
    scene::main::CityBuildingMenu* ring = layer()->getBuildingMenu();
    // The two levels on either side of the limit: 13 gets the tip and no window, 14 gets the
    // window and no tip.
    for (std::uint16_t level : {13, 14}) {
        SCOPED_TRACE(level);
        dal::gCharacter->selfInfo.level = level;
        // The record of tips outlives a single tip, so it is emptied for the counts below to speak
        // of this level alone.
        ui::TipText::clearShownRecord();
        ring->setBuildingType(entities::BuildingType(0));
        // Calls the handler directly, so the result depends on the level check and not on where
        // the button lies.
        ring->menuClickCallback(ring->getImposeButton());
        if (level == 13) {
            ASSERT_EQ(ui::TipText::shownRecord().size(), 1u);
            EXPECT_EQ(ui::TipText::shownRecord()[0].text, "Opens at level 14.");
            EXPECT_EQ(openWindow(), nullptr);
        } else {
            EXPECT_TRUE(ui::TipText::shownRecord().empty());
            ASSERT_NE(openWindow(), nullptr);
            EXPECT_EQ(openWindow()->getWindowsType(), ui::WINDOW_IMPOSE);
        }
    }
}

TEST_F(MainCityLayerTest, AWindowOpenedByATapHidesCityAndMenuAndClosingRestoresThem) {
    CityBuilding* warehouse = building(3);
    ui::Button* gold = layer()->getGatherButton(MainCityLayer::RES_GOLD);
    ASSERT_TRUE(warehouse->isVisible());
    ASSERT_TRUE(gold->isVisible());
    // Type 14 is still hidden at the starting level and is the building that the level message
    // below unlocks.
    CityBuilding* maze = building(14);
    ASSERT_FALSE(maze->isVisible());
    // This building has no ring in between: the tap opens its upgrade window at once.
    tapOnMap(warehouse);
    ui::BaseWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_UPGRADE);
    EXPECT_FALSE(warehouse->isVisible());
    EXPECT_FALSE(gold->isVisible());
    EXPECT_FALSE(layer()->getWalker(0)->isVisible());
    EXPECT_FALSE(city->getMenuLayer()->isVisible());
    // Reaching level 28 unlocks the maze while the city is hidden. It must not appear behind the
    // window, but the change may not be lost either, so it shows once the window closes.
    deliver(R"({"message": "level", "level": 28})");
    EXPECT_FALSE(maze->isVisible()) << "recorded while the window is open";
    window->closeWindow(false);
    EXPECT_TRUE(warehouse->isVisible());
    EXPECT_TRUE(gold->isVisible());
    EXPECT_TRUE(maze->isVisible());
    EXPECT_TRUE(layer()->getWalker(0)->isVisible());
    EXPECT_TRUE(city->getMenuLayer()->isVisible());
}

TEST_F(MainCityLayerTest, AWindowDuringADramaNeitherEmptiesTheCityNorShowsTheMenu) {
    // The menu now has two reasons to be hidden, the drama and later the window. Closing the
    // window may lift only its own, so the menu returns when the drama's is lifted too.
    city->setMenuLayerVisible(false);
    CityBuilding* council = building(0);
    scene::main::MainMenuLayer* menu = city->getMenuLayer();
    tapOnMap(building(10));
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_FALSE(council->isVisible());
    openWindow()->closeWindow(false);
    EXPECT_TRUE(council->isVisible());
    EXPECT_FALSE(menu->isVisible()) << "the drama still hides it";
    city->setMenuLayerVisible(true);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MainCityLayerTest, DragsStopAtTheMapsEdges) {
    scene::main::CityMap* map = layer()->getCityMap();
    ASSERT_EQ(map->getContentSize().width, 2240);
    // Four drags of 400 by 200 add up to 1600 by 800, more than the 1280 by 400 that the map can
    // travel, so the edge is reached from any starting place.
    for (int i = 0; i < 4; ++i) TouchInput::drag(engine::Point(300, 250), engine::Point(700, 450), 5);
    engine::testing::TestClock::advance(2);
    EXPECT_EQ(map->getPosition(), engine::Point(0, 0));
    for (int i = 0; i < 4; ++i) TouchInput::drag(engine::Point(700, 450), engine::Point(300, 250), 5);
    engine::testing::TestClock::advance(2);
    // The far corner is the screen size less the map size: 960 - 2240 = -1280 across and 640 -
    // 1040 = -400 up.
    EXPECT_EQ(map->getPosition(), engine::Point(960 - 2240, 640 - 1040));
}

TEST_F(MainCityLayerTest, AFlickGlidesAndSlowsWhileAShortDragStopsDead) {
    scene::main::CityMap* map = layer()->getCityMap();
    // Starts well inside the map. With this point at the screen centre the map stands near x =
    // -920, which leaves room for both drags and the glide before the edge at 0.
    map->setViewpointCenter(engine::Point(1400, 650), 0);
    engine::Point before = map->getPosition();
    TouchInput::drag(engine::Point(400, 300), engine::Point(415, 300), 3);
    engine::Point afterShort = map->getPosition();
    // The map follows the finger one to one while it is down; the inertia comes on top of that
    // after the release.
    EXPECT_EQ(afterShort.x, before.x + 15);
    engine::testing::TestClock::advance(0.5f);
    EXPECT_EQ(map->getPosition(), afterShort) << "15 pixels start no inertia";
    TouchInput::drag(engine::Point(400, 300), engine::Point(500, 300), 3);
    engine::Point released = map->getPosition();
    float speed = layer()->getDragVelocity().x;
    ASSERT_GT(speed, 1.0f);
    // A single step, so that the velocity is reduced exactly once, to 0.85 of its value at
    // release.
    engine::testing::TestClock::step(0.02f);
    EXPECT_GT(map->getPositionX(), released.x);
    EXPECT_NEAR(layer()->getDragVelocity().x, speed * 0.85f, 1e-4);
    engine::testing::TestClock::advance(3);
    float stopped = map->getPositionX();
    // The glide may end with a small rest of velocity. 0.01 / 0.85 is about 0.0118, the largest
    // value that one more reduction would bring to 0.01 or below.
    EXPECT_LE(std::abs(layer()->getDragVelocity().x), 0.01f / 0.85f);
    engine::testing::TestClock::advance(0.5f);
    EXPECT_EQ(map->getPositionX(), stopped);
}

TEST_F(MainCityLayerTest, AGoldHarvestIsRefusedAtAFullWarehouse) {
    // 5000 gold fills the warehouse of this city, which the harvest has to notice before it sends
    // anything.
    deliver(R"({"message": "wallet", "gold": 5000})");
    ui::Button* gold = layer()->getGatherButton(MainCityLayer::RES_GOLD);
    tapOnMap(gold);
    // No request leaves the client, so the refusal comes from its own check and the button stays
    // for a later try.
    EXPECT_TRUE(settle().empty());
    ASSERT_EQ(ui::TipText::shownRecord().size(), 1u);
    EXPECT_EQ(ui::TipText::shownRecord()[0].text, "The warehouse is full.");
    EXPECT_TRUE(gold->isVisible());
}

TEST_F(MainCityLayerTest, AHarvestPlaysItsEffectOnceTheWalletRises) {
    const struct {
        MainCityLayer::Resource resource;
        const char* body;
        const char* sound;
    } cases[] = {{MainCityLayer::RES_SOUL, "02", "sound/gather_soul.mp3"},
                 {MainCityLayer::RES_CRYSTAL, "04", "sound/gather_crystal.mp3"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body);
        ui::Button* button = layer()->getGatherButton(row.resource);
        ASSERT_TRUE(button->isVisible());
        // The button goes away with the tap, before the server answers, so the same harvest cannot
        // be asked for twice. The pending mark stays until the wallet changes.
        tapOnMap(button);
        EXPECT_FALSE(button->isVisible());
        EXPECT_TRUE(layer()->isHarvestPending(row.resource));
        std::vector<std::string> requests = settle();
        ASSERT_EQ(requests.size(), 1u);
        // The space after the number keeps a longer opcode that begins with 104 from matching.
        EXPECT_NE(requests[0].find("opcode=104 "), std::string::npos);
        EXPECT_NE(requests[0].find(std::string("body=") + row.body), std::string::npos);
        // The effect is tied to the rise of the wallet and not to the tap, and a rise from 0 has
        // to count as well.
        EXPECT_TRUE(played(row.sound)) << "also from a balance of 0";
        EXPECT_FALSE(layer()->isHarvestPending(row.resource));
        EXPECT_FALSE(button->isVisible()) << "the server cleared its flag";
    }
    EXPECT_EQ(dal::gCharacter->wallet.crystal, 300u);
    // The third entry is the crystal's, and a value other than 0 there brings its button back.
    deliver(R"({"message": "res_flags", "flags": [0, 0, 2]})");
    EXPECT_TRUE(layer()->getGatherButton(MainCityLayer::RES_CRYSTAL)->isVisible());
}

TEST_F(MainCityLayerTest, WalkersTurnAtTheEndsOfTheirPaths) {
    engine::Sprite* walker = layer()->getWalker(0);
    engine::Sprite* second = layer()->getWalker(1);
    // The advances add up, so the checks look at 14.2, 17.2 and 42.2 s. They compare only the side
    // of the corner a walker is on, which leaves room for small timing differences.
    engine::testing::TestClock::advance(14.2f);
    EXPECT_GT(second->getPositionX(), 1250) << "turned right-down at (1250, 510)";
    EXPECT_LT(second->getPositionY(), 510);
    engine::testing::TestClock::advance(3);
    EXPECT_GT(walker->getPositionX(), 630) << "turned right-up at (630, 300)";
    EXPECT_GT(walker->getPositionY(), 300);
    engine::testing::TestClock::advance(25);
    EXPECT_LT(walker->getPositionX(), 1030) << "and back left-down from (1030, 495)";
    EXPECT_LT(walker->getPositionY(), 495);
}

TEST_F(MainCityLayerTest, TheToolBarsFoldAfterTwentyIdleSecondsFromLevelEight) {
    for (std::uint16_t level : {7, 8}) {
        SCOPED_TRACE(level);
        dal::gCharacter->selfInfo.level = level;
        // Unfolded again for each level, so that a fold seen below belongs to this round.
        city->getMenuLayer()->setToolBarState(scene::main::ARROW_STATE_UNFOLDED, false);
        // A touch starts the idle count afresh. After 20.5 s it has to be 20 or 21, whatever had
        // been counted before.
        TouchInput::tap(engine::Point(480, 320));
        engine::testing::TestClock::advance(20.5f);
        EXPECT_GE(city->getIdleTicks(), 20u) << "counted from the tap";
        EXPECT_LE(city->getIdleTicks(), 21u);
        // The arrow's tag tells the state of the bars: 1 when folded, 0 when unfolded. Level 7
        // stays idle just as long and keeps them open.
        EXPECT_EQ(city->getMenuLayer()->getArrow()->getTag(), level == 8 ? 1 : 0);
    }
}

}  // namespace
