/*
 * Fills the workshop's panels with sample data, one state after another, and checks that labels
 * stay in bounds and do not overlap. A table pairs a tab with a callback that fills it; the test
 * opens the tab, runs the callback, lets two frames pass, collects the faults and closes the
 * window before the next round. The strengthen and wash panels get a second check against their
 * own backgrounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/TableView.h"
#include "support/LayoutChecks.h"
#include "ui/workshop/InlayPanel.h"
#include "ui/workshop/ProductMenuList.h"
#include "ui/workshop/ProductPanel.h"
#include "ui/workshop/ResetPanel.h"
#include "ui/workshop/StrengthPanel.h"
#include "ui/workshop/WorkshopScreen.h"

namespace {

using namespace workshoptest;
using ui::workshop::WorkshopWindow;

constexpr std::uint32_t Axe = 1012;  // a make rule of three materials

// The workshop on the sample art, as the demo shows it, each panel filled: the two-column rows of
// the strengthen and wash panels, and the make tab, which spreads over the items list's half.
class WorkshopLayoutTest : public WorkshopScreenTest {
public:
    using WorkshopScreenTest::deliver;

protected:
    void SetUp() override {
        WorkshopScreenTest::SetUp();
        // Comes before a test opens its window, so that the panels are laid out with the sample
        // art.
        support::useSampleArt();
    }
};

// A panel's own background, its first child, is the frame its rows and buttons stay inside.
engine::Rect backgroundBox(engine::Node* panel) {
    const engine::Node* background = panel->getChildren().front();
    // The box runs from the background's own origin to its content size and is then carried into
    // world coordinates, so the panel's place in the window is included.
    return background->nodeToWorldTransform().apply(engine::Rect(engine::Point(), background->getContentSize()));
}

// One state to check: the trace text, the tab to open and the step that fills it. The fixture is
// passed along for states that need a server message, which is why it makes deliver public.
struct Filling {
    const char* panel;
    int tab;
    std::function<void(WorkshopWindow&, WorkshopLayoutTest&)> fill;
};

TEST_F(WorkshopLayoutTest, EveryLabelInsideTheWindowAndNoneOverAnother) {
    const Filling fillings[] = {
        {"strengthen: a blade of two rows and a stone", ui::workshop::WORKSHOP_TAB_STRENGTHEN,
         [](WorkshopWindow& window, WorkshopLayoutTest&) {
             window.getStrengthPanel()->setItem(BLADE);
             window.getStrengthPanel()->setStone(GREAT_STONE);
         }},
        {"inlay: a gemstone, an open and a closed hole", ui::workshop::WORKSHOP_TAB_INLAY,
         [](WorkshopWindow& window, WorkshopLayoutTest&) { window.getInlayPanel()->setItem(BLADE); }},
        {"wash: two attributes and a better result kept", ui::workshop::WORKSHOP_TAB_RESET,
         [](WorkshopWindow& window, WorkshopLayoutTest& test) {
             // The item goes in first, as the result names it by uid 30. The values 87 and 24
             // stand against the blade's present 80 and 10.
             window.getResetPanel()->setItem(BLADE);
             test.deliver(R"({"message": "workshop_wash", "item_id": 30, "attributes": [[24, 87], [7, 24]]})");
         }},
        {"make: the groups and a rule of three materials", ui::workshop::WORKSHOP_TAB_PRODUCT,
         [](WorkshopWindow& window, WorkshopLayoutTest&) { window.getProductPanel()->setItem(Axe); }},
        {"make: the gemstone categories", ui::workshop::WORKSHOP_TAB_PRODUCT,
         [](WorkshopWindow& window, WorkshopLayoutTest&) { window.getProductPanel()->getMenuList()->setSelectMenu(1); }},
        {"make: the equipment rules", ui::workshop::WORKSHOP_TAB_PRODUCT,
         [](WorkshopWindow& window, WorkshopLayoutTest&) {
             ui::workshop::ProductMenuList* menu = window.getProductPanel()->getMenuList();
             menu->setSelectMenu(0);
             engine::TableCell* first = menu->getTableView()->visibleCellAt(0);
             // Returns from the callback only; the layout checks below still run on what is shown.
             ASSERT_NE(first, nullptr);
             menu->cellTouched(menu->getTableView(), first);
         }},
    };
    for (const Filling& filling : fillings) {
        SCOPED_TRACE(filling.panel);
        WorkshopWindow* shown = openOn(filling.tab);
        ASSERT_NE(shown, nullptr);
        filling.fill(*shown, *this);
        frames(2);
        // Faults are gathered into one text, so a single failure lists the whole state's faults.
        std::string all;
        for (const std::string& fault : support::windowLayoutFaults(shown)) all += "\n  " + fault;
        for (engine::Node* panel : {static_cast<engine::Node*>(shown->getStrengthPanel()),
                                    static_cast<engine::Node*>(shown->getResetPanel())})
            if (panel->isVisible())
                for (const std::string& fault : support::layoutFaults(panel, backgroundBox(panel))) all += "\n  " + fault;
        EXPECT_TRUE(all.empty()) << all;
        // Closes the window and runs a frame, so that the next round looks at a newly opened one.
        shown->closeWindow(false);
        frames(1);
    }
}

}  // namespace
