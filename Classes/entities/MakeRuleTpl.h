#pragma once

#include <cstdint>
#include <vector>

namespace entities {

struct MakeRuleMaterialTpl {
    uint32_t tplid = 0;
    uint32_t count = 0;
};

// Which materials make an item in the workshop, from "tpl/make_rule.xml".
struct MakeRuleTpl {
    uint32_t target = 0;  // the tplid made
    uint32_t cost = 0;
    std::vector<MakeRuleMaterialTpl> materials;
};

// One stamp level, from "tpl/stone_signet.xml", keyed by its row position.
struct StampTpl {
    uint32_t holyStoneNeed = 0;
    uint16_t upgrade = 0;  // gem bonus in percent
    bool last = false;     // the file's last row
};

}  // namespace entities
