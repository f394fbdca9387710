#pragma once

#include "scene/AppEventType.h"
#include "shared/Event.h"

namespace scene {

// The process-wide hub between the game services and the screens.
class Monitor {
public:
    static Monitor* getInstance();
    static void destroyInstance();

    shared::Event<void(AppEventType)> appEvent;

private:
    Monitor() = default;
    ~Monitor() = default;
};

}  // namespace scene
