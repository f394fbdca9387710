#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"

namespace ui::quest {

// Queues the popup of a finished quest; one per quest, and only while it is still finished.
class QuestDoneMessage : public scene::MessageInterface {
public:
    static QuestDoneMessage* create(std::uint32_t questId);
    bool init(std::uint32_t questId);
    void onExecute() override;
    std::uint32_t getQuestId() const { return questId; }

private:
    std::uint32_t questId{};
    bool duplicate = false;
};

}  // namespace ui::quest
