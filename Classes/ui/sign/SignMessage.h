#pragma once

#include "scene/MessageInterface.h"

namespace ui::sign {

// The daily sign-in popup: opens the sign-in window, which finishes it when it goes.
class SignMessage : public scene::MessageInterface {
public:
    static SignMessage* create();
    bool init();
    int getOrder() const override { return -1; }
    void onExecute() override;
    // Finishes the entry the first time only.
    void finish() override;
};

}  // namespace ui::sign
