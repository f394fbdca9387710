/*
 * Opens the reward box for a mage and checks which rewards it lists, how its button looks and what
 * a press does. Each reward carries a mask of professions, and the box keeps only those that
 * include the character, in the order given. The caller may pass a callback, which the box takes
 * over and runs on the press before it closes. Tests reach the box by searching the scene one
 * frame after opening it.
 */
#include "ui/droplist/UIDropListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/TemplateLoader.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/ColorLabel.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/BagScreen.h"
#include "ui/droplist/DropItem.h"

namespace {

using ui::droplist::UIDropListBox;

// A mage (profession 2) looking at rewards for several professions.
class UIDropListBoxTest : public bagtest::BagScreenTest {
protected:
    std::string character() const override { return R"({"profession": 2})"; }
    static entities::DropItem drop(std::uint32_t tplid, std::uint32_t count, std::int32_t professions) {
        return entities::DropItem{entities::gTemplate->findItemTpl(tplid), count, professions};
    }
    UIDropListBox* open(const std::vector<entities::DropItem>& items, shared::function<void()>* callback,
                        ui::droplist::DropListBoxType type) {
        UIDropListBox::open(items, callback, type);
        frames(1);
        return bagtest::findIn<UIDropListBox>(scene);
    }
public:
    // Notes whether the box is still on the scene when the callback runs. It is public because the
    // test bodies are derived classes, which may not take the address of a protected member
    // through this class's name.
    void onCallback() { events.push_back(bagtest::findIn<UIDropListBox>(scene) ? "callback, box open" : "callback"); }
protected:
    std::vector<std::string> events;
};

TEST_F(UIDropListBoxTest, ListsOnlyTheCharactersRewardsInOrder) {
    // The last argument is a bit mask in which profession 2 is bit value 2. Masks 1 and 5 lack
    // that bit and are dropped; 2 and 7 have it, which leaves 1003 and 2001.
    UIDropListBox* box = open({drop(1001, 1, 1), drop(1003, 2, 2), drop(2001, 15, 7), drop(1002, 1, 5)}, nullptr,
                              ui::droplist::DROP_LIST_PICKUP);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getItems().size(), 2u);
    EXPECT_EQ(box->getItems()[0].tpl->tplid, 1003u);
    EXPECT_EQ(box->getItems()[1].tpl->tplid, 2001u);
    EXPECT_EQ(box->cellCount(box->getTable()), 2u);
    auto* row = dynamic_cast<ui::droplist::DropItem*>(box->cellAt(box->getTable(), 1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSlot()->tplid, 2001u);
    EXPECT_NE(engine::testing::findLabel(row, " X 15"), nullptr);
    EXPECT_NE(engine::testing::findLabel(row, "Ruby"), nullptr);
}

TEST_F(UIDropListBoxTest, TheButtonFollowsTheTypeAndRunsTheCallbackBeforeClosing) {
    const struct {
        ui::droplist::DropListBoxType type;
        bool withCallback;
    } cases[] = {{ui::droplist::DROP_LIST_PICKUP, true}, {ui::droplist::DROP_LIST_PASS, false},
                 {ui::droplist::DROP_LIST_MAZE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        events.clear();
        // A new callable is made for each case, as the box empties the one it is given. Without a
        // callback the box gets a null pointer and this one stays filled.
        shared::function<void()> callback(shared::bind(&UIDropListBoxTest::onCallback, this));
        UIDropListBox* box = open({drop(1001, 1, 1)}, c.withCallback ? &callback : nullptr, c.type);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->getItems().empty()) << "nothing for a mage, the box still opens";
        EXPECT_EQ(callback.empty(), c.withCallback) << "the box took the callable";
        // Only the pick-up type has its own button picture; the pass and maze types share the
        // other one.
        const bool pickUp = c.type == ui::droplist::DROP_LIST_PICKUP;
        EXPECT_NE(engine::testing::findSprite(box->getButton(), pickUp ? "ui/droplist/btn_pickup_n.png"
                                                                        : "ui/droplist/btn_know_n.png"),
                  nullptr);
        tap(box->getButton());
        EXPECT_EQ(bagtest::findIn<UIDropListBox>(scene), nullptr);
        EXPECT_EQ(events, c.withCallback ? std::vector<std::string>{"callback, box open"} : std::vector<std::string>{});
    }
}

TEST_F(UIDropListBoxTest, ASlotTapDescribesItsTemplate) {
    UIDropListBox* box = open({drop(2001, 3, 7)}, nullptr, ui::droplist::DROP_LIST_PICKUP);
    auto* row = dynamic_cast<ui::droplist::DropItem*>(box->cellAt(box->getTable(), 0));
    // The handler is called directly with no sender, so the bubble must be built from what the row
    // itself holds.
    row->onSlotClick(nullptr);
    frames(1);
    EXPECT_NE(bubble(), nullptr);
}

}  // namespace
