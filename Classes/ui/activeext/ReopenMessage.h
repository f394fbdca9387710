#pragma once

#include "scene/MessageInterface.h"

namespace ui::activeext {

// Reopens the rivalry window once the main city shows again after a rivalry battle.
class ReopenMessage : public scene::MessageInterface {
public:
    static ReopenMessage* create();
    void onExecute() override;
};

}  // namespace ui::activeext
