// A window that begins to build and is then dropped (its own init fails after the base's, or no
// scene takes it) undoes what it began: the main scene's menu comes back and the leave-guild
// registry forgets it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "scene/MainMenuContainer.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/BaseWindow.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/fb/FbOldPlayerCallbackWindow.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/warehouse/WarehouseWindow.h"
#include "ui/upgrade/LevelUpMessage.h"
#include "ui/upgrade/LevelUpWindow.h"

namespace {

using engine::testing::TestClock;

// The main scene's menu layer, noting what it was asked.
class MenuStandIn : public engine::Node, public scene::MainMenuContainer {
public:
    void clearScene() override { calls.push_back("clear"); }
    void resumeScene() override { calls.push_back("resume"); }
    bool setAside() const { return !calls.empty() && calls.back() == "clear"; }
    std::vector<std::string> calls;
};

// A window whose own part fails once the base has set the main scene aside.
class PartlyBuiltWindow : public ui::BaseWindow {
public:
    static PartlyBuiltWindow* create() { return engine::createAutoreleased<PartlyBuiltWindow>(); }
    bool init() override {
        engine::Sprite* background = engine::Sprite::create();
        background->setTextureRect(engine::Rect(0, 0, 400, 300));
        if (!initWithBackground(background, true, 0, 0)) return false;
        return false;  // its panel did not build
    }
};

class WindowBuildTest : public guildtest::GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        if (HasFatalFailure()) return;
        menu = new MenuStandIn();
        menu->init();
        running()->addChild(menu, 0, scene::MainMenuContainer::kTag);
        menu->release();
    }
    MenuStandIn* menu = nullptr;
};

TEST_F(WindowBuildTest, AWindowDroppedBeforeItShowsLeavesTheCityAndTheGuildCloseAsTheyWere) {
    struct Case {
        const char* window;
        std::function<void()> begin;
    };
    const Case cases[] = {
        {"a window whose own part fails", [] { EXPECT_EQ(PartlyBuiltWindow::create(), nullptr); }},
        {"the guild warehouse no scene takes", [] { EXPECT_NE(ui::guild::WarehouseWindow::create(), nullptr); }},
        {"another player's window no scene takes",
         [] {
             auto* window = new ui::bag::player::PlayerWindow();
             EXPECT_TRUE(window->init(301));
             window->release();
         }},
        {"the bag no scene takes", [] { ui::bag::BagWindow::create(0); }},
        {"the old-friends window no scene takes", [] { ui::fb::FbOldPlayerCallbackWindow::create({}, 0); }},
        {"the level-up notice without its art",
         [] {
             engine::testing::resetResources();
             engine::testing::setStrictResources();
             EXPECT_EQ(ui::upgrade::LevelUpWindow::open(ui::upgrade::LevelUpMessage::create(11)), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        menu->calls.clear();
        c.begin();
        TestClock::runFrames(1);
        EXPECT_FALSE(menu->setAside()) << "the city keeps its buildings and menu";
        EXPECT_TRUE(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows().empty());
        ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    }
}

}  // namespace
