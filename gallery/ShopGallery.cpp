/*
 * Fills the game's services with sample data and draws the shop windows from it. writeAll parses
 * the templates, starts the screen, creates the session and then fills the services, in that
 * order, because the samples look up templates and write into the session's services. Each step
 * opens a window, lets frames run where needed and saves, and every save also clears the scene, so
 * a window needed twice is opened twice. Teardown runs from the windows back to the templates.
 */
#include "ShopGallery.h"

#include <memory>

#include "PaymentInterface.h"
#include "SDKGAB.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Market.h"
#include "dal/MysteryShop.h"
#include "dal/Vip.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/LuckyPlayerInfo.h"
#include "entities/TemplateLoader.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/charge/FirstChargeWindow.h"
#include "ui/market/BuyWindow.h"
#include "ui/market/MarketWindow.h"
#include "ui/market/MetalWindow.h"
#include "ui/market/SoulWindow.h"
#include "ui/mysteryShop/MysteryShopWindow.h"
#include "ui/vip/VipTurn.h"
#include "ui/vip/VipWeek.h"
#include "ui/vip/VipWindow.h"

namespace {

using engine::testing::TestClock;

// Template, flags, limit, price: the first page holds ten goods (two pages), the second two.
struct Goods {
    std::uint32_t tplid;
    std::uint8_t flags;
    std::uint16_t limit;
    std::uint32_t price;
};
const Goods kFirstPage[] = {{2001, 4, 10, 20}, {2101, 1, 0, 5}, {2301, 2, 3, 8}, {2302, 0, 0, 8}, {2304, 0, 0, 30},
                            {2305, 2, 0, 30}, {1001, 0, 1, 120}, {1002, 1, 1, 150}, {103, 0, 0, 50}, {104, 0, 0, 60}};
const Goods kSecondPage[] = {{2002, 0, 5, 40}, {2003, 4, 2, 90}};

// Tab 0 of the market collects the featured goods, so page n goes to tab n + 1: page 1 needs three
// tabs and fills tabs[2]. The list is only ever grown here, which keeps the pages added before.
void addPage(std::uint16_t tab, const Goods* begin, const Goods* end) {
    dal::Market& market = *dal::gMarket;
    if (market.tabs.size() < tab + 2u) market.tabs.resize(tab + 2u);
    for (const Goods* goods = begin; goods != end; ++goods) {
        entities::MarketGoodsInfo info{entities::gTemplate->findItemTpl(goods->tplid), goods->flags, goods->limit,
                                       goods->price, tab};
        // Goods whose template is not in the loaded data are left out, so a page can hold fewer
        // than its table.
        if (!info.item) continue;
        market.tabs[tab + 1u].push_back(info);
        if (info.flags & entities::MarketGoodsInfo::FLAG_FEATURED) market.tabs[0].push_back(info);
    }
}

void sampleSession() {
    entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    self.nickname = "Ada";
    self.level = 26;
    self.vipLevel = 3;
    self.vipActive = true;
    dal::gCharacter->wallet.diamonds = 1280;
    dal::gCharacter->wallet.gold = 5000;
    dal::gMarket->tabs.resize(1);
    addPage(0, std::begin(kFirstPage), std::end(kFirstPage));
    addPage(1, std::begin(kSecondPage), std::end(kSecondPage));
    dal::Vip& vip = *dal::gVip;
    vip.vipKind = 1;
    // Twelve days ahead of the engine's clock, so the VIP time is still running; the weekly time
    // below lies a minute in the past.
    vip.vipEndTime = engine::Clock::nowSeconds() + 12 * 86400;
    vip.weeklyTime = engine::Clock::nowSeconds() - 60;
    std::size_t cell = 0;
    for (const auto& [id, lottery] : entities::gTemplate->lotteries()) {
        // The wheel takes the first ten lottery templates; further ones are ignored.
        if (cell < 10) vip.wheel[cell++] = lottery.get();
    }
    vip.lotteryState = 2;
    // The results are the second cell and then the first. With a single lottery on the wheel, that
    // one stands for both.
    if (vip.wheel[0]) vip.lotteryResults = {vip.wheel[1] ? vip.wheel[1] : vip.wheel[0], vip.wheel[0]};
}

void sampleOffer() {
    dal::MysteryShop& shop = *dal::gMysteryShop;
    for (const auto& [id, item] : entities::gTemplate->mysteryShop()) {
        // The size is read before the push, so the second item gets a 1 and the others a 0. Six
        // items at most are taken.
        if (shop.items.size() < 6) shop.items.push_back({item.get(), static_cast<std::uint8_t>(shop.items.size() == 1)});
    }
    shop.buyTotal = 5;
    shop.buyLeft = 3;
    shop.points = 240;
    const char* const names[] = {"Bram", "Cleo", "Dara"};
    // Without items there is no template to name as the prize, so no lucky players are added.
    // Otherwise they get ids 300 to 302 and values 50, 100 and 150.
    for (std::size_t i = 0; i < std::size(names) && !shop.items.empty(); ++i) {
        auto lucky = std::make_unique<entities::LuckyPlayerInfo>();
        lucky->playerId = 300 + static_cast<std::uint32_t>(i);
        lucky->nickname = names[i];
        lucky->value = 50 * static_cast<std::uint32_t>(i + 1);
        lucky->itemTplId = shop.items.front().tpl->tplid;
        shop.luckyPlayers.push_back(std::move(lucky));
    }
}

}  // namespace

