#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
}
namespace entities {
class PlayerPublicInfo;
}
namespace ui {
class Scale9Button;
}

namespace ui::friends {

// One pending friend application with its pass and reject buttons.
class ApplyItem : public engine::Node {
public:
    // The "%s, %s %u" line is bounded like its buffer, cut at a character boundary.
    static constexpr std::size_t kTextBytes = 63;

    static ApplyItem* create();
    bool init() override;
    void setData(const entities::PlayerPublicInfo& applicant);

    std::uint32_t getUid() const { return uid; }
    engine::Label* getTextLabel() const { return textLabel; }
    Scale9Button* getPassButton() const { return passButton; }
    Scale9Button* getRejectButton() const { return rejectButton; }

private:
    void onPass(engine::Object* sender);
    void onReject(engine::Object* sender);

    engine::Label* textLabel = nullptr;
    engine::Node* head = nullptr;
    Scale9Button* passButton = nullptr;
    Scale9Button* rejectButton = nullptr;
    std::uint32_t uid = 0;
};

}  // namespace ui::friends
