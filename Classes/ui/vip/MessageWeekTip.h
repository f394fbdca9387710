#pragma once

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "ui/WindowsType.h"

namespace engine {
class Object;
}

namespace ui {
class BaseWindow;
}

namespace ui::vip {

class PopupPanel;

// The reminder that the weekly VIP gift can be taken; it takes no touches of its own and goes
// away when a VIP window closes.
class MessageWeekTip : public engine::Node {
public:
    static MessageWeekTip* create();

    void show();
    void delayShow(float dt);
    void onMenuHandler(engine::Object* sender);
    void close(bool opened, WindowsType kind, BaseWindow* window);

    PopupPanel* getPanel() const { return panel; }

private:
    shared::AutoObserver observer;
    PopupPanel* panel = nullptr;
};

}  // namespace ui::vip
