// A chain of city actions played by touches against the game server's own answers: after each
// one the wallet the client holds is the one the server's account state holds.

#include <gtest/gtest.h>

#include <string>

#include "dal/Bag.h"
#include "dal/Character.h"
#include "entities/ItemInfo.h"
#include "support/Taps.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/ScrollLabel.h"
#include "ui/bag/SellWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/market/MetalWindow.h"
#include "ui/tech/TechItem.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"

namespace {

using engine::testing::TestClock;
using support::tap;
using support::tapTipBoxConfirm;

// Must equal the grid of the one bag entry in startState, since the sale finds its stack by it.
constexpr std::uint16_t StackGrid = 21;

// Sets up an account whose figures the expected sums below are worked from; a changed level, price
// or balance here changes those sums too.
class WalletChainTest : public support::CityWindowFixture {
protected:
    // The opening balances: the gold sums start from 5000 and the research's crystal from 700.
    std::string character() const override {
        return R"({"level": 30, "gold": 5000, "crystal": 700, "diamonds": 400, "bound_diamonds": 5})";
    }
    // The bag's stack holds 5 pieces at 10 gold, enough for the three sold later.
    std::string startState() const override {
        return R"({"buildings": [{"type": 0, "level": 2}, {"type": 1, "level": 1}, {"type": 2, "level": 1},
                                 {"type": 3, "level": 2}],
                   "cooldowns": [{"kind": 4}, {"kind": 3, "count": 2, "limit": 5}, {"kind": 10, "count": 3, "limit": 5}],
                   "open_count": 40, "bag": [{"tplid": 2001, "grid": 21, "uid": 14, "count": 5, "price": 10}]})";
    }
    // The client's wallet in the server's words.
    static std::string clientWallet() {
        // The two wallets are compared as strings, so the key order, the spacing and the names
        // must match the server's text exactly.
        const auto& w = dal::gCharacter->wallet;
        return "{\"gold\": " + std::to_string(w.gold) + ", \"soul\": " + std::to_string(w.soul) +
               ", \"crystal\": " + std::to_string(w.crystal) + ", \"diamonds\": " + std::to_string(w.diamonds) +
               ", \"bound_diamonds\": " + std::to_string(w.boundDiamonds) + "}";
    }
    // Cuts the wallet object out of the server's state line. Without the key the whole line is
    // returned, so the failed comparison shows what came instead.
    std::string serverWallet() {
        server.command(R"({"cmd": "state"})");
        const std::string state = server.waitFor("STATE ");
        const std::string key = "\"wallet\": ";
        const std::size_t from = state.find(key);
        if (from == std::string::npos) return state;
        const std::size_t begin = from + key.size();
        // Runs up to the first closing brace and includes it, which holds as long as the wallet
        // has no nested object. With begin at 10 and the brace at 90, the length is 90 + 1 - 10 =
        // 81.
        return state.substr(begin, state.find('}', begin) + 1 - begin);
    }
};

// The steps share one account, so each expected sum builds on the one before and their order can't
// be changed freely: gold goes 5000, 9000, 9030, 27030. The text comparison after each step also
// covers the currencies not checked by number.
TEST_F(WalletChainTest, TaxSpeedUpSaleGoldPurchaseAndResearchLeaveTheClientsWalletTheServers) {
    ui::impose::ImposeWindow::open();
    auto* impose = static_cast<ui::impose::ImposeWindow*>(window(ui::WINDOW_IMPOSE));
    ASSERT_NE(impose, nullptr);
    tap(impose->getImposeButton());
    deliver("");
    EXPECT_EQ(dal::gCharacter->wallet.gold, 9000u) << "council 2 and warehouse 2: 4000 gold of tax";
    EXPECT_EQ(clientWallet(), serverWallet()) << "after the tax";

    tap(impose->getSpeedUpButton());
    tapTipBoxConfirm();
    deliver("");
    // Only a drop is required here, not an amount, so the purchase further down takes its own
    // starting figure.
    EXPECT_LT(dal::gCharacter->wallet.diamonds, 400u) << "the speed-up costs diamonds";
    EXPECT_EQ(clientWallet(), serverWallet()) << "after the speed-up";
    impose->closeWindow(false);

    const entities::ItemInfo* stack = dal::gBag->findItemByGrid(StackGrid);
    ASSERT_NE(stack, nullptr);
    ui::bag::SellWindow::open(*stack);
    auto* sell = engine::testing::findByType<ui::bag::SellWindow>(engine::testing::runningScene());
    ASSERT_NE(sell, nullptr);
    // Chooses three of the stack's five pieces, worth 3 x 10 = 30 gold.
    sell->getWheel()->setPublicNodePos(3);
    tap(sell->getConfirmButton());
    // The confirmation is tapped only if the sale asks for one.
    if (tipBox()) tapTipBoxConfirm();
    deliver("");
    EXPECT_EQ(dal::gCharacter->wallet.gold, 9030u) << "three pieces at 10 gold";
    EXPECT_EQ(clientWallet(), serverWallet()) << "after the sale";

    // Read after the speed-up, whose cost isn't fixed by this test.
    const std::uint32_t diamondsBefore = dal::gCharacter->wallet.diamonds;
    ui::market::MetalWindow* metal = ui::market::MetalWindow::open();
    ASSERT_NE(metal, nullptr);
    tap(metal->getBuyButton());
    deliver("");
    // 9030 + 6400 + 11600 = 27030.
    EXPECT_EQ(dal::gCharacter->wallet.gold, 9030u + 2 * 3200 + 11600) << "the council's yield";
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, diamondsBefore - 70) << "two purchases made today: 50 + 2 x 10";
    EXPECT_EQ(clientWallet(), serverWallet()) << "after the gold purchase";
    metal->closeWindow(false);

    ui::tech::TechWindow::open();
    auto* tech = static_cast<ui::tech::TechWindow*>(window(ui::WINDOW_TECH));
    ASSERT_NE(tech, nullptr);
    tap(tech->getGoldItem()->getButton());
    auto* box = static_cast<ui::tech::UpgradeBox*>(window(ui::WINDOW_TECH_UPGRADE));
    ASSERT_NE(box, nullptr);
    tap(box->getUpgradeButton());
    deliver("");
    // 700 - 200 = 500, so none of the earlier steps may have touched the crystal.
    EXPECT_EQ(dal::gCharacter->wallet.crystal, 500u) << "the research's 200 crystal";
    EXPECT_EQ(clientWallet(), serverWallet()) << "after the research";
}

}  // namespace
