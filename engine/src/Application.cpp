/*
 * Registers the one application object and forwards launch, background and foreground events to
 * its hooks.
 */
#include "engine/Application.h"

#include "engine/Log.h"

namespace engine {

namespace {
Application* instance = nullptr;
}

Application::Application() {
    ENGINE_ASSERT(instance == nullptr, "a second application object");
    instance = this;
}

Application::~Application() {
    // Only the registered object clears the pointer.
    if (instance == this) instance = nullptr;
}

Application* Application::getInstance() { return instance; }

bool Application::run() {
    if (launched_) return true;
    // Set before the hook, so a nested or later run() returns true without launching again.
    launched_ = true;
    return didFinishLaunching();
}

void Application::enterBackground() { didEnterBackground(); }

void Application::enterForeground() { willEnterForeground(); }

}  // namespace engine
