/*
 * Runs the main menu layer inside a live city scene and checks which buttons, badges, glows and
 * windows it produces for a given player state. The dal globals are the shared input: a test
 * writes their fields or passes a server message to deliver, and the layer picks the change up
 * through an event, a call to updateTime or the advance of the test clock. A field written by hand
 * announces nothing, so it must be followed by one of these before the check. Windows are looked
 * up in the scene afterwards. The last engine-only test covers the number badge without a city.
 */
#include "scene/main/MainMenuLayer.h"

#include "testing/NodeQueries.h"
#include "ui/combatreport/CombatReportWindow.h"
#include "ui/vip/VipWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/CombatReport.h"
#include "dal/Guild.h"
#include "dal/Map.h"
#include "dal/Misc.h"
#include "dal/Sign.h"
#include "dal/Subject.h"
#include "dal/Novice.h"
#include "engine/CharMapLabel.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "ui/ProgressBar.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/GuildMember.h"
#include "entities/GuildVerifyItem.h"
#include "entities/TemplateLoader.h"
#include "scene/Monitor.h"
#include "scene/main/MainScene.h"
#include "scene/main/NoticeTip.h"
#include "support/CityScene.h"
#include "support/LogLines.h"
#include "testing/ActionQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/BaseWindow.h"
#include "ui/BigWindow.h"
#include "ui/Button.h"
#include "ui/TipText.h"
#include "ui/bag/ItemSlot.h"
#include "ui/fb/FbWindow.h"
#include "ui/vip/VipTag.h"

