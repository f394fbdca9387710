#pragma once

namespace engine {

// The one application object, made by the system; not an Object.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}

    // Calls didFinishLaunching once and answers it; frames are driven by the host or the tests.
    bool run();
    void enterBackground();
    void enterForeground();

private:
    bool launched_ = false;
};

}  // namespace engine
