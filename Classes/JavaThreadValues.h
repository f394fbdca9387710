#pragma once

#include <string>

#include "engine/Object.h"

// What the Java side's getters answer on its own threads: copies that the main thread refreshes
// every frame under a lock, so that a getter never makes a singleton or reads a main-thread object.
class JavaThreadValues : public engine::Object {
public:
    struct Values {
        std::string sdkType;   // the current provider's name; "" without one
        std::string hubSite;
        int serverId = 0;      // the selected area's id; 0 without one
        std::string userName;  // the character's login user name; "" without a session
    };

    // Main thread: starts the per-frame refresh and takes the values at once.
    static void install();
    static void uninstall();
    // Main thread.
    static void refresh();
    // Any thread.
    static Values current();

    void update(float dt) override;
};
