#pragma once

#include <cstdint>

#include "entities/spell/CommandTpl.h"

namespace entities::spell {

// Commands started when an animation reaches a frame.
struct CommandAtFrame {
    uint32_t frame = 0;
    CommandList commands;

    void deleteAll() { commands.clear(); }
};

}  // namespace entities::spell
