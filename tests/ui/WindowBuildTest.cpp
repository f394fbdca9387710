// A window that begins to build and is then dropped (its own init fails after the base's, or no
// scene takes it) undoes what it began: the main scene's menu comes back and the leave-guild
// registry forgets it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/MazeType.h"
#include "scene/MainMenuContainer.h"
#include "scene/SceneMgr.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/BaseWindow.h"
#include "ui/TipBox.h"
#include "ui/activeext/InspireTip.h"
#include "ui/activeext/RivalryWindow.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/arena/BuyWindow.h"
#include "ui/arena/ChallengeLogPanel.h"
#include "ui/arena/MarketWindow.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/TransferWindow.h"
#include "ui/army/UpgradeWindow.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/charge/FirstChargeWindow.h"
#include "ui/combatreport/CombatReportWindow.h"
#include "ui/energy/EnergyWindow.h"
#include "ui/fb/FbOldPlayerCallbackWindow.h"
#include "ui/fb/FbWindow.h"
#include "ui/friends/FriendWindow.h"
#include "ui/guild/AltarWindow.h"
#include "ui/guild/ContestWindow.h"
#include "ui/guild/CreateGuildWindow.h"
#include "ui/guild/DetailWindow.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildHelp.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/guild/GuildWindow.h"
#include "ui/guild/NoticeWindow.h"
#include "ui/guild/SpellWindow.h"
#include "ui/guild/StoryWindow.h"
#include "ui/guild/WarsWindow.h"
#include "ui/guild/admin/ApprovalWindow.h"
#include "ui/guild/admin/MailWindow.h"
#include "ui/guild/admin/RenameWindow.h"
#include "ui/guild/admin/TransferWindow.h"
#include "ui/guild/building/UpgradeWindow.h"
#include "ui/guild/donate/DonateWindow.h"
#include "ui/guild/mall/BuyWindow.h"
#include "ui/guild/mall/MallWindow.h"
#include "ui/guild/story/HistoryWindow.h"
#include "ui/guild/story/InspireTip.h"
#include "ui/guild/story/RangeWindow.h"
#include "ui/guild/story/StoryStart.h"
#include "ui/guild/warehouse/WarehouseWindow.h"
#include "ui/help/HelpType.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/HelperWindow.h"
#include "ui/help/SettingsWindow.h"
#include "ui/help/TutorialWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/horoscope/ScoreExchangeWindow.h"
#include "ui/horoscope/StarFortuneWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/magicalegg/GoodsType.h"
#include "ui/magicalegg/GoodsWindow.h"
#include "ui/magicalegg/MagicalEggWindow.h"
#include "ui/mail/MailWindow.h"
#include "ui/market/BuyWindow.h"
#include "ui/market/MarketWindow.h"
#include "ui/market/MetalWindow.h"
#include "ui/market/SoulWindow.h"
#include "ui/maze/MazeWindow.h"
#include "ui/maze/RankingWindow.h"
#include "ui/maze/ShopWindow.h"
#include "ui/mysteryShop/MysteryShopWindow.h"
#include "ui/quest/QuestWindow.h"
#include "ui/quest/RewardQuestWindow.h"
#include "ui/range/RangeWindow.h"
#include "ui/scoreadvance/ScoreAdvanceWindow.h"
#include "ui/slave/CaptureWindow.h"
#include "ui/slave/HelpWindow.h"
#include "ui/slave/InteractiveWindow.h"
#include "ui/slave/SlaveWindow.h"
#include "ui/spell/SpellTabsWindow.h"
#include "ui/stonestamp/StoneStampWin.h"
#include "ui/story/StoryWindow.h"
#include "ui/subject/SubjectWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/LevelUpMessage.h"
#include "ui/upgrade/LevelUpWindow.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/vip/VipTurn.h"
#include "ui/vip/VipWeek.h"
#include "ui/vip/VipWindow.h"
#include "ui/workshop/WorkshopWindow.h"