namespace {

using scene::main::MainMenuLayer;
using Item = MainMenuLayer::Item;

class MainMenuLayerTest : public support::CitySceneTest {
protected:
    MainMenuLayer* menu() { return city->getMenuLayer(); }
    // The items in a menu, in child order, with whether each is visible.
    std::vector<std::pair<int, bool>> itemsOf(engine::Menu* holder) {
        std::vector<std::pair<int, bool>> found;
        for (engine::Node* child : holder->getChildren()) found.emplace_back(child->getTag(), child->isVisible());
        return found;
    }
    // Puts the player in a given state and refreshes the menu last, so that the refresh finds the
    // step, flags and level already in place. The flags text is pasted into the message as it
    // stands and so must be a valid JSON array, such as [19].
    void atLevel(std::uint16_t level, std::uint32_t step, const char* flags = "[]") {
        dal::gNovice->step = step;
        deliver(std::string(R"({"message": "guide_flags", "flags": )") + flags + "}");
        dal::gCharacter->selfInfo.level = level;
        menu()->updateLevelVisible(level);
    }
};

TEST_F(MainMenuLayerTest, ItemsByLevelTutorialAndGuides) {
    // A row lists the items in child order, so a wrong order fails as well as a wrong set. A false
    // marks an item that is in the menu but hidden, while an item left out must not be there at
    // all. The two rows for level 15 differ only in guide flag 19, which turns the friend item
    // from hidden to visible; at level 30 it is visible without the flag.
    const struct {
        std::uint16_t level;
        std::uint32_t step;
        const char* flags;
        std::vector<std::pair<int, bool>> right;
        std::vector<std::pair<int, bool>> bottom;
    } cases[] = {
        {2, 22, "[]", {{Item::ITEM_QUEST, true}}, {}},
        {3, 22, "[]", {{Item::ITEM_QUEST, true}}, {{Item::ITEM_BAG, true}}},
        {6, 22, "[]", {{Item::ITEM_QUEST, true}, {Item::ITEM_STORY, true}},
         {{Item::ITEM_ARMY, true}, {Item::ITEM_BAG, true}}},
        {7, 20, "[]", {{Item::ITEM_QUEST, true}, {Item::ITEM_STORY, true}},
         {{Item::ITEM_SPELL, false}, {Item::ITEM_ARMY, true}, {Item::ITEM_BAG, true}}},
        {15, 22, "[]", {{Item::ITEM_QUEST, true}, {Item::ITEM_STORY, true}, {Item::ITEM_FRIEND, false}},
         {{Item::ITEM_TUTORIAL, true}, {Item::ITEM_SPELL, true}, {Item::ITEM_ARMY, true},
          {Item::ITEM_WORKSHOP, true}, {Item::ITEM_BAG, true}}},
        {15, 22, "[19]", {{Item::ITEM_QUEST, true}, {Item::ITEM_STORY, true}, {Item::ITEM_FRIEND, true}},
         {{Item::ITEM_TUTORIAL, true}, {Item::ITEM_SPELL, true}, {Item::ITEM_ARMY, true},
          {Item::ITEM_WORKSHOP, true}, {Item::ITEM_BAG, true}}},
        {30, 22, "[]", {{Item::ITEM_QUEST, true}, {Item::ITEM_STORY, true}, {Item::ITEM_FRIEND, true}},
         {{Item::ITEM_TUTORIAL, true}, {Item::ITEM_HOROSCOPE, false}, {Item::ITEM_GUILD, true},
          {Item::ITEM_SPELL, true}, {Item::ITEM_ARMY, true}, {Item::ITEM_WORKSHOP, true}, {Item::ITEM_BAG, true}}},
    };
    for (const auto& row : cases) {
        // Two rows share level 15, so the trace needs the flags to tell them apart.
        SCOPED_TRACE(std::to_string(row.level) + " " + row.flags);
        atLevel(row.level, row.step, row.flags);
        EXPECT_EQ(itemsOf(menu()->getRightMenu()), row.right);
        EXPECT_EQ(itemsOf(menu()->getBottomMenu()), row.bottom);
    }
    // This relies on the last row of the table having left the player at level 30.
    EXPECT_FALSE(menu()->isItemPresent(Item::ITEM_GIFT)) << "the gift leaves the top menu at 30";
    // Going back down to level 0 brings the gift back, so a refresh must be able to add items
    // again and not only remove them.
    atLevel(0, 22);
    EXPECT_EQ(itemsOf(menu()->getTopMenu()), (std::vector<std::pair<int, bool>>{{Item::ITEM_GIFT, true}}));
}

TEST_F(MainMenuLayerTest, TheMapMenuHasNoTopMenuNorStoryAndShowsTheExit) {
    // The map layer is added beside the city's own, so both menu types are compared under the same
    // player data.
    MainMenuLayer* map = MainMenuLayer::create(scene::main::MENU_TYPE_MAP);
    scene->addChild(map);
    EXPECT_FALSE(map->getTopMenu()->isVisible());
    EXPECT_FALSE(map->isItemPresent(Item::ITEM_STORY));
    EXPECT_TRUE(map->getButton(MainMenuLayer::BUTTON_EXIT)->isVisible());
    EXPECT_FALSE(map->getButton(MainMenuLayer::BUTTON_CDLIST)->isVisible());
    EXPECT_TRUE(menu()->isItemPresent(Item::ITEM_STORY));
    EXPECT_FALSE(menu()->getButton(MainMenuLayer::BUTTON_EXIT)->isVisible());
    struct Exit {
        void onExit() { ++calls; }
        int calls = 0;
    } exit;
    // The counter tells a single call from none and from a repeated one.
    map->exitCallback = shared::bind(&Exit::onExit, &exit);
    map->onMenuClick(map->getButton(MainMenuLayer::BUTTON_EXIT));
    EXPECT_EQ(exit.calls, 1);
    ui::Button* autoMove = map->getButton(MainMenuLayer::BUTTON_AUTO_MOVE);
    EXPECT_TRUE(autoMove->isVisible()) << "map menu from level 5";
    EXPECT_FALSE(menu()->getButton(MainMenuLayer::BUTTON_AUTO_MOVE)->isVisible());
    // One click has two effects, which are checked apart: the flag in the map service and the
    // pressed look of the button.
    map->onMenuClick(autoMove);
    EXPECT_TRUE(dal::gMap->autoMove);
    EXPECT_TRUE(map->isAutoMovePressed());
    // The button is not expected to change at once when the service clears its flag. The advance
    // of 0.6 s goes just past the 0.5 s after which the layer copies the flag.
    dal::gMap->autoMove = false;
    dal::gMap->autoMoveEvent.trigger();
    engine::testing::TestClock::advance(0.6f);
    EXPECT_FALSE(map->isAutoMovePressed()) << "copied from the map service after 0.5 s";
}

TEST_F(MainMenuLayerTest, TheMessageButtonCountsCombatReportsInTheCityMenu) {
    ui::Button* message = menu()->getButton(MainMenuLayer::BUTTON_MESSAGE);
    EXPECT_FALSE(message->isVisible());
    // The list is replaced directly, which tells nobody, so the event has to be triggered by hand
    // before the button can appear.
    dal::gCombatReport->reports = {{1, "a"}, {2, "b"}};
    dal::gCombatReport->reportsEvent.trigger();
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(menu()->getMessageBadge()->getNumberLabel()->getText(), "2");
    menu()->onMenuClick(message);
    EXPECT_NE(engine::testing::findByType<ui::combatreport::CombatReportWindow>(scene), nullptr);
}

TEST_F(MainMenuLayerTest, FoldingSlidesTheBarsOutFastAndUnfoldingBringsThemBackWithAnOvershoot) {
    MainMenuLayer* layer = menu();
    // The home positions are saved before the first click, because the later checks compare the
    // moved and the returned menus with them.
    engine::Point rightHome = layer->getRightHome();
    engine::Point bottomHome = layer->getBottomHome();
    layer->onMenuClick(layer->getButton(MainMenuLayer::BUTTON_SWITCH));
    // The arrow's tag changes with the click itself, before any time has passed, while its
    // rotation is checked only after the animation.
    EXPECT_EQ(layer->getArrow()->getTag(), 1);
    // The bars are out within 0.25 s. The right menu drops to y -640 and keeps its x, and the
    // bottom menu leaves sideways to x 1920 and keeps its y. The chat panel and the arrow are
    // given 0.55 s in all.
    engine::testing::TestClock::advance(0.25f);
    EXPECT_EQ(layer->getRightMenu()->getPosition(), engine::Point(rightHome.x, -640));
    EXPECT_EQ(layer->getBottomMenu()->getPosition(), engine::Point(1920, bottomHome.y));
    engine::testing::TestClock::advance(0.3f);
    EXPECT_EQ(layer->getChatPanel()->getPosition(), engine::Point(0, 0));
    EXPECT_FLOAT_EQ(layer->getArrow()->getRotation(), 180);
    layer->onMenuClick(layer->getButton(MainMenuLayer::BUTTON_SWITCH));
    // The action is read straight after the click, while it is still running on the node. It lasts
    // 0.5 s, so the advance of 0.6 s below sees it to its end.
    auto actions = engine::testing::actionsOf(layer->getRightMenu());
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].kind, "EaseBackOut");
    EXPECT_FLOAT_EQ(actions[0].duration, 0.5f);
    engine::testing::TestClock::advance(0.6f);
    EXPECT_EQ(layer->getRightMenu()->getPosition(), rightHome);
    EXPECT_EQ(layer->getBottomMenu()->getPosition(), bottomHome);
    // With the bars unfolded the chat panel waits below its folded place by twice the height of
    // the chat button. A button 40 high would put it at y -80.
    float chatHeight = layer->getButton(MainMenuLayer::BUTTON_CHAT)->getContentSize().height;
    EXPECT_EQ(layer->getChatPanel()->getPosition(), engine::Point(0, -2 * chatHeight));
    // With false as second argument the bars jump to their place, so the position is checked
    // without moving the clock.
    layer->setToolBarState(scene::main::ARROW_STATE_FOLDED, false);
    EXPECT_EQ(layer->getBottomMenu()->getPosition(), engine::Point(1920, bottomHome.y)) << "at once";
    // The refresh must not undo the folded state. The home is asked for again instead of using the
    // saved one, so the check also holds if the refresh moves it.
    layer->updateLevelVisible(26);
    EXPECT_EQ(layer->getRightMenu()->getPosition(), engine::Point(layer->getRightHome().x, -640))
        << "rebuilt menus stay folded";
}

