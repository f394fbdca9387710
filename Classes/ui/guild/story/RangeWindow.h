#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::guild::story {

// Least form: the guild battle's sign-up and rankings, still to come, logs its opening.
class RangeWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::guild::story