namespace {

using engine::testing::TestClock;

// The main scene's menu layer, noting what it was asked.
class MenuStandIn : public engine::Node, public scene::MainMenuContainer {
public:
    void clearScene() override { calls.push_back("clear"); }
    void resumeScene() override { calls.push_back("resume"); }
    // The last call decides: after clear, resume the menu counts as back, after resume, clear as
    // set aside. A window that asked for nothing leaves the list empty, which also counts as back.
    bool setAside() const { return !calls.empty() && calls.back() == "clear"; }
    std::vector<std::string> calls;
};

// A window whose own part fails once the base has set the main scene aside.
class PartlyBuiltWindow : public ui::BaseWindow {
public:
    // Gives null, because init() returns false on both paths and a failed object is not handed
    // out.
    static PartlyBuiltWindow* create() { return engine::createAutoreleased<PartlyBuiltWindow>(); }
    bool init() override {
        // The background is made in code with a 400 x 300 area, so this window depends on no art
        // and the base part can succeed.
        engine::Sprite* background = engine::Sprite::create();
        background->setTextureRect(engine::Rect(0, 0, 400, 300));
        // Running the base part first is the point: it sets the main scene aside, and that must be
        // undone when the half-built object is destroyed after the failure below.
        if (!initWithBackground(background, true, 0, 0)) return false;
        return false;  // its panel did not build
    }
};

// A window and how it is asked for.
struct OpenCase {
    const char* window;
    // A plain function pointer, so the lambdas in the tables can capture nothing and each entry
    // must state its arguments in full.
    void (*open)();
};

// Puts a recording menu into the running scene under the main menu's tag, and checks after each
// window that the menu and the guild registry are as before. The base fixture supplies the running
// scene and the answers to requests.
class WindowBuildTest : public guildtest::GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        // A fatal assertion leaves just the function it stands in, so a failed base SetUp() still
        // returns here. Without this check the lines below would go on with a scene that may not
        // exist.
        if (HasFatalFailure()) return;
        menu = new MenuStandIn();
        menu->init();
        // The tag is what lets other code find this node as the main menu, so it must be the real
        // container's.
        running()->addChild(menu, 0, scene::MainMenuContainer::kTag);
        // The scene holds the menu from here on. Giving up the reference from new leaves it the
        // sole owner, and the member pointer is good for as long as the scene keeps the node.
        menu->release();
    }
    // Opens each window: once nothing of it is shown, the city has its menu back and the guild
    // registry does not hold it; its requests are answered meanwhile, whether it was built or not.
    template <std::size_t N>
    void expectEachLeavesTheCityAsItWas(const OpenCase (&cases)[N]) {
        for (const OpenCase& c : cases) {
            SCOPED_TRACE(c.window);
            // Starts the record over, so a clear or resume from the previous window is not charged
            // to this one.
            menu->calls.clear();
            // The result of open() is not looked at: a window may refuse, fail halfway or appear,
            // and the steps below must hold for each outcome.
            c.open();
            // A frame runs before the answers arrive, so work put off to the next frame has its
            // turn first.
            TestClock::runFrames(1);
            // Answers the requests made so far, also for a window that is already gone: a late
            // answer must not bring it back or reach into it.
            deliver("");
            // A window that is up may rightly keep the city cleared, so the menu is asked about
            // here just when none is found. The second check, after everything is closed, covers
            // the other case.
            if (first<ui::BaseWindow>() == nullptr) {
                EXPECT_FALSE(menu->setAside()) << "nothing shown, the city still cleared";
            }
            // Closing all windows and then the message boxes leaves the running scene without
            // either, so nothing from this case is in the way of the next.
            scene::SceneMgr::closeAllBaseWindows();
            while (engine::Node* box = running()->getChildByTag(ui::TipBox::kTag)) box->removeFromParent();
            // Closing may finish in the next frame, and the resume call must have come by the
            // check below.
            TestClock::runFrames(1);
            EXPECT_FALSE(menu->setAside());
            // The registry must have emptied itself: the check comes before clearWins(), which
            // would hide a leftover.
            EXPECT_TRUE(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows().empty());
            // Empties the registry even after a failed check, which does not stop the loop, so one
            // window's leftover is not reported again for those after it.
            ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
        }
    }

    MenuStandIn* menu = nullptr;
};

