/*
 * Declares a scene message that is made through create and acts in onExecute.
 */
#pragma once

#include "scene/MessageInterface.h"

namespace ui::bulletin {

// The bulletin popup.
class BulletinMessage : public scene::MessageInterface {
public:
    static BulletinMessage* create();
    bool init();
    void onExecute() override;

};

}  // namespace ui::bulletin
