/*
 * Checks the rewards listed in the first charge window and where its button and slots lead. The
 * fixture first writes an item table with two reward items cut out, so that the window has to skip
 * lines whose item doesn't exist. The list starts with rewards that depend on the profession,
 * followed by the common ones.
 */
#include "ui/charge/FirstChargeWindow.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PaymentInterface.h"
#include "entities/ItemTpl.h"
#include "support/TableSet.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"

namespace {

using ui::charge::FirstChargeWindow;

// The sample items without two of the common rewards, whose lines are skipped.
class FirstChargeWindowTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        std::ifstream file(support::sampleDir() + "tpl/item.xml");
        std::string items((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const char* missing : {"2060701", "2090704"}) {
            // The search text includes both quotes, so an id can't match as part of a longer one.
            const std::size_t begin = items.find(std::string(R"(<item tplid=")") + missing + '"');
            ASSERT_NE(begin, std::string::npos) << missing;
            // The length runs from the start of the element to the end of its closing tag, so the
            // whole element goes and the table stays well formed.
            items.erase(begin, items.find("</item>", begin) + std::string("</item>").size() - begin);
        }
        // Must come before the base SetUp, so that the fixture starts with the shortened table.
        tables.write("tpl/item.xml", items);
        CityWindowFixture::SetUp();
    }
    void TearDown() override {
        CityWindowFixture::TearDown();
        destroyPaymentInstance();
    }
    static std::vector<std::uint32_t> shown(const FirstChargeWindow* window) {
        std::vector<std::uint32_t> ids;
        for (const entities::DropItem& line : window->getRewards()) ids.push_back(line.tpl->tplid);
        return ids;
    }
};

TEST_F(FirstChargeWindowTest, EachProfessionSeesItsOwnFirstRewards) {
    // The common rewards still expected once the two cut items are skipped, in display order.
    const std::vector<std::uint32_t> common = {1, 2041101, 2020108, 100, 2030604, 2090604};
    const struct {
        int profession;
        // Profession 3 has no rewards of its own, so its list starts directly with the common
        // ones.
        std::vector<std::uint32_t> firsts;
    } cases[] = {{1, {91601, 91602}}, {2, {93601, 93602}}, {4, {92601, 92602}}, {3, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profession);
        deliver(R"({"message": "character", "profession": )" + std::to_string(c.profession) + "}");
        FirstChargeWindow* window = FirstChargeWindow::open();
        ASSERT_NE(window, nullptr);
        std::vector<std::uint32_t> ids = c.firsts;
        ids.insert(ids.end(), common.begin(), common.end());
        EXPECT_EQ(shown(window), ids);
        // The index is that of the first common line: 2 after two own rewards, 0 for profession 3.
        EXPECT_EQ(window->getRewards()[c.firsts.size()].count, 900000u);
        // One slot for each line, so a skipped reward must not leave an empty slot behind.
        EXPECT_EQ(engine::testing::findAll<ui::bag::ItemSlot>(window).size(), ids.size());
        window->closeWindow(false);
        // Lets the closed window go before the next profession opens its own.
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(FirstChargeWindowTest, TheButtonOpensTheRechargeWindowAndASlotItsTip) {
    FirstChargeWindow* window = FirstChargeWindow::open();
    engine::testing::TestClock::runFrames(1);
    engine::testing::findAll<ui::bag::ItemSlot>(window)[0]->onClick(nullptr);
    engine::testing::TestClock::runFrames(1);
    EXPECT_NE(engine::testing::findByType<ui::TipInfo>(scene), nullptr);
    // The button both closes this window and opens the recharge window.
    click(window->getChargeButton());
    EXPECT_EQ(engine::testing::findByType<FirstChargeWindow>(scene), nullptr);
    EXPECT_NE(this->window(ui::WINDOW_CHARGE), nullptr);
}

}  // namespace
