#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"

namespace ui::quest {

// The popup of a finished quest.
class QuestDoneMessage : public scene::MessageInterface {
public:
    static QuestDoneMessage* create(std::uint32_t questId);
    bool init(std::uint32_t questId);
    void onExecute() override;
    std::uint32_t getQuestId() const { return questId; }

private:
    std::uint32_t questId{};
};

}  // namespace ui::quest
