#pragma once

namespace scene {

// What the application object reports through the monitor's application event.
enum AppEventType {
    APP_EVENT_BACKGROUND = 1,
    APP_EVENT_FOREGROUND = 2,
    APP_EVENT_TEARDOWN = 3,
};

}  // namespace scene
