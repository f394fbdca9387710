#pragma once

#include "ui/BaseWindow.h"

namespace ui::updateresource {

// The asset-pack download window and the module gate that feature windows ask before they open.
class UpdateResourceWindow : public BaseWindow {
public:
    static UpdateResourceWindow* create();
    // While the packs are being checked only a toast; otherwise the window on the running scene.
    static void open();
    // True when the module is missing: the download window opened instead.
    static bool checkModAndOpen(const char* modName);

    bool init() override;
};

}  // namespace ui::updateresource