TEST_F(MainMenuLayerTest, LockedButtonsAnswerWithTheGateToastAndADisabledMenuWithNothing) {
    // Each button is tried one level below its gate and then exactly at it. For the mall, level 14
    // gives the toast "Opens at level 15." and no window, and level 15 opens the market.
    const struct {
        Item button;
        std::uint16_t gate;
        ui::WindowsType opened;
    } cases[] = {{MainMenuLayer::BUTTON_MALL, 15, ui::WINDOW_MARKET},
                 {MainMenuLayer::BUTTON_RANKING, 20, ui::WINDOW_RANGE},
                 {MainMenuLayer::BUTTON_MAIL, 5, ui::WINDOW_MAIL}};
    // Gives the open window by the tag that base windows share, or null when there is none.
    const auto shown = [this] { return dynamic_cast<ui::BaseWindow*>(scene->getChildByTag(ui::BaseWindow::kTag)); };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.gate);
        // The record is emptied for each row, because the check below wants exactly one toast.
        ui::TipText::clearShownRecord();
        // Only the character's level is written and the menu is not refreshed, so the click
        // handler itself has to compare the level with the gate.
        dal::gCharacter->selfInfo.level = row.gate - 1;
        menu()->onMenuClick(menu()->getButton(row.button));
        ASSERT_EQ(ui::TipText::shownRecord().size(), 1u);
        EXPECT_EQ(ui::TipText::shownRecord()[0].text, "Opens at level " + std::to_string(row.gate) + ".");
        EXPECT_EQ(shown(), nullptr);
        dal::gCharacter->selfInfo.level = row.gate;
        menu()->onMenuClick(menu()->getButton(row.button));
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(shown()->getWindowsType(), row.opened);
        // A window left open here would make the next row fail where it expects none.
        shown()->closeWindow(false);
    }
    // The handlers are called directly and not through a touch, so the refusal has to come from
    // the handlers themselves.
    menu()->setMenuEnable(false);
    engine::logcapture::clear();
    menu()->onMenuClick(menu()->getItem(Item::ITEM_BAG));
    menu()->onVipClick();
    EXPECT_EQ(scene->getChildByTag(ui::BaseWindow::kTag), nullptr);
    EXPECT_EQ(engine::testing::findByType<ui::vip::VipWindow>(scene), nullptr);
    // The same click now opens the bag, which shows that the silence before came from the switch
    // and not from the item.
    menu()->setMenuEnable(true);
    menu()->onMenuClick(menu()->getItem(Item::ITEM_BAG));
    auto* bag = dynamic_cast<ui::BaseWindow*>(scene->getChildByTag(ui::BaseWindow::kTag));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getWindowsType(), ui::WINDOW_BAG);
}

