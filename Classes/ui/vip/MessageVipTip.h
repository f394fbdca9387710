#pragma once

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"

namespace engine {
class ColorLayer;
class Object;
}  // namespace engine

namespace ui::bag {
class ItemSlot;
}

namespace ui::vip {

class MessageVipTipMessage;
class PopupPanel;

// The offer to use the VIP card from the bag, over a dimmed screen that takes every touch. It
// holds its queue entry until it leaves the scene.
class MessageVipTip : public engine::Layer {
public:
    static MessageVipTip* create(MessageVipTipMessage& entry);
    using Layer::init;
    bool init(MessageVipTipMessage& entry);
    ~MessageVipTip() override;

    void show();
    void delayShow(float dt);
    void onMenuHandler(engine::Object* sender);
    void onWeakNovice();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    PopupPanel* getPanel() const { return panel; }
    bag::ItemSlot* getSlot() const { return slot; }
    engine::ColorLayer* getDimLayer() const;

private:
    void leave();
    void finishEntry();

    shared::AutoObserver observer;
    MessageVipTipMessage* entry = nullptr;
    shared::Retainer dim;
    PopupPanel* panel = nullptr;
    bag::ItemSlot* slot = nullptr;
};

}  // namespace ui::vip
