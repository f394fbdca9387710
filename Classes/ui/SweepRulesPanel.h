#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Object;
}

namespace ui {

// The rules beside an idle sweep window ("<prefix>.sweep.tip1" to "tip4" under a title image);
// without an active VIP it offers the VIP window, which replaces the sweep window.
class SweepRulesPanel : public engine::Node {
public:
    // Two-phase creation of a panel whose init() picks its texts.
    template <class Panel>
    static Panel* createPanel() {
        auto* panel = new Panel();
        if (!panel->init()) {
            delete panel;
            return nullptr;
        }
        panel->autorelease();
        return panel;
    }

    using engine::Node::init;
    bool initWithTexts(const std::string& prefix, const char* titleFrame, float boxY);
    void onVipClick(engine::Object* sender);
};

}  // namespace ui
