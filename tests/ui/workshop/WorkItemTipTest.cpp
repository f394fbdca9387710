/*
 * Checks which button an item bubble offers to the novice guide. The tips are built without a
 * workshop window, and a recorder attached to the guide's event collects the offered nodes in
 * order, a null standing for an offer withdrawn.
 */
#include "ui/workshop/WorkItemTip.h"

#include <gtest/gtest.h>

#include <vector>

#include "dal/Novice.h"
#include "ui/Scale9Button.h"
#include "ui/workshop/WorkshopScreen.h"

namespace {

using namespace workshoptest;
using ui::workshop::WorkItemTip;

struct Offers {
    std::vector<engine::Node*> nodes;
    void on(engine::Node* node) { nodes.push_back(node); }
};

class WorkItemTipTest : public WorkshopScreenTest {
protected:
    void SetUp() override {
        WorkshopScreenTest::SetUp();
        // Bound by address, so offers land in the member the test reads and not in a copy.
        dal::gNovice->tipNoviceEvent.attach(shared::bind(&Offers::on, &offers));
    }
    static void onAction(std::uint64_t, std::uint32_t, std::uint8_t) {}
    static WorkItemTip* tipOf(std::uint64_t uid, bool putOff) {
        return WorkItemTip::create(*item(uid), putOff, WorkItemTip::ActionCallback(shared::bind(&onAction)));
    }
    Offers offers;
};

TEST_F(WorkItemTipTest, WhileAGuideWaitsTheTipOffersItsButtonThenNoneAfterAPress) {
    struct Case {
        const char* what;
        bool flag;
        bool putOff;
    } cases[] = {{"no guide", false, false}, {"put-on", true, false}, {"take-off when no put-on", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offers.nodes.clear();
        // Must be set before the tip is created, since the offer is expected right after creation,
        // with no frame in between.
        dal::gNovice->guideTargetFlag = c.flag;
        WorkItemTip* tip = tipOf(BLADE, c.putOff);
        ASSERT_NE(tip, nullptr);
        if (!c.flag) {
            EXPECT_TRUE(offers.nodes.empty());
            continue;
        }
        engine::Node* offered = c.putOff ? static_cast<engine::Node*>(tip->getPutOffButton())
                                         : static_cast<engine::Node*>(tip->getPutOnButton());
        ASSERT_NE(offered, nullptr);
        EXPECT_EQ(offers.nodes, (std::vector<engine::Node*>{offered}));
        // The press adds exactly one entry, the null, after the button offered first.
        tip->onMenuClick(offered);
        EXPECT_EQ(offers.nodes, (std::vector<engine::Node*>{offered, nullptr})) << "none once a button was pressed";
    }
}

}  // namespace
