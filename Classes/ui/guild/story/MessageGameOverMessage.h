#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"

namespace ui::guild::story {

// The queue entry of the guild battle's end notice: it waits for the main city.
class MessageGameOverMessage : public scene::MessageInterface {
public:
    static MessageGameOverMessage* create(std::uint16_t value);
    bool init(std::uint16_t value);
    int getOrder() const override { return 1; }
    void onExecute() override;
    std::uint16_t getValue() const { return value; }

private:
    std::uint16_t value{};
};

}  // namespace ui::guild::story
