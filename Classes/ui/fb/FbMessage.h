#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace entities {
struct FbShareInfo;
}

namespace ui::fb {

// The deferred prompt to share a moment on Facebook with the texts of a share template.
class FbMessage : public scene::MessageInterface {
public:
    // The share id whose end lets the forced tutorial go on after the nickname.
    static constexpr std::uint32_t kNicknameShare = 1;

    static FbMessage* create(std::uint32_t shareId, int contextMask);
    bool init(std::uint32_t shareId, int contextMask);
    void onExecute() override;
    void finish() override;

    void confirm(TipBoxState state);
    std::uint32_t getShareId() const { return shareId; }

private:
    std::uint32_t shareId = 0;
    const entities::FbShareInfo* share = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::fb
