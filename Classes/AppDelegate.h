#pragma once

#include "engine/Application.h"
#include "engine/Types.h"

// The application object: launch, background, foreground and the teardown of every singleton.
class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    // The design size for a frame size; zero when the frame keeps its own size.
    static engine::Size designResolutionFor(const engine::Size& frame);

private:
    static void setUpScreen();
    static void applyFirstRunSettings();
    static void applyVolumes();
};
