#include <functional>
#include <string>
#include <vector>

#include "PaymentInterface.h"
#include "SDKGAB.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "support/LayoutChecks.h"
#include "SpriteFrameMgr.h"
#include "ui/CityWindowFixture.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/charge/FirstChargeWindow.h"
#include "engine/TableView.h"
#include "ui/guild/mall/MallWindow.h"
#include "ui/quest/RewardQuestWindow.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/magicalegg/GoodsWindow.h"
#include "ui/subject/SubjectListPanel.h"
#include "ui/subject/SubjectNameCell.h"
#include "ui/subject/SubjectWindow.h"
#include "ui/vip/VipTurn.h"
#include "ui/vip/VipWindow.h"

namespace {

// The windows opened as the demo shows them: on the sample art, a missing frame an empty sprite.
class WindowLayoutTest : public support::CityWindowFixture {
public:
    void SetUp() override {
        CityWindowFixture::SetUp();
        support::useSampleArt();
    }
    void TearDown() override {
        destroyPaymentInstance();
        CityWindowFixture::TearDown();
    }
    // The recharge window with the store's six products, all the cards it shows.
    static ui::BaseWindow* openRecharge() {
        ui::charge::ChargeWindow* window = ui::charge::ChargeWindow::open();
        if (window)
            static_cast<SDKGAB*>(paymentInstance())
                ->OnupdateProductsList("60 gems:099|300 gems:499|980 gems:999|1980 gems:1999|3280 gems:2999|6480 gems:5999");
        return window;
    }
    // An opened event of five drops in its second tier, chosen in the list.
    ui::BaseWindow* openEvent() {
        deliver(R"({"message": "subject_list", "stamp": 3, "subjects": [{"id": 1, "name": "Spring feast",
            "second": "Feast all week", "heading": "Level 10", "kind": 1, "start": 1767225600, "end": 1767830400,
            "tiers": [[10, [[2001, 1]]], [20, [[2001, 1], [2301, 2], [2001, 3], [2301, 4], [2001, 5]]]]}]})");
        deliver(R"({"message": "subject_progress", "records": [[1, 20, [10]]]})");
        ui::subject::SubjectWindow* events = ui::subject::SubjectWindow::open();
        engine::testing::TestClock::runFrames(1);
        ui::subject::SubjectListPanel* list = events->getListPanel();
        for (auto* cell : engine::testing::findAll<ui::subject::SubjectNameCell>(list->getTable()))
            if (cell->getIndex() == 0 && cell->getParent()) list->cellTouched(list->getTable(), cell);
        return events;
    }
    // The wheel of the ten sample prizes, two of them drawn.
    ui::BaseWindow* openLottery() {
        deliver(R"({"message": "vip_lottery", "state": 2, "wheel": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
                    "results": [1, 2]})");
        return ui::vip::VipTurn::open();
    }
    // A member of guild 7 with a level-2 mall: its four sample goods, some of them locked.
    ui::BaseWindow* openGuildMall() {
        deliver(R"({"message": "guild_info", "id": 7, "name": "Owls", "level": 2, "shop": 2})");
        deliver(R"({"message": "guild_members", "members": [{"uid": 1001, "nickname": "hero", "duty": 1,
                    "contribution": 500}]})");
        SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_GUILD);
        ui::BaseWindow* mall = ui::guild::MallWindow::open();
        deliver("");
        return mall;
    }
    // The bounty hall with an offer in each state, accepts and a free refresh left.
    ui::BaseWindow* openBountyHall() {
        cooldowns(R"({"kind": 7, "count": 3, "limit": 5}, {"kind": 8, "seconds": 3600}, {"kind": 9, "count": 1})");
        ui::quest::RewardQuestWindow::open();
        engine::testing::TestClock::runFrames(1);
        deliver("");  // the hall's list request, answered with the account's empty list
        deliver(R"({"message": "bounties", "bounties": [{"id": 7001, "state": 1, "quality": 4},
                    {"id": 7005, "state": 2, "quality": 2}, {"id": 3, "state": 3, "quality": 5}]})");
        return window(ui::WINDOW_REWARD_QUEST);
    }
    // The egg's pool page over the sample egg of four featured prizes and a pool of twenty.
    ui::BaseWindow* openEggPool() {
        deliver(R"({"message": "egg_sample"})");
        return ui::magicalegg::GoodsWindow::open(ui::magicalegg::GOODS_POOL);
    }
    // Another player's record, as the world service answers it.
    ui::BaseWindow* openPlayer() {
        ui::bag::player::PlayerWindow::open(2002);
        deliver("");
        return engine::testing::findByType<ui::bag::player::PlayerWindow>(scene);
    }
};

struct Opening {
    const char* name;
    std::function<ui::BaseWindow*(WindowLayoutTest&)> open;
};

TEST_F(WindowLayoutTest, EveryBoxInsideItsWindowAndNoLabelsOverlapping) {
    const Opening openings[] = {
        {"events", [](WindowLayoutTest&) -> ui::BaseWindow* { return ui::subject::SubjectWindow::open(); }},
        {"an event", [](WindowLayoutTest& test) { return test.openEvent(); }},
        {"vip", [](WindowLayoutTest&) -> ui::BaseWindow* { return ui::vip::VipWindow::open(); }},
        {"lottery", [](WindowLayoutTest& test) { return test.openLottery(); }},
        {"guild mall", [](WindowLayoutTest& test) { return test.openGuildMall(); }},
        {"bounty hall", [](WindowLayoutTest& test) { return test.openBountyHall(); }},
        {"egg pool", [](WindowLayoutTest& test) { return test.openEggPool(); }},
        {"player", [](WindowLayoutTest& test) { return test.openPlayer(); }},
        {"recharge", [](WindowLayoutTest&) { return openRecharge(); }},
        {"first recharge", [](WindowLayoutTest&) -> ui::BaseWindow* { return ui::charge::FirstChargeWindow::open(); }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        ui::BaseWindow* shown = opening.open(*this);
        engine::testing::TestClock::runFrames(2);
        const std::vector<std::string> faults = support::windowLayoutFaults(shown);
        std::string all;
        for (const std::string& fault : faults) all += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << all;
        if (shown) shown->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

}  // namespace
