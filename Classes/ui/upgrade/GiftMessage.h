#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"

namespace ui::upgrade {

// The queued level gift; its end, once per chain of gift windows, is reported to the monitor.
class GiftMessage : public scene::MessageInterface {
public:
    static GiftMessage* create(std::uint16_t level);
    void onExecute() override;
    // Only the first call reports.
    void finish() override;
    std::uint16_t getLevel() const { return level; }

private:
    std::uint16_t level = 0;
};

}  // namespace ui::upgrade
