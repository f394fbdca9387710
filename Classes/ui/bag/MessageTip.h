#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "ui/WindowsType.h"

namespace engine {
class Label;
}

namespace ui {
class BaseWindow;
class Scale9Button;
}  // namespace ui

namespace ui::bag {

class ItemSlot;
class MessageTipMessage;

// The better-equipment prompt in the lower right: the proposed item and a button that opens the
// bag to wear it. At most one lives; a window opening or a guide starting removes it.
class MessageTip : public engine::Node {
public:
    static constexpr float ShowDelay = 0.1f;

    static MessageTip* create(MessageTipMessage& message);
    // The live prompt or null.
    static MessageTip* live();
    explicit MessageTip(MessageTipMessage& message);
    ~MessageTip() override;

    void show();
    void delayShow(float dt);
    void onBatterEquip();
    void onMenuHandler(engine::Object* sender);
    void onWeakNovice();
    void close(bool opened, WindowsType kind, BaseWindow* window);

    std::uint64_t getItemId() const { return itemId; }
    ItemSlot* getSlot() const { return slot; }
    engine::Label* getNameLabel() const { return nameLabel; }
    Scale9Button* getButton() const { return button; }

private:
    void finishMessage();

    shared::AutoObserver autoObserver;
    MessageTipMessage* message = nullptr;
    engine::Label* nameLabel = nullptr;
    ItemSlot* slot = nullptr;
    Scale9Button* button = nullptr;
    std::uint64_t itemId = 0;
};

}  // namespace ui::bag
