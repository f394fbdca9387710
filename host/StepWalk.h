#pragma once

#include <string>

#include "engine/Node.h"
#include "shared/function.h"

// A walk of steps a beat apart on the running scene (or the next one, when a step replaced it), as
// a player would take them: a step that is not ready (a window or a server's answer still coming) is tried again on the next beat; each
// step may leave a picture, folder/PREFIX-NN-name.png.
class StepWalk : public engine::Node {
public:
    using Done = shared::function<void(const char*)>;
    static constexpr float kStepSeconds = 0.5f;

    // screenshots: the folder for the pictures, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

protected:
    enum class Beat { Waiting, Taken, PastTheEnd };

    // prefix: the pictures' name prefix; patience: seconds a step may wait, 0 for ever.
    StepWalk(const char* prefix, float patience) : prefix_(prefix), patience_(patience) {}
    // Takes the step of that index, or says there is none.
    virtual Beat takeStep(int index) = 0;
    // The outcome once every step is taken.
    virtual const char* walked() const = 0;

    // Seconds the current step has waited.
    float waited() const { return waited_; }
    void picture(const char* name);
    void finish(const char* outcome);

private:
    void beat(float dt);

    const char* prefix_;
    float patience_;
    std::string screenshots_;
    Done done_;
    int next_ = 0;
    int pictures_ = 0;
    float waited_ = 0;
};
