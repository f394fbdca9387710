#include "scene/Monitor.h"

namespace scene {

namespace {
Monitor* gMonitor = nullptr;
}

Monitor* Monitor::getInstance() {
    if (!gMonitor) gMonitor = new Monitor();
    return gMonitor;
}

void Monitor::destroyInstance() {
    delete gMonitor;
    gMonitor = nullptr;
}

}  // namespace scene
