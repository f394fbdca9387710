#pragma once

#include <string>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

// Until the main scene's menu exists, the host walks the bag: it opens the bag window, wears the
// item the better-equipment prompt proposes, sells part of a stack through the sell window and opens
// another player's window, logging what the server answered, with a picture a step.
class BagWalk : public engine::Node {
public:
    using Done = shared::function<void(const char*)>;

    static BagWalk* create();
    // screenshots: the folder for the pictures, or empty. Done is called once with the outcome; the
    // walk runs on the running scene.
    void start(const std::string& screenshots, const Done& done);

private:
    void openBag(float dt);
    void showPrompt(float dt);
    void pressPrompt(float dt);
    void afterFlight(float dt);
    void sellStack(float dt);
    void confirmSale(float dt);
    void onWallet();
    void showPlayer(float dt);
    void logPlayer(float dt);
    void finish(const char* outcome);
    void picture(const char* name);

    std::string screenshots_;
    int pictures_ = 0;
    Done done_;
    shared::AutoObserver observer_;
};
