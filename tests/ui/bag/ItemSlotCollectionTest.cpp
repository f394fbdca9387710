/*
 * Checks a page of twelve item slots: where they are placed and which slot a touch finds. The
 * tests derive their touch points from a slot's background corner, so they do not depend on where
 * the page stands in the scene.
 */
#include "ui/bag/ItemSlotCollection.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "support/UiScene.h"
#include "ui/bag/ItemSlot.h"

namespace {

using ui::bag::ItemSlot;

class ItemSlotCollectionTest : public support::UiSceneTest {
protected:
    ItemSlotCollectionTest() {
        page = ui::bag::ItemSlotCollection::create();
        page->setPosition(engine::Point(480, 320));
        scene->addChild(page);
    }

    ItemSlot* at(const engine::Point& point) {
        // The touch lives on the stack, so it is valid only during this call.
        engine::Touch touch(0, point);
        return page->findSlotByTouch(&touch);
    }

    ui::bag::ItemSlotCollection* page = nullptr;
};

TEST_F(ItemSlotCollectionTest, TwelveLockedSlotsRowByRow) {
    EXPECT_EQ(page->getContentSize(), engine::Size(383, 286));
    ASSERT_EQ(page->getSlotCount(), 12u);
    for (unsigned i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        ItemSlot* slot = page->findSlot(i);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->locked, 1);
        // Four columns, 97 apart. Slot 5 is column 1, row 1: x = -109.5 + 97 = -12.5 and y = 143 -
        // 97 = 46.
        EXPECT_EQ(slot->getPosition(), engine::Point(-109.5f + 97 * (i % 4), 143 - 97.0f * (i / 4)));
    }
    EXPECT_EQ(page->findSlot(12), nullptr);
}

TEST_F(ItemSlotCollectionTest, TouchFindsTheSlotUnderIt) {
    ItemSlot* first = page->findSlot(0);
    const engine::Point corner = first->background->convertToWorldSpace(engine::Point());
    EXPECT_EQ(at(corner + engine::Point(45, 45)), first);
    EXPECT_EQ(at(corner + engine::Point(45 + 97, 45)), page->findSlot(1));
    EXPECT_EQ(at(corner + engine::Point(45, 45 - 97 * 2)), page->findSlot(8));
    // A slot is 90 wide and the pitch is 97, so 93 lies in the gap between two slots.
    EXPECT_EQ(at(corner + engine::Point(93, 45)), nullptr);
    EXPECT_EQ(at(engine::Point(0, 0)), nullptr);
}

TEST_F(ItemSlotCollectionTest, OverlapGoesToTheLowerIndex) {
    ItemSlot* second = page->findSlot(1);
    second->setPosition(page->findSlot(0)->getPosition() + engine::Point(40, 0));
    const engine::Point corner = second->background->convertToWorldSpace(engine::Point());
    // The second slot starts 40 to the right of the first, so 10 into it is 50 into the first and
    // both match. At 80 it is 120 into the first, past its edge.
    EXPECT_EQ(at(corner + engine::Point(10, 45)), page->findSlot(0));
    EXPECT_EQ(at(corner + engine::Point(80, 45)), second);
}

}  // namespace
