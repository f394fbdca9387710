#pragma once

#include "scene/MessageInterface.h"

namespace ui::bulletin {

// The bulletins shown once after login, as a deferred popup of the main city.
class BulletinMessage : public scene::MessageInterface {
public:
    static BulletinMessage* create();
    bool init();
    int getOrder() const override { return 0; }
    void onExecute() override;
};

}  // namespace ui::bulletin
