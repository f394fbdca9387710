#pragma once

namespace ui::magicalegg {

// What a prize browser lists.
enum GoodsType : int {
    GOODS_POOL = 0,   // the prizes an egg may hold
    GOODS_STORE = 1,  // what the player has won
};

}  // namespace ui::magicalegg
