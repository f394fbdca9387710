/*
 * Checks the layer that shows gained items flying out over the running scene. Adding an item
 * creates the layer when needed and queues the item; about 0.6 seconds later the first one leaves
 * the queue as a node of the scene and flies until it is removed. Time moves only through the test
 * clock, so the steps between the checks add up.
 */
#include "ui/itemeffect/ItemEffectLayer.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "entities/ItemTpl.h"
#include "support/LogLines.h"
#include "support/UiScene.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/itemeffect/EffectItem.h"

namespace {

using engine::testing::TestClock;
using ui::itemeffect::EffectItem;
using ui::itemeffect::ItemEffectLayer;

// Looks at the direct children of the scene, since the flying items are attached there and not to
// the layer.
std::vector<EffectItem*> flying(engine::Scene* scene) {
    std::vector<EffectItem*> items;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* item = dynamic_cast<EffectItem*>(child)) items.push_back(item);
    }
    return items;
}

class ItemEffectLayerTest : public support::UiSceneTest {
protected:
    // The sword alone gets an image, as the shield stays in the queue in these tests.
    ItemEffectLayerTest() {
        engine::testing::registerImage("items/sword.png", 60, 60);
        sword.tplid = 5;
        sword.icon = "sword.png";
        shield.tplid = 1001;
        shield.icon = "shield.png";
    }

    entities::ItemTpl sword;
    entities::ItemTpl shield;
};

TEST_F(ItemEffectLayerTest, OnlyTheFirstIconFliesAndGoes) {
    ItemEffectLayer::addEffectItem(&sword);
    ItemEffectLayer::addEffectItem(&shield);
    ItemEffectLayer* layer = ItemEffectLayer::current();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), scene);
    EXPECT_EQ(layer->queuedCount(), 2u);
    TestClock::advance(0.55f);
    EXPECT_TRUE(flying(scene).empty());
    TestClock::advance(0.1f);
    const auto items = flying(scene);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->getData().icon, "sword.png");
    EXPECT_EQ(items[0]->getData().kind, 2);
    EXPECT_EQ(layer->queuedCount(), 1u);
    TestClock::advance(1.0f);
    EXPECT_GT(items[0]->getPositionX(), 480);
    TestClock::advance(2.1f);
    EXPECT_TRUE(flying(scene).empty());
    // By now 5.75 seconds have passed and the second item is still queued: the end of the first
    // flight does not start another.
    TestClock::advance(2.0f);
    EXPECT_TRUE(flying(scene).empty());
    EXPECT_EQ(layer->queuedCount(), 1u);
}

TEST_F(ItemEffectLayerTest, HeadsForTheLowerRightAndShrinksBack) {
    ItemEffectLayer::addEffectItem(&sword);
    TestClock::advance(0.65f);
    ASSERT_EQ(flying(scene).size(), 1u);
    EffectItem* item = flying(scene)[0];
    // At 3.55 seconds the flight is near its end, so the extra reference keeps the item readable
    // even if the scene drops it.
    item->retain();
    TestClock::advance(2.9f);
    EXPECT_NEAR(item->getPositionX(), 960 - 160, 2);
    EXPECT_NEAR(item->getScale(), 0.8f, 0.01f);
    item->release();
}

TEST_F(ItemEffectLayerTest, LayerGoesWithItsScene) {
    ItemEffectLayer::addEffectItem(&sword);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The scene is exchanged by the frames and the pool must be drained before the old scene lets
    // go of the layer; current() may be checked after that.
    TestClock::runFrames(2);
    TestClock::drainPool();
    EXPECT_EQ(ItemEffectLayer::current(), nullptr);
}

TEST_F(ItemEffectLayerTest, NoRunningSceneShowsNothing) {
    engine::Director::destroyInstance();
    ItemEffectLayer::addEffectItem(&sword);
    EXPECT_EQ(ItemEffectLayer::current(), nullptr);
    EXPECT_TRUE(support::logged("item fly-out: no running scene, not shown"));
}

}  // namespace
