#pragma once

#include "scene/MessageInterface.h"

namespace ui::story {

// Tells the player that a chapter's reward was sent.
class ChapterRewardMessage : public scene::MessageInterface {
public:
    static ChapterRewardMessage* create();
    bool init();
    void onExecute() override;
};

}  // namespace ui::story
