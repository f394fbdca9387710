#pragma once

#include <cstdint>

#include "ui/PlainFeatureWindow.h"

namespace ui::story {

// Least form: the window of its kind, which logs what it was opened with.
class StoryWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(std::uint16_t storyId);
};

}  // namespace ui::story
