#pragma once

namespace entities {

struct RankGoodsTpl;

// One entry of the arena rank shop as the character sees it.
struct RankGoodsItems {
    const RankGoodsTpl* tpl = nullptr;
    bool available = false;
};

}  // namespace entities
