#pragma once

#include <cstdint>

#include "shared/function.h"
#include "ui/bag/BagItemTip.h"

namespace ui {
class LayoutBox;
class Scale9Button;
}  // namespace ui

namespace ui::guild {

// An item's description with one button that moves it into the storehouse (put) or back into the
// bag (take out), through the callback with the item's id.
class WorehouseTip : public bag::BagItemTip {
public:
    using Callback = shared::function<void(std::uint64_t)>;

    static WorehouseTip* create(const entities::ItemInfo& item, bool takeOut, const Callback& callback);
    using bag::BagItemTip::initWithItemInfo;
    virtual bool initWithItemInfo(const entities::ItemInfo& item, bool takeOut);
    void onMenuClick(engine::Object* sender) override;

    Scale9Button* getButton() const { return button; }

private:
    std::uint64_t itemId = 0;
    Scale9Button* button = nullptr;
    LayoutBox* row = nullptr;
    Callback callback;
};

}  // namespace ui::guild
