#pragma once

#include "scene/MessageInterface.h"

namespace ui::updateresource {

// The popup that offers the asset packs once the character is far enough: it opens the download
// window and ends at once, so the queue may go on while the window is open.
class UpdateResourceMessage : public scene::MessageInterface {
public:
    static constexpr int kOrder = 10;

    static UpdateResourceMessage* create();

    bool init();
    int getOrder() const override { return kOrder; }
    void onExecute() override;
};

}  // namespace ui::updateresource
