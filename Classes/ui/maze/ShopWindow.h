#pragma once

namespace ui::maze {

// The maze shop; only its opening so far.
class ShopWindow {
public:
    static void open(bool fetch);
};

}  // namespace ui::maze