TEST_F(MainMenuLayerTest, ABagTapOpensTheBagAndHidesTheCityUntilItCloses) {
    // The tap below goes through real touch input and needs the bag item at its place on the
    // screen. Unfolding without animation puts it there at once.
    menu()->setToolBarState(scene::main::ARROW_STATE_UNFOLDED, false);
    engine::testing::TouchInput::tapNode(menu()->getItem(Item::ITEM_BAG));
    auto* window = dynamic_cast<ui::BaseWindow*>(scene->getChildByTag(ui::BaseWindow::kTag));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_BAG);
    // An open window hides the whole menu layer, and closing it has to bring the layer back.
    EXPECT_FALSE(menu()->isVisible());
    window->closeWindow(false);
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(MainMenuLayerTest, TheCooldownBadgeNeverWraps) {
    // The number depends on the level as well as on the timers. One timer at zero and two running
    // give no badge at level 14, but the same message gives "1" at level 18. At level 13 even
    // three timers at zero count as 1.
    const struct {
        std::uint16_t level;
        const char* cooldowns;
        bool shown;
        const char* text;
    } cases[] = {
        {13, R"([{"kind": 1, "seconds": 100}, {"kind": 4, "seconds": 100}, {"kind": 5, "seconds": 100}])", false, ""},
        {13, R"([{"kind": 1, "seconds": 0}, {"kind": 4, "seconds": 0}, {"kind": 5, "seconds": 0}])", true, "1"},
        {14, R"([{"kind": 1, "seconds": 0}, {"kind": 4, "seconds": 100}, {"kind": 5, "seconds": 100}])", false, ""},
        {18, R"([{"kind": 1, "seconds": 0}, {"kind": 4, "seconds": 100}, {"kind": 5, "seconds": 100}])", true, "1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.cooldowns);
        dal::gCharacter->selfInfo.level = row.level;
        deliver(std::string(R"({"message": "cooldowns", "cooldowns": )") + row.cooldowns + "}");
        // The badge is refreshed by the tick, so the tick is called by hand instead of waiting for
        // the clock.
        menu()->updateTime(1);
        scene::main::NoticeTip* badge = menu()->getCDListBadge();
        EXPECT_EQ(badge->isVisible(), row.shown) << dal::gCDList->getCDCount();
        if (row.shown) {
            EXPECT_EQ(badge->getNumberLabel()->getText(), row.text);
        }
    }
}

TEST_F(MainMenuLayerTest, TheClockAndTheMailBadgeFollowTheTick) {
    // One of the three mails is already read and must not be counted, so the badge shows 2.
    deliver(R"({"message": "mail_list", "mails": [{"id": 1, "title": "a", "time": 1767261600},
              {"id": 2, "title": "b", "time": 1767261600, "read": true}, {"id": 3, "title": "c", "time": 1767261600}]})");
    engine::testing::TestClock::advance(1.1f);
    EXPECT_TRUE(menu()->getMailBadge()->isVisible());
    EXPECT_EQ(menu()->getMailBadge()->getNumberLabel()->getText(), "2");
    EXPECT_EQ(menu()->getClock()->getText(), "18:00");
}

