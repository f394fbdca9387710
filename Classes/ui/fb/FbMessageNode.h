#pragma once

#include "engine/Node.h"

namespace entities {
struct FbShareInfo;
}

namespace ui::fb {

class FbMessage;

// The share prompt's content: title and prompt text. It ends its message when the box that
// shows it goes, whichever button closed it.
class FbMessageNode : public engine::Node {
public:
    static constexpr float kMinWidth = 400;

    static FbMessageNode* create(FbMessage* message, const entities::FbShareInfo& share);
    ~FbMessageNode() override;
    bool initWithInfo(FbMessage* message, const entities::FbShareInfo& share);

private:
    FbMessage* message = nullptr;
};

}  // namespace ui::fb
