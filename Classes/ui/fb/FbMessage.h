#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"

namespace ui::fb {

// The Facebook share prompt of one share template.
class FbMessage : public scene::MessageInterface {
public:
    static FbMessage* create(std::uint32_t shareId, int mask);
    bool init(std::uint32_t shareId, int mask);
    void onExecute() override;
    std::uint32_t getShareId() const { return shareId; }

private:
    std::uint32_t shareId{};
};

}  // namespace ui::fb
