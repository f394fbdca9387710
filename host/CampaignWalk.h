#pragma once

#include <string>

#include "engine/Node.h"
#include "shared/function.h"

// The campaigns by touches: from the city's menu the story window, the first stage's window and its
// sweep panel, the activities tab and a group's detail window; then the maze window with its
// rankings and its coin shop, closing each back and leaving a picture of each when asked.
class CampaignWalk : public engine::Node {
public:
    using Done = shared::function<void(const char*)>;
    static constexpr float kStepSeconds = 0.5f;

    static CampaignWalk* create();
    // screenshots: the folder for a picture per window, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

private:
    void openStory(float dt);
    void openStage(float dt);
    void openSweep(float dt);
    void openActivities(float dt);
    void openActivity(float dt);
    void openMaze(float dt);
    void openRanking(float dt);
    void openShop(float dt);
    void backFromShop(float dt);
    // Logs the step and leaves its picture.
    void shoot(const char* name, const std::string& what);
    void finish(const char* outcome);

    std::string screenshots_;
    int pictures_ = 0;
    Done done_;
};
