#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::mail {

// Least form: the window of its kind, which logs what it was opened with.
class MailWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(int tab);
};

}  // namespace ui::mail
