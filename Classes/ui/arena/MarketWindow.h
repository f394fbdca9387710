#pragma once

namespace ui::arena {

// The arena shop; only its opening so far.
class MarketWindow {
public:
    static void open();
};

}  // namespace ui::arena
