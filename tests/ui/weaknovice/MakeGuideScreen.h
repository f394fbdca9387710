#pragma once

// The bench of the making guides: the workshop guides' bench with holy stones (grid 20, the
// equipment rules' material) and small onyxes (grid 21, the level-2 onyx's) in the bag, and taps
// through the touch dispatcher on the workshop's tabs, the product menu's cells and the make
// button.

#include <cstdint>
#include <string>

#include "engine/ColorLayer.h"
#include "dal/Quest.h"
#include "engine/TableView.h"
#include "shared/Retainer.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/MakeGuideBase.h"
#include "ui/weaknovice/WorkshopGuideScreen.h"
#include "ui/workshop/ProductMaterialView.h"
#include "ui/workshop/ProductMenuList.h"
#include "ui/workshop/ProductPanel.h"

namespace makeguide {

class MakeGuideTest : public workshopguide::WorkshopGuideTest {
protected:
    std::string bag() const override {
        return R"([{"tplid": 2401, "grid": 20, "uid": 60, "count": 20}, {"tplid": 2040021, "grid": 21, "uid": 61, "count": 6}])";
    }

    // A guide shown directly with its quest listed and its flag clear, and the workshop opened.
    template <class Guide>
    Guide* showWithQuest(std::uint32_t quest) {
        server.command(R"({"cmd": "guide_quest", "quest": )" + std::to_string(quest) + "}");
        deliver("");
        dal::gNovice->flags.reset(Guide::Steps.type);
        Guide* guide = Guide::create();
        hold = shared::Retainer(guide);
        guide->show(city->getMenuLayer());
        enterWorkshop();
        return guide;
    }
    // Exactly one flag request (1203) of the guide among the requests sent since.
    ::testing::AssertionResult sentFlagOnce(dal::WeakNoviceType type) {
        const auto flags = workshopguide::requestsOf(settle(), 1203);
        if (flags.size() != 1) return ::testing::AssertionFailure() << flags.size() << " flag requests";
        if (flags[0].find("body=" + workshopguide::flagRequestBody(type)) == std::string::npos)
            return ::testing::AssertionFailure() << flags[0];
        return ::testing::AssertionSuccess();
    }
    // After a restart the server's flag keeps the guide from showing when its quest raises it
    // again, and nothing is sent.
    template <class Guide>
    void expectRaisedAgainInVain(std::uint32_t quest) {
        restart();
        EXPECT_TRUE(dal::gNovice->checkWeakNovice(Guide::Steps.type)) << "the server kept the flag";
        ASSERT_NE(dal::gQuest->findQuestById(quest), nullptr) << "its quest is still listed";
        dal::gQuest->checkWeakNovice(quest);
        engine::testing::TestClock::advance(2 * scene::MessageQueue::CheckInterval);
        EXPECT_EQ(workshopguide::findIn<Guide>(scene), nullptr) << "raised again, it shows nothing";
        EXPECT_TRUE(workshopguide::requestsOf(settle(), 1203).empty()) << "and sends nothing";
    }
    ui::workshop::ProductMenuList* menu() const {
        return window ? window->getProductPanel()->getMenuList() : nullptr;
    }
    ui::workshop::ProductMaterialView* materials() const {
        return window ? window->getProductPanel()->getMaterialView() : nullptr;
    }
    // The workshop opened from the menu and its first step run.
    void enterWorkshop() { window = openWorkshop(); }
    void tapTab(unsigned index) {
        engine::testing::TouchInput::tapNode(window->getTabs()->getTabByIndex(index));
    }
    bool tapCell(unsigned index) { return engine::testing::tapCell(menu()->getTableView(), index); }
    void tapMakeButton() { engine::testing::TouchInput::tapNode(materials()->getMakeButton()); }
    // Product tab, then the cells of the group, the category and the rule.
    void walkToRule(unsigned group, unsigned category, unsigned rule) {
        tapTab(ui::workshop::WORKSHOP_TAB_PRODUCT);
        ASSERT_TRUE(tapCell(group));
        ASSERT_TRUE(tapCell(category));
        ASSERT_TRUE(tapCell(rule));
    }
    // Whether the guide's clear rectangle lies on the node, scaled as the window is.
    static bool holes(const ui::weaknovice::WeakNoviceBase* guide, const engine::Node* node) {
        const ui::weaknovice::HighlightMask* mask = guide->getMask();
        if (!mask || !mask->getClearRect() || !node) return false;
        const float s = guide->getScaleFactor();
        const engine::Size size = node->getContentSize();
        return mask->getClearRect()->getPosition() == engine::testing::worldOrigin(node) &&
               mask->getClearRect()->getContentSize() == engine::Size(size.width * s, size.height * s);
    }

    ui::workshop::WorkshopWindow* window = nullptr;
    shared::Retainer hold;
};

}  // namespace makeguide
