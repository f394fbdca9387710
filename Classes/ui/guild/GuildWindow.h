#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::guild {

// Least form: logs what it was opened with; the window itself is still to come.
class GuildWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::guild
