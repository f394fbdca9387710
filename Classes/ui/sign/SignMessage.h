#pragma once

#include "scene/MessageInterface.h"

namespace ui::sign {

// The daily sign-in popup.
class SignMessage : public scene::MessageInterface {
public:
    static SignMessage* create();
    bool init();
    int getOrder() const override { return -1; }
    void onExecute() override;

};

}  // namespace ui::sign
