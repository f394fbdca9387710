#pragma once

#include "ui/BigWindow.h"

namespace ui {
class Button;
}

namespace ui::slave {

class ExpPanle;
class InteractPanle;

// The interactions with one player: a master's caged slave or, for a slave, the own relation.
// Masters also get the experience tab. Leaving it while the scene stays brings a new slave window.
class InteractiveWindow : public BigWindow {
public:
    static InteractiveWindow* open(unsigned int uid);

    bool initWithPanel(unsigned int uid);
    bool onBeforeSelectTab(int index) override;
    void onExit() override;
    void onCloseWindow(unsigned char code);
    void onMenuClick(engine::Object* sender);

    unsigned int getUid() const { return uid; }
    InteractPanle* getInteractPanel() const { return interactPanel; }
    ExpPanle* getExpPanel() const { return expPanel; }
    Button* getHelpButton() const { return helpButton; }

private:
    unsigned int uid = 0;
    InteractPanle* interactPanel = nullptr;
    ExpPanle* expPanel = nullptr;
    Button* helpButton = nullptr;
};

}  // namespace ui::slave
