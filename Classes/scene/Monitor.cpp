#include "scene/Monitor.h"

#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "scene/KeypadListener.h"
#include "shared/Observer.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"

namespace scene {

namespace {
Monitor* gMonitor = nullptr;
}

Monitor* Monitor::getInstance() {
    if (!gMonitor) gMonitor = new Monitor();
    return gMonitor;
}

Monitor* Monitor::instanceIfExists() { return gMonitor; }

void Monitor::destroyInstance() {
    delete gMonitor;
    gMonitor = nullptr;
}

Monitor::Monitor() : keypadListener(new KeypadListener()), observer(new shared::Observer()) {
    windowEvent.attach(shared::bind_observer(&Monitor::onWindowState, this, observer));
}

Monitor::~Monitor() {
    // A listener the dispatcher still holds would call into a monitor that is gone.
    if (engine::Director* director = engine::Director::instanceIfExists()) {
        director->getKeypadDispatcher()->removeDelegate(keypadListener);
    }
    keypadListener->release();
    observer->alive = false;
    observer->release();
}

void Monitor::onWindowState(bool opened, ui::WindowsType kind, ui::BaseWindow* window) {
    if (opened) {
        ++windowCount;
        windowRegistry[kind] = window;
        return;
    }
    windowCount = windowCount > 0 ? windowCount - 1 : 0;
    windowRegistry[kind] = nullptr;
}

ui::BaseWindow* Monitor::getWindowByType(ui::WindowsType kind) const {
    auto found = windowRegistry.find(kind);
    return found == windowRegistry.end() ? nullptr : found->second;
}

void Monitor::closeWindowByType(ui::WindowsType kind) {
    ui::BaseWindow* window = getWindowByType(kind);
    if (window && window->getCloseButton()) window->getCloseButton()->activate(nullptr);
}

void Monitor::onGiftMsgEnd(std::uint16_t level) { engine::log("gift chain of level %u ended", static_cast<unsigned>(level)); }

}  // namespace scene