TEST_F(MainMenuLayerTest, ChatLinesFromTheServerInTheirFormatsAndColours) {
    EXPECT_EQ(menu()->getChatLabels()[0]->getText(), "[World][Ayla]: welcome home") << "pushed after entry";
    EXPECT_EQ(menu()->getChatLabels()[1]->getText(), "");
    // The labels show the newest line first, so the expected table below is in the reverse order
    // of these three messages. The welcome line is pushed out of the first three labels.
    deliver(R"({"message": "chat", "type": 1, "uid": 7, "nickname": "Ayla", "text": "hello"})");
    deliver(R"({"message": "chat", "type": 5, "uid": 0, "nickname": "", "text": "Server restarts at noon"})");
    deliver(R"({"message": "chat", "type": 4, "uid": 0, "nickname": "", "text": "The guild rose to level 3"})");
    const std::vector<engine::Label*>& labels = menu()->getChatLabels();
    // The type of a message decides both its prefix and its colour: type 1 names the channel and
    // the speaker, type 5 has only the system prefix, and type 4 shows the bare text.
    const struct {
        const char* text;
        engine::Rgb colour;
    } expected[] = {{"The guild rose to level 3", engine::Rgb{90, 255, 0}},
                    {"[System]：Server restarts at noon", engine::Rgb{255, 246, 0}},
                    {"[World][Ayla]: hello", engine::Rgb{255, 255, 255}}};
    // Each label starts where the one before it ends, so y is the sum of the heights so far. With
    // three lines of height 20 the positions would be 0, 20 and 40, and a taller line moves the
    // later ones further.
    float y = 0;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i]->getText(), expected[i].text);
        EXPECT_EQ(labels[i]->getColor(), expected[i].colour);
        EXPECT_EQ(labels[i]->getPositionY(), y);
        y += labels[i]->getContentSize().height;
    }
}

