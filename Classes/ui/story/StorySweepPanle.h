#pragma once

#include "ui/PlainFeatureWindow.h"

namespace entities {
struct StoryTpl;
}

namespace ui::story {

// Least form of the sweep set-up popup: it logs what it was opened with.
class StorySweepPanle : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(const entities::StoryTpl& story);
};

}  // namespace ui::story
