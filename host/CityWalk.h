#pragma once

#include <string>

#include "engine/Node.h"
#include "shared/function.h"

// Until the city scene exists, the host walks the city's windows as a player would, one step a
// game second: the cooldown list, a council upgrade and its speed-up, the tax, gold research and a
// download started and paused, logging what each window shows, with a picture a step.
class CityWalk : public engine::Node {
public:
    using Done = shared::function<void(const char*)>;

    static CityWalk* create();
    // screenshots: the folder for the pictures, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

private:
    void step(float dt);
    void openCooldownList();
    void upgradeCouncil();
    void speedUpCouncil();
    void collectTax();
    void researchGold();
    void startDownload();
    void pauseDownload();
    static void closeWindows();
    // Presses the confirm button of the message box shown, if any.
    static void confirmBox();

    std::string screenshots_;
    Done done_;
    int next_ = 0;
};