TEST_F(MainMenuLayerTest, GlowsDrawAttentionToRewardsSignInAndTheGuildBattle) {
    // The glow of an item can be null, which counts as not glowing just like a hidden one.
    auto glowing = [&](Item item) { return menu()->getGlow(item) && menu()->getGlow(item)->isVisible(); };
    // Two different events are used on purpose of coverage: the first must switch the glow on and
    // the second must switch it off.
    dal::gSubject->hasReward = true;
    dal::gSubject->subjectNewEvent.trigger();
    EXPECT_TRUE(glowing(Item::ITEM_SUBJECT));
    dal::gSubject->hasReward = false;
    dal::gSubject->subjectProgressEvent.trigger();
    EXPECT_FALSE(glowing(Item::ITEM_SUBJECT));
    // The guild glows only in state 2 while the player has not signed up. The glowing row comes
    // first, so the next one also shows that signing up takes the glow away.
    const struct {
        std::int32_t state;
        bool signedUp;
        bool glow;
    } guild[] = {{2, false, true}, {2, true, false}, {1, false, false}};
    for (const auto& row : guild) {
        dal::gGuild->m_storyState = row.state;
        dal::gGuild->signedUp = row.signedUp;
        dal::gGuild->guildStoryStateEvent.trigger();
        EXPECT_EQ(glowing(Item::ITEM_GUILD), row.glow) << row.state << " " << row.signedUp;
    }
    // No event is raised for the sign-in, so the helper's glow has to follow the flag at the tick.
    for (bool signedToday : {false, true}) {
        dal::gSign->signedToday = signedToday;
        menu()->updateTime(1);
        EXPECT_EQ(glowing(Item::ITEM_HELPER), !signedToday);
    }
}

TEST_F(MainMenuLayerTest, TheCharacterPanelFollowsTheWalletEnergyAndBlood) {
    EXPECT_EQ(menu()->getNickname()->getText(), "Demo");
    EXPECT_EQ(menu()->getLevelLabel()->getText(), "26");
    EXPECT_EQ(menu()->getGoldLabel()->getText(), "1000");
    EXPECT_EQ(menu()->getGoldLabel()->getColor(), (engine::Rgb{253, 251, 166}));
    // Holding exactly the limit already counts as full and turns the number red.
    deliver(R"({"message": "wallet", "gold": 5000})");
    EXPECT_EQ(menu()->getGoldLabel()->getColor(), (engine::Rgb{255, 0, 0})) << "the warehouse holds 5000";
    // At 0 the empty picture takes the place of the bar, and at 120 the bar is back. The digits
    // are written in both cases.
    for (std::uint16_t energy : {0, 120}) {
        SCOPED_TRACE(energy);
        deliver(R"({"message": "energy", "energy": )" + std::to_string(energy) + "}");
        EXPECT_EQ(menu()->getEnergyDigits()->getText(), std::to_string(energy));
        EXPECT_EQ(menu()->getEnergyBar()->isVisible(), energy > 0);
        EXPECT_EQ(menu()->getEnergyEmpty()->isVisible(), energy == 0);
    }
    // The character message that follows carries no blood value, so the digits must still show the
    // one from the property message.
    deliver(R"({"message": "property", "blood": 4321})");
    deliver(R"({"message": "character", "nickname": "Demo", "level": 26, "gold": 10, "experience": 5})");
    EXPECT_EQ(menu()->getBloodDigits()->getText(), "4321");
}

TEST_F(MainMenuLayerTest, TheVipBadgeAndTheFbButtonFollowTheMenuSwitch) {
    deliver(R"({"message": "character", "nickname": "Demo", "level": 26, "vip_level": 3, "vip_seconds": 3600})");
    ui::vip::VipTag* badge = menu()->getVipTag();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLevelLabel()->getText(), "3");
    ui::Button* fb = menu()->getButton(Item::BUTTON_FB);
    ASSERT_NE(fb, nullptr);
    // The switch works in two ways here: the FB button itself becomes disabled, while the badge's
    // button is activated anyway and must open nothing.
    menu()->setMenuEnable(false);
    EXPECT_FALSE(fb->isEnabled());
    engine::logcapture::clear();
    badge->getButton()->activate(nullptr);
    EXPECT_EQ(engine::testing::findByType<ui::vip::VipWindow>(scene), nullptr);
    menu()->setMenuEnable(true);
    EXPECT_TRUE(fb->isEnabled());
    badge->getButton()->activate(nullptr);
    EXPECT_NE(engine::testing::findByType<ui::vip::VipWindow>(scene), nullptr);
    // The VIP window is closed first, so that the FB button is tried with no other window open.
    scene::Monitor::getInstance()->closeWindowByType(ui::WINDOW_VIP);
    fb->activate(nullptr);
    EXPECT_NE(engine::testing::findByType<ui::fb::FbWindow>(scene), nullptr);
}

