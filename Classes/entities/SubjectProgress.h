#pragma once

#include <cstdint>
#include <vector>

namespace entities {

// The character's progress in one server event and the tier targets already drawn.
struct SubjectProgress {
    uint32_t subjectId = 0;
    uint32_t value = 0;
    std::vector<uint32_t> drawn;
};

}  // namespace entities
