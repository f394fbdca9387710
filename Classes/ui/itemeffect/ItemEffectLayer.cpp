/*
 * Queues item data and flies it out one entry per call of executeItemEffect. An addEffectItem that
 * finds no layer puts one on the running scene and schedules a flight; calls made while that layer
 * lives just append.
 */
#include "ui/itemeffect/ItemEffectLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/ItemTpl.h"
#include "ui/itemeffect/EffectItem.h"

namespace ui::itemeffect {

namespace {
constexpr float FlyOutDelay = 0.6f;
}

ItemEffectLayer* ItemEffectLayer::s_layer = nullptr;

ItemEffectLayer::ItemEffectLayer() { s_layer = this; }

ItemEffectLayer::~ItemEffectLayer() {
    // A newer layer may have taken the pointer over; it must not be cleared then.
    if (s_layer == this) s_layer = nullptr;
}

ItemEffectLayer* ItemEffectLayer::create() { return engine::createAutoreleased<ItemEffectLayer>(); }

void ItemEffectLayer::addEffectItem(const entities::ItemTpl* tpl) {
    if (!tpl) return;
    if (!s_layer) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) {
            engine::log("item fly-out: no running scene, not shown");
            return;
        }
        // The constructor sets s_layer, which the push below relies on.
        ItemEffectLayer* layer = create();
        scene->addChild(layer);
        layer->scheduleOnce(&ItemEffectLayer::executeItemEffect, FlyOutDelay);
    }
    s_layer->queue.push_back(std::make_unique<ItemData>(ItemData::fromTemplate(*tpl)));
}

void ItemEffectLayer::executeItemEffect(float) {
    if (queue.empty()) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    EffectItem* item = scene ? EffectItem::createItemWithData(queue.front().get()) : nullptr;
    if (item) {
        const engine::Size window = engine::Director::getInstance()->getWindowSize();
        item->setPosition(engine::Point(window.width / 2, window.height / 2));
        scene->addChild(item);
        item->runEffect();
    }
    // Erased last, since the item was given a raw pointer to the entry. An entry that could not be
    // shown is dropped as well, so it cannot block the queue.
    queue.erase(queue.begin());
}

}  // namespace ui::itemeffect
