#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace entities {
class ItemInfo;
}

namespace ui {
class ScrollLabel;
class Scale9Button;
}  // namespace ui

namespace ui::bag {

// Uses part of a prop stack through a count wheel; energy cards stop at the energy cap. It keeps
// the item's id only and sends nothing when the item is gone by the time of the confirmation.
class UseWindow : public BaseWindow {
public:
    static void open(const entities::ItemInfo& item);
    ~UseWindow() override;
    virtual bool initWithGoodsInfo(const entities::ItemInfo& item);

    void onMenuClick(engine::Object* sender);
    void confirmUse(TipBoxState state, std::uint16_t count);

    std::uint64_t getItemUid() const { return itemUid; }
    ScrollLabel* getWheel() const { return wheel; }
    Scale9Button* getConfirmButton() const { return confirmButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }

private:
    void confirm();

    shared::AutoObserver autoObserver;
    std::uint64_t itemUid = 0;
    bool energyCard = false;
    std::uint32_t cardValue = 0;
    ScrollLabel* wheel = nullptr;
    Scale9Button* confirmButton = nullptr;
    Scale9Button* cancelButton = nullptr;
};

}  // namespace ui::bag
