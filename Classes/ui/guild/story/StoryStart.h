#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::guild::story {

// Least form: the guild battle's start window, still to come, logs its opening.
class StoryStart : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::guild::story
