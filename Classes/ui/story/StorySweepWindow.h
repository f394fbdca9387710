#pragma once

#include "ui/PlainFeatureWindow.h"

namespace entities {
struct StoryTpl;
}

namespace ui::story {

// Least form of the running sweep's window: the window of its kind, which logs what it was opened with.
class StorySweepWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(const entities::StoryTpl& story);
};

}  // namespace ui::story
