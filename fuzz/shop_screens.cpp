// Arbitrary bodies of the shop and VIP replies (110, 1301, 1401, 2400, 2403, 2701, 2711, 2721,
// 2731) through the session's dispatch while the market with a buy dialog, the gold purchase,
// the recharge window, the VIP window, its weekly gift and the lottery are open, with a tap after
// each record; two more selectors send the body as the store's product list or as a feed message
// of the rich text. Input: records of a selector byte (modulo eleven), the tap's x and y bytes
// (scaled to the 960 x 640 screen), a u16 body length and the body (the last record takes what is
// left). Seeds: fuzz/corpus/shop_screens.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "PaymentInterface.h"
#include "SDKGAB.h"
#include "client/Packet.h"
#include "dal/FrontServer.h"
#include "dal/Market.h"
#include "engine/Scene.h"
#include "support/FuzzFrames.h"
#include "support/ReplyFeed.h"
#include "support/WindowFuzz.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/market/BuyWindow.h"
#include "ui/market/MarketWindow.h"
#include "ui/market/MetalWindow.h"
#include "ui/mysteryShop/RichLabelData.h"
#include "ui/mysteryShop/RichText.h"
#include "ui/vip/VipTurn.h"
#include "ui/vip/VipWeek.h"
#include "ui/vip/VipWindow.h"

namespace {

constexpr std::size_t MaxBody = client::Packet::MaxSize - client::Packet::HeadSize;
constexpr std::uint16_t Opcodes[] = {110, 1301, 1401, 2400, 2403, 2701, 2711, 2721, 2731};
constexpr std::size_t ProductList = std::size(Opcodes);
constexpr std::size_t FeedMessage = ProductList + 1;
constexpr std::size_t Selectors = FeedMessage + 1;
constexpr std::size_t RecordHead = 5;
// A goods list of one page: rubies, at most two, 3 diamonds each.
const std::uint8_t Goods[] = {1, 0, 1, 0, 1, 0, 0xD1, 0x07, 0, 0, 4, 2, 0, 3, 0, 0, 0};

void openScreens(dal::FrontServer& session, engine::Scene& scene, ui::mysteryShop::RichText*& feed) {
    support::dispatchReply(session, 1301, Goods, sizeof Goods);
    ui::market::MarketWindow::open();
    if (const dal::Market::Goods* page = dal::gMarket->getPageData(1); page && !page->empty())
        ui::market::BuyWindow::open(&page->front(), 1);
    ui::market::MetalWindow::open();
    ui::charge::ChargeWindow::open();
    ui::vip::VipWindow::open();
    ui::vip::VipWeek::open();
    ui::vip::VipTurn::open();
    feed = ui::mysteryShop::RichText::create();
    feed->setFixedWidth(340);
    scene.addChild(feed);
    engine::testing::TestClock::runFrames(1);
}

void feedText(ui::mysteryShop::RichText& feed, const std::uint8_t* body, std::size_t length) {
    ui::mysteryShop::RichLabelData* run = ui::mysteryShop::RichLabelData::create();
    run->text.assign(reinterpret_cast<const char*>(body), length);
    run->fontSize = float(length % 40);
    feed.addLabel(run);
    if (feed.getCharacters().size() >= ui::mysteryShop::RichText::kMaxCharacters) feed.clearAllLabel();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const support::WindowFuzzRun run = support::beginWindowFuzzRun(64.0f);
    dal::FrontServer* session = run.session;
    engine::Scene* scene = run.scene;
    ui::mysteryShop::RichText* feed = nullptr;
    openScreens(*session, *scene, feed);
    for (std::size_t at = 0; at + RecordHead <= size;) {
        const std::size_t selector = data[at] % Selectors;
        const engine::Point tap(data[at + 1] * 960.0f / 256, data[at + 2] * 640.0f / 256);
        const std::size_t length = std::min<std::size_t>({support::wordAt(data + at + 3), size - at - RecordHead, MaxBody});
        const std::uint8_t* body = data + at + RecordHead;
        if (selector == ProductList) {
            static_cast<SDKGAB*>(paymentInstance())->OnupdateProductsList(std::string(reinterpret_cast<const char*>(body), length).c_str());
        } else if (selector == FeedMessage) {
            feedText(*feed, body, length);
        } else {
            support::dispatchReply(*session, Opcodes[selector], body, length);
        }
        engine::testing::TouchInput::tap(tap);
        support::undrawn([] { engine::testing::TestClock::runFrames(1); });
        at += RecordHead + length;
    }
    support::endWindowFuzzRun(scene);
    destroyPaymentInstance();
    support::clearRunRecords();
    return 0;
}
