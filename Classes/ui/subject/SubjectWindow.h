#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::subject {

// Least form: the window of its kind, which logs what it was opened with.
class SubjectWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::subject