TEST_F(MainMenuLayerTest, TheGuildBadgeCountsApplicationsForOfficersAboveLevelFourteen) {
    const std::uint32_t self = dal::gCharacter->selfInfo.uid;
    // Both applications stay in the list for all rows, so a hidden badge is due to the level,
    // guild or duty and not to an empty list.
    for (int i = 0; i < 2; ++i) dal::gGuild->verifyItems.push_back(std::make_unique<entities::GuildVerifyItem>());
    // The guild's list owns the member, and the raw pointer is kept only to change the duty per
    // row. Its uid must equal the player's, as the duty is read from the player's own entry.
    auto* member = dal::gGuild->members.emplace_back(std::make_unique<entities::GuildMember>()).get();
    member->uid = self;
    // Duties 2 and 0 see the badge and duty 3 does not. Level 14 is still too low, and guild id 0
    // stands for no guild.
    const struct {
        std::uint16_t level;
        std::uint32_t guildId;
        std::uint8_t duty;
        bool shown;
    } cases[] = {{20, 5, 2, true}, {20, 5, 0, true}, {20, 5, 3, false}, {14, 5, 0, false}, {20, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.guildId << " " << int{c.duty});
        dal::gCharacter->selfInfo.level = c.level;
        dal::gCharacter->selfInfo.guildId = c.guildId;
        member->duty = c.duty;
        menu()->updateTime(1);
        EXPECT_EQ(menu()->getGuildBadge()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(menu()->getGuildBadge()->getNumberLabel()->getText(), "2");
        }
    }
}

TEST_F(MainMenuLayerTest, TheHelperGlowsForAFeatureWindowOpeningWithinFiveMinutes) {
    // A missing sign-in makes the helper glow too, so it is ruled out before the opening times are
    // tested.
    dal::gSign->signedToday = true;
    const auto now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    // The limit is 300 s ahead: 200 s glows and 400 s does not, and a window opening right now, at
    // 0, still glows. Level 26 and function 2 fail although their times would fit.
    const struct {
        std::uint16_t level;
        int functionId;
        std::uint32_t opensIn;
        bool glow;
    } cases[] = {{27, 1, 200, true}, {27, 1, 400, false}, {26, 1, 200, false}, {27, 2, 200, false}, {27, 1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.functionId << " " << c.opensIn);
        dal::gCharacter->selfInfo.level = c.level;
        dal::gMisc->functionInfos = {dal::FunctionInfo{c.functionId, now + c.opensIn, now + 1000}};
        menu()->updateTime(1);
        engine::Sprite* glow = menu()->getGlow(Item::ITEM_HELPER);
        EXPECT_EQ(glow && glow->isVisible(), c.glow);
    }
    // Level 27 and function 1 still hold from the last row, so only the times differ: it opened
    // 100 s ago and closed 10 s ago.
    dal::gMisc->functionInfos = {dal::FunctionInfo{1, now - 100, now - 10}};
    menu()->updateTime(1);
    EXPECT_FALSE(menu()->getGlow(Item::ITEM_HELPER)->isVisible()) << "a closed window";
}

