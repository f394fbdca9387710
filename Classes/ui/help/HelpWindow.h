#pragma once

#include "ui/BaseWindow.h"
#include "ui/help/HelpType.h"

namespace engine {
class Label;
}

namespace ui::help {

// A help text by its number ("help_<number>").
class HelpWindow : public BaseWindow {
public:
    static HelpWindow* open(HelpType type);
    static HelpWindow* create(HelpType type);

    using BaseWindow::init;
    virtual bool init(HelpType type);

    HelpType getHelpType() const { return helpType; }
    engine::Label* getTextLabel() const { return textLabel; }

private:
    HelpType helpType = HELP_ENERGY;
    engine::Label* textLabel = nullptr;
};

}  // namespace ui::help
