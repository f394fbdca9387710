#pragma once

#include <cstdint>

#include "ui/PlainFeatureWindow.h"

namespace ui::friends {

// Least form: the window of its kind, which logs what it was opened with.
class FriendWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(int tab, std::uint32_t playerId);
};

}  // namespace ui::friends