// Each case begins a window in its own way and lets it go without it being shown. The loop then
// asks the same two things of all: that the menu is back, and that the guild registry is empty.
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
             // Made with new and not through create(), so the test owns the reference. init()
             // succeeds, and since no scene took the window, release() ends it at once with its
             // base part already built.
             auto* window = new ui::bag::player::PlayerWindow();
             EXPECT_TRUE(window->init(301));
             window->release();
         }},
        {"the bag no scene takes", [] { ui::bag::BagWindow::create(0); }},
        {"the old-friends window no scene takes", [] { ui::fb::FbOldPlayerCallbackWindow::create({}, 0); }},
        {"the level-up notice without its art",
         [] {
             // Drops the registered pictures and makes the lookup strict, so the window cannot
             // find its art. Nothing puts the pictures back within this test, so the case has to
             // come last.
             engine::testing::resetResources();
             engine::testing::setStrictResources();
             EXPECT_EQ(ui::upgrade::LevelUpWindow::open(ui::upgrade::LevelUpMessage::create(11)), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        menu->calls.clear();
        c.begin();
        // A window that no scene took is held by the autorelease pool alone. The frame empties the
        // pool, which destroys the window and gives it the chance to undo its beginning.
        TestClock::runFrames(1);
        EXPECT_FALSE(menu->setAside()) << "the city keeps its buildings and menu";
        EXPECT_TRUE(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows().empty());
        // Asks the registry to act with no window left in it. An entry still pointing to a
        // destroyed window would be used here.
        ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    }
}

// Without its art a window fails somewhere in its build or shows half drawn. Either way, once
// nothing is shown the city has its menu back, and no registry or service keeps the window.
TEST_F(WindowBuildTest, AWindowWithoutItsArtLeavesTheCityAsItWas) {
    // Names follow the folder and class under ui, so a failing trace points to the source.
    // Arguments are ordinary ones, such as a named army type or tab, so what stops a window here
    // is its art and not its input.
    const OpenCase cases[] = {
        {"activeext/InspireTip", [] { ui::activeext::InspireTip::open(); }},
        {"activeext/RivalryWindow", [] { ui::activeext::RivalryWindow::open(); }},
        {"arena/ArenaWindow", [] { ui::arena::ArenaWindow::open(false); }},
        {"arena/ChallengeLogPanel", [] { ui::arena::ChallengeLogPanel::open(); }},
        {"arena/MarketWindow", [] { ui::arena::MarketWindow::open(); }},
        {"army/ArmyWindow", [] { ui::army::ArmyWindow::open(ui::army::ARMY_TAB_BARRACK); }},
        {"army/TransferWindow", [] { ui::army::TransferWindow::open(entities::ARMY_SWORDSMAN); }},
        {"army/UpgradeWindow", [] { ui::army::UpgradeWindow::open(entities::ARMY_SWORDSMAN); }},
        {"bag/BagWindow", [] { ui::bag::BagWindow::open(0); }},
        {"bag/player/PlayerWindow", [] { ui::bag::player::PlayerWindow::open(302); }},
        {"cdlist/CDListWindow", [] { ui::cdlist::CDListWindow::open(); }},
        {"charge/ChargeWindow", [] { ui::charge::ChargeWindow::open(); }},
        {"charge/FirstChargeWindow", [] { ui::charge::FirstChargeWindow::open(); }},
        {"combatreport/CombatReportWindow", [] { ui::combatreport::CombatReportWindow::open(); }},
        {"energy/EnergyWindow", [] { ui::energy::EnergyWindow::open(); }},
        {"fb/FbWindow", [] { ui::fb::FbWindow::open(); }},
        {"friends/FriendWindow", [] { ui::friends::FriendWindow::open(ui::friends::FRIEND_TAB_FRIENDS, 0); }},
        {"guild/AltarWindow", [] { ui::guild::AltarWindow::open(); }},
        {"guild/ContestWindow", [] { ui::guild::ContestWindow::open(); }},
        {"guild/CreateGuildWindow", [] { ui::guild::CreateGuildWindow::open(); }},
        {"guild/GuildHelp", [] { ui::guild::GuildHelp::open(); }},
        {"guild/GuildInfoWindow", [] { ui::guild::GuildInfoWindow::open(); }},
        {"guild/GuildListWindow", [] { ui::guild::GuildListWindow::open(); }},
        {"guild/GuildWindow", [] { ui::guild::GuildWindow::open(); }},
        {"guild/NoticeWindow", [] { ui::guild::NoticeWindow::open(); }},
        {"guild/SpellWindow", [] { ui::guild::SpellWindow::open(); }},
        {"guild/StoryWindow", [] { ui::guild::StoryWindow::open(); }},
        {"guild/WarsWindow", [] { ui::guild::WarsWindow::open(); }},
        {"guild/admin/ApprovalWindow", [] { ui::guild::ApprovalWindow::open(); }},
        {"guild/admin/MailWindow", [] { ui::guild::MailWindow::open(); }},
        {"guild/admin/RenameWindow", [] { ui::guild::RenameWindow::open(); }},
        {"guild/admin/TransferWindow", [] { ui::guild::TransferWindow::open(); }},
        {"guild/building/UpgradeWindow", [] { ui::guild::UpgradeWindow::open(); }},
        {"guild/donate/DonateWindow", [] { ui::guild::DonateWindow::open(); }},
        {"guild/mall/MallWindow", [] { ui::guild::MallWindow::open(); }},
        {"guild/story/HistoryWindow", [] { ui::guild::story::HistoryWindow::open(); }},
        {"guild/story/InspireTip", [] { ui::guild::story::InspireTip::open(); }},
        {"guild/story/RangeWindow", [] { ui::guild::story::RangeWindow::open(); }},
        {"guild/story/StoryStart", [] { ui::guild::story::StoryStart::open(); }},
        {"guild/warehouse/WarehouseWindow", [] { ui::guild::WarehouseWindow::open(); }},
        {"help/HelpWindow", [] { ui::help::HelpWindow::open(ui::help::HELP_SLAVE); }},
        {"help/HelperWindow", [] { ui::help::HelperWindow::open(); }},
        {"help/SettingsWindow", [] { ui::help::SettingsWindow::open(); }},
        {"help/TutorialWindow", [] { ui::help::TutorialWindow::open(); }},
        {"horoscope/HoroscopeWindow", [] { ui::horoscope::HoroscopeWindow::open(); }},
        {"horoscope/ScoreExchangeWindow", [] { ui::horoscope::ScoreExchangeWindow::open(); }},
        {"horoscope/StarFortuneWindow", [] { ui::horoscope::StarFortuneWindow::open(); }},
        {"impose/ImposeWindow", [] { ui::impose::ImposeWindow::open(); }},
        {"magicalegg/GoodsWindow", [] { ui::magicalegg::GoodsWindow::open(ui::magicalegg::GOODS_POOL); }},
        {"magicalegg/MagicalEggWindow", [] { ui::magicalegg::MagicalEggWindow::open(); }},
        {"mail/MailWindow", [] { ui::mail::MailWindow::open(ui::mail::MAIL_TAB_ALL); }},
        {"market/MarketWindow", [] { ui::market::MarketWindow::open(); }},
        {"market/MetalWindow", [] { ui::market::MetalWindow::open(); }},
        {"market/SoulWindow", [] { ui::market::SoulWindow::open(); }},
        {"maze/MazeWindow", [] { ui::maze::MazeWindow::open(); }},
        {"maze/RankingWindow", [] { ui::maze::RankingWindow::open(entities::MAZE_TYPE_1); }},
        {"maze/ShopWindow", [] { ui::maze::ShopWindow::open(false); }},
        {"mysteryShop/MysteryShopWindow", [] { ui::mysteryShop::MysteryShopWindow::open(); }},
        {"quest/QuestWindow", [] { ui::quest::QuestWindow::open(); }},
        {"quest/RewardQuestWindow", [] { ui::quest::RewardQuestWindow::open(); }},
        {"range/RangeWindow", [] { ui::range::RangeWindow::open(); }},
        {"scoreadvance/ScoreAdvanceWindow", [] { ui::scoreadvance::ScoreAdvanceWindow::open(); }},
        {"slave/CaptureWindow", [] { ui::slave::CaptureWindow::open(); }},
        {"slave/HelpWindow", [] { ui::slave::HelpWindow::open(); }},
        {"slave/InteractiveWindow", [] { ui::slave::InteractiveWindow::open(9); }},
        {"slave/SlaveWindow", [] { ui::slave::SlaveWindow::open(); }},
        {"spell/SpellTabsWindow", [] { ui::spell::SpellTabsWindow::open(); }},
        {"stonestamp/StoneStampWin", [] { ui::stonestamp::StoneStampWin::open(); }},
        {"story/StoryWindow", [] { ui::story::StoryWindow::open(1); }},
        {"subject/SubjectWindow", [] { ui::subject::SubjectWindow::open(); }},
        {"tech/TechWindow", [] { ui::tech::TechWindow::open(); }},
        {"tech/UpgradeBox", [] { ui::tech::UpgradeBox::open(entities::TECHNOLOGY_GOLD, 1); }},
        {"updateresource/UpdateResourceWindow", [] { ui::updateresource::UpdateResourceWindow::open(); }},
        {"upgrade/UpgradeWindow", [] { ui::upgrade::UpgradeWindow::open(entities::BuildingType(0)); }},
        {"vip/VipTurn", [] { ui::vip::VipTurn::open(); }},
        {"vip/VipWeek", [] { ui::vip::VipWeek::open(); }},
        {"vip/VipWindow", [] { ui::vip::VipWindow::open(); }},
        {"workshop/WorkshopWindow",
         [] { ui::workshop::WorkshopWindow::open(ui::workshop::WORKSHOP_TAB_STRENGTHEN, -1); }},
    };
    // Comes after the fixture has been set up and before the first open(). The table above holds
    // functions that have not run yet, so every window in it meets the strict resources.
    engine::testing::setStrictResources();  // the common sheets only
    expectEachLeavesTheCityAsItWas(cases);
}

// The art is not restricted here; the input is what fails. Null goods, enum values cast from
// numbers such as 99, and ids such as 999 or 65000 ask for something that has no record, and a
// window must refuse without leaving the city cleared.
TEST_F(WindowBuildTest, AWindowWithoutItsRecordLeavesTheCityAsItWas) {
    const OpenCase cases[] = {
        {"army/TransferWindow", [] { ui::army::TransferWindow::open(entities::ArmyType(99)); }},
        {"army/UpgradeWindow", [] { ui::army::UpgradeWindow::open(entities::ArmyType(99)); }},
        {"arena/BuyWindow", [] { ui::arena::BuyWindow::open(nullptr); }},
        {"guild/DetailWindow", [] { ui::guild::DetailWindow::open(999, 0); }},
        {"guild/mall/BuyWindow", [] { ui::guild::BuyWindow::open(nullptr); }},
        {"help/HelpWindow", [] { ui::help::HelpWindow::open(ui::help::HelpType(99)); }},
        {"magicalegg/GoodsWindow", [] { ui::magicalegg::GoodsWindow::open(ui::magicalegg::GoodsType(9)); }},
        {"market/BuyWindow", [] { ui::market::BuyWindow::open(nullptr); }},
        {"maze/RankingWindow", [] { ui::maze::RankingWindow::open(entities::MazeType(9)); }},
        {"story/StoryWindow", [] { ui::story::StoryWindow::open(65000); }},
        {"tech/UpgradeBox", [] { ui::tech::UpgradeBox::open(entities::TechnologyType(99), 999); }},
        {"upgrade/UpgradeWindow", [] { ui::upgrade::UpgradeWindow::open(entities::BuildingType(99)); }},
    };
    expectEachLeavesTheCityAsItWas(cases);
}

}  // namespace
