#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "entities/ActiveGroupInfo.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

// The battle by touches: from the city an activity stage's attack starts the game server's sample
// battle; on the field a spell of the bar is tapped and followed through its casting and cool-down,
// the auto button is tapped, and the battle plays through the boss wave to its settlement panel and
// back to the city. The walk looks a few times a second (the battle replaces the running scene) and
// leaves a picture per step when asked.
class BattleWalk : public engine::Object {
public:
    using Done = shared::function<void(const char*)>;
    static constexpr float kLookInterval = 0.2f;
    // A step that waits longer has failed.
    static constexpr float kStepLimitSeconds = 40;

    static BattleWalk* create();
    // screenshots: the folder for a picture per step, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

private:
    enum class Step { Stage, Field, Casting, Cooling, Auto, Boss, Settlement, City };

    void onActives(const std::vector<entities::ActiveGroupInfo>& groups);
    void look(float dt);
    void lookAtField();
    void lookAtBar();
    void lookAtEnd();
    // Logs the step, leaves its picture and moves on.
    void next(Step step, const char* name, const std::string& what);
    void finish(const char* outcome);

    std::string screenshots_;
    int pictures_ = 0;
    Step step_ = Step::Stage;
    float waited_ = 0;
    Done done_;
    shared::AutoObserver observer_;
};