ShopGallery::ShopGallery(std::string outputFolder) : screen(std::move(outputFolder)) {}

// Windows are cleared before the session goes, and the templates go last, because the sample
// goods, wheel and offer hold plain pointers into them.
bool ShopGallery::writeAll() {
    if (!entities::TemplateLoader::getInstance()->parse()) return false;
    scene = screen.start();
    dal::FrontServer::getInstance();
    sampleSession();
    sampleOffer();
    const bool ok = drawEach(*this, {&ShopGallery::market, &ShopGallery::resources, &ShopGallery::charge, &ShopGallery::vip, &ShopGallery::mystery});
    screen.clear();
    destroyPaymentInstance();
    dal::FrontServer::destroyInstance();
    entities::TemplateLoader::destroyInstance();
    engine::log("gallery: %d shop pictures in %s", screen.getWritten(), screen.getFolder().c_str());
    return ok;
}

bool ShopGallery::market() {
    ui::market::MarketWindow* window = ui::market::MarketWindow::open();
    if (!window) return false;
    window->selectTab(1);
    TestClock::runFrames(1);
    bool ok = saveScreen("shop_market");
    // The save above cleared the scene, so the market is opened again to stand behind the buy
    // dialog.
    ui::market::MarketWindow::open();
    if (!ui::market::BuyWindow::open(&dal::gMarket->tabs[1][0], 1)) return false;
    TestClock::runFrames(1);
    // The save stands before ok so that this picture is drawn even when the first one failed; the
    // other steps here do the same.
    return saveScreen("shop_buy_dialog") && ok;
}

bool ShopGallery::resources() {
    if (!ui::market::MetalWindow::open()) return false;
    bool ok = saveScreen("shop_gold");
    if (!ui::market::SoulWindow::open()) return false;
    return saveScreen("shop_soul") && ok;
}

bool ShopGallery::charge() {
    ui::charge::ChargeWindow* window = ui::charge::ChargeWindow::open();
    if (!window) return false;
    // Hands over a made-up product list in place of a store's answer: entries split by bars, each
    // a name and a price split by a colon. The window is opened first, so the list reaches it
    // while it is on the scene. The cast requires the payment instance to be an SDKGAB.
    static_cast<SDKGAB*>(paymentInstance())->OnupdateProductsList("60 gems:099|300 gems:499|980 gems:999|1980 gems:1999");
    bool ok = saveScreen("shop_charge");
    if (!ui::charge::FirstChargeWindow::open()) return false;
    return saveScreen("shop_first_charge") && ok;
}

bool ShopGallery::vip() {
    ui::vip::VipWindow* window = ui::vip::VipWindow::open();
    if (!window) return false;
    TestClock::runFrames(1);
    bool ok = saveScreen("shop_vip_status");
    // A new window, since the last save removed the one that was open; the old pointer must not be
    // used again.
    window = ui::vip::VipWindow::open();
    window->selectTab(1);
    TestClock::runFrames(1);
    ok = saveScreen("shop_vip_privileges") && ok;
    if (!ui::vip::VipTurn::open()) return false;
    TestClock::runFrames(1);
    ok = saveScreen("shop_vip_lottery") && ok;
    if (!ui::vip::VipWeek::open()) return false;
    return saveScreen("shop_vip_week") && ok;
}

bool ShopGallery::mystery() {
    if (!ui::mysteryShop::MysteryShopWindow::open()) return false;
    TestClock::runFrames(1);
    return saveScreen("shop_mystery");
}
