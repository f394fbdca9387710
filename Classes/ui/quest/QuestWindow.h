#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::quest {

// Least form: the window of its kind, which logs what it was opened with.
class QuestWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::quest
