#pragma once

#include <bitset>
#include <cstdint>

#include "dal/ComponentBase.h"
#include "shared/Event.h"

namespace engine {
class Node;
}

namespace dal {

// The tutorial service: the one-shot feature-guide flags of the character.
class Novice : public ComponentBase {
public:
    static constexpr int kFlagCount = 128;

    Novice();
    ~Novice() override;
    bool init() override { return true; }

    // Whether the flag is completed; flags out of range read as completed.
    bool checkWeakNovice(int flag) const;
    void completeWeakNovice(int flag);

    // The forced tutorial step in progress; 22 when it is over.
    std::uint32_t step = 0;
    // Raised by the message box with its confirm button during the step that points at it.
    shared::Event<void(engine::Node*)> tipBoxNoviceEvent;

private:
    std::bitset<kFlagCount> completed;
};

extern Novice* gNovice;

}  // namespace dal
