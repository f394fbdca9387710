#pragma once

#include <cstdint>
#include <string>

#include "entities/Enums.h"

namespace entities {
struct TechnologyTpl;
}

namespace ui::tech {

// The technology's icon; the dim one while its level is 0. Empty outside the twelve.
std::string techIcon(entities::TechnologyType type, bool researched);
// Its row at that level, or null.
const entities::TechnologyTpl* techRow(entities::TechnologyType type, std::uint32_t level);
// The effect as the grid and the box write it: gold per hour for gold, "+n" otherwise.
std::string techEffect(entities::TechnologyType type, std::int32_t value);

}  // namespace ui::tech
