#pragma once

#include <cstdint>
#include <map>

#include "scene/AppEventType.h"
#include "shared/Event.h"
#include "ui/WindowsType.h"

namespace shared {
class Observer;
}

namespace ui {
class BaseWindow;
}

namespace scene {

class KeypadListener;

// The process-wide hub between the game services and the screens; it knows which windows are open.
class Monitor {
public:
    static Monitor* getInstance();
    // The monitor or null; never creates one (windows dying at teardown ask this).
    static Monitor* instanceIfExists();
    // Unregisters the keypad listener and forgets the registry.
    static void destroyInstance();

    shared::Event<void(AppEventType)> appEvent;
    // Every window: (true, kind, window) when it opens, (false, kind, null) when it dies.
    shared::Event<void(bool, ui::WindowsType, ui::BaseWindow*)> windowEvent;

    void onWindowState(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    int getWindowCount() const { return windowCount; }
    // Null when none of that kind is registered or it was closed.
    ui::BaseWindow* getWindowByType(ui::WindowsType kind) const;
    // Presses the close button of the registered window of that kind, if it has one.
    void closeWindowByType(ui::WindowsType kind);
    KeypadListener* getKeypadListener() const { return keypadListener; }
    // A level's gift chain ended; its share prompt and feature guides follow from here.
    void onGiftMsgEnd(std::uint16_t level);

private:
    Monitor();
    ~Monitor();

    int windowCount = 0;
    std::map<ui::WindowsType, ui::BaseWindow*> windowRegistry;
    KeypadListener* keypadListener = nullptr;
    shared::Observer* observer = nullptr;
};

}  // namespace scene
