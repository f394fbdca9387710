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

// The profession rewards and template 1 added to the sample items; 2041101 and the other common
// rewards stay missing.
class FirstChargeWindowTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        std::ifstream file(support::sampleDir() + "tpl/item.xml");
        std::string items((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string added;
        for (int tplid : {1, 91601, 91602, 93601, 93602, 92601, 92602}) {
            added += R"(<item tplid=")" + std::to_string(tplid) + R"(" name="R)" + std::to_string(tplid) +
                     R"(" icon="r" description="reward" quality=")" + (tplid == 91601 ? "5" : "2") +
                     R"(" recycle_price="-1"><prop prop_type="1" max_stack="999" param1="1" param2="1" param3="1"/></item>)";
        }
        items.insert(items.rfind("</items>"), added);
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
    const struct {
        int profession;
        std::vector<std::uint32_t> ids;
    } cases[] = {{1, {91601, 91602, 1, 2041101, 100}},
                 {2, {93601, 93602, 1, 2041101, 100}},
                 {4, {92601, 92602, 1, 2041101, 100}},
                 {3, {1, 2041101, 100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profession);
        deliver(R"({"message": "character", "profession": )" + std::to_string(c.profession) + "}");
        FirstChargeWindow* window = FirstChargeWindow::open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(shown(window), c.ids);
        EXPECT_EQ(window->getRewards()[c.ids.size() - 3].count, 900000u);
        EXPECT_EQ(engine::testing::findAll<ui::bag::ItemSlot>(window).size(), c.ids.size());
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(FirstChargeWindowTest, TheButtonOpensTheRechargeWindowAndASlotItsTip) {
    FirstChargeWindow* window = FirstChargeWindow::open();
    engine::testing::TestClock::runFrames(1);
    engine::testing::findAll<ui::bag::ItemSlot>(window)[0]->onClick(nullptr);
    engine::testing::TestClock::runFrames(1);
    EXPECT_NE(engine::testing::findByType<ui::TipInfo>(scene), nullptr);
    click(window->getChargeButton());
    EXPECT_EQ(engine::testing::findByType<FirstChargeWindow>(scene), nullptr);
    EXPECT_NE(this->window(ui::WINDOW_CHARGE), nullptr);
}

}  // namespace
