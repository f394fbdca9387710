#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"

namespace ui::fb {

// The queued Facebook share prompt of one share template.
class FbMessage : public scene::MessageInterface {
public:
    static FbMessage* create(std::uint32_t shareId, int contextMask);
    void onExecute() override;

    std::uint32_t getShareId() const { return shareId; }

private:
    std::uint32_t shareId = 0;
};

}  // namespace ui::fb
