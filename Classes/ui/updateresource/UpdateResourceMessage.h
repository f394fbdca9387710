#pragma once

#include "scene/MessageInterface.h"

namespace ui::updateresource {

// The offer to download the missing asset packs.
class UpdateResourceMessage : public scene::MessageInterface {
public:
    static UpdateResourceMessage* create();
    bool init();
    int getOrder() const override { return 10; }
    void onExecute() override;

};

}  // namespace ui::updateresource