TEST_F(MainMenuLayerTest, GainsFlyOnlyWithoutAWindowAndTheLastItemEndsTheFlight) {
    auto gains = [&] { return engine::testing::findAll<engine::Label>(menu()); };
    // The search returns every label under the menu, so the gains are picked out by their colour
    // and by having text.
    auto gainTexts = [&] {
        std::vector<std::string> texts;
        for (engine::Label* label : gains())
            if (label->getColor() == engine::Rgb{47, 255, 62} && !label->getText().empty()) texts.push_back(label->getText());
        return texts;
    };
    scene::Monitor* monitor = scene::Monitor::getInstance();
    // The bag is opened before the gain is queued, so the gain has to wait. After the window
    // closes it must still fly, which shows that waiting gains are kept and not dropped.
    menu()->onMenuClick(menu()->getItem(Item::ITEM_BAG));
    monitor->walletGains().push_back({1, 100});
    engine::testing::TestClock::advance(0.7f);
    EXPECT_TRUE(gainTexts().empty()) << "the bag window is open";
    monitor->closeWindowByType(ui::WINDOW_BAG);
    engine::testing::TestClock::advance(0.35f);
    EXPECT_EQ(gainTexts(), std::vector<std::string>{"Gold +100"});
    engine::testing::TestClock::advance(1.2f);
    EXPECT_TRUE(gainTexts().empty()) << "the label leaves after its flight";

    struct Counter {
        int count = 0;
        void onFinished() { ++count; }
    } finished;
    menu()->itemEffectFinishedEvent.attach(shared::bind(&Counter::onFinished, &finished));
    const entities::ItemTpl* tpl = entities::TemplateLoader::getInstance()->findItemTpl(1);
    ASSERT_NE(tpl, nullptr);
    // The same template is queued three times, and each entry must get a slot of its own.
    for (int i = 0; i < 3; ++i) monitor->newItems().push_back(tpl);
    engine::testing::TestClock::advance(0.35f);
    EXPECT_TRUE(menu()->getBagFlySprite()->isVisible());
    EXPECT_EQ(engine::testing::findAll<ui::bag::ItemSlot>(menu()).size(), 1u);
    // By now 0.95 s have passed since the items were queued, enough for three steps of 0.3 s, and
    // the first slot is still in flight.
    engine::testing::TestClock::advance(0.6f);
    EXPECT_EQ(engine::testing::findAll<ui::bag::ItemSlot>(menu()).size(), 3u) << "one more each 0.3 s";
    EXPECT_EQ(finished.count, 0);
    engine::testing::TestClock::advance(1.5f);
    EXPECT_TRUE(engine::testing::findAll<ui::bag::ItemSlot>(menu()).empty());
    EXPECT_EQ(finished.count, 1) << "only the last item raises the event";
    engine::testing::TestClock::advance(0.6f);
    EXPECT_FALSE(menu()->getBagFlySprite()->isVisible());
}

// Needs no city, so it starts its own engine, which must exist before the first node is created.
TEST(NoticeTip, CountsUpToNinetyNineAndSitsInTheTopLeftCorner) {
    engine::testing::EngineFixture engine;
    engine::testing::setLenientResources(engine::Size(24, 24));
    scene::main::NoticeTip* badge = scene::main::NoticeTip::create();
    EXPECT_FALSE(badge->isVisible());
    // The order of the rows matters: 0 comes after 100 and must leave the old "..." in the label,
    // since zero only hides the badge.
    const struct {
        std::uint32_t count;
        bool shown;
        const char* text;
    } cases[] = {{99, true, "99"}, {100, true, "..."}, {0, false, "..."}, {1, true, "1"}};
    for (const auto& row : cases) {
        badge->setNumber(row.count);
        EXPECT_EQ(badge->isVisible(), row.shown) << row.count;
        EXPECT_EQ(badge->getNumberLabel()->getText(), row.text) << row.count;
    }
    engine::Node* button = engine::Node::create();
    button->setContentSize(engine::Size(60, 60));
    EXPECT_EQ(badge->AddTo(button), badge);
    EXPECT_EQ(badge->getParent(), button);
    // The position lies half the badge's side in from the left and top edges: 24 / 2 = 12 for x,
    // and 60 - 12 = 48 for y.
    EXPECT_EQ(badge->getPosition(), engine::Point(12, 48));
}

// The story campaign's entry from the menu.
TEST_F(MainMenuLayerTest, TheStoryItemOpensTheStoryWindowOnItsNormalTab) {
    // The click relies on the story item being in the menu, which holds for the demo player at
    // level 26.
    menu()->onMenuClick(menu()->getItem(Item::ITEM_STORY));
    auto* window = dynamic_cast<ui::BigWindow*>(scene->getChildByTag(ui::BaseWindow::kTag));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_STORY);
    EXPECT_EQ(window->getSelectedTab(), 0);
    window->closeWindow(false);
}

}  // namespace
