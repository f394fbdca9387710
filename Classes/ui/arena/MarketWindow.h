#pragma once

#include "shared/function.h"
#include "ui/BaseWindow.h"

namespace ui::arena {

// The arena's rank shop: goods for medals.
class MarketWindow : public BaseWindow {
public:
    // Null when the resource gate opened the download window instead.
    static MarketWindow* open();
    static MarketWindow* create();

    bool init() override;
    void onExit() override;

    // Called with 0 when the shop leaves the screen; may be empty.
    shared::function<void(unsigned char)> closeCallback;
};

}  // namespace ui::arena
