/*
 * Calls takeStep() with the current index on every beat and acts on the answer: a taken step moves
 * the index on and restarts the clock, a waiting one is tried again until patience runs out, and
 * the end of the steps finishes the walk.
 */
#include "StepWalk.h"

#include "SceneWalk.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

void StepWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    done_ = done;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return finish("no scene to walk");
    // on the director's scheduler, not the scene's: a step may replace the running scene
    engine::Director::getInstance()->getScheduler()->schedule(this, &StepWalk::beat, kStepSeconds, false);
}

void StepWalk::beat(float dt) {
    waited_ += dt;
    switch (takeStep(next_)) {
        case Beat::PastTheEnd: return finish(walked());
        case Beat::Taken:
            ++next_;
            waited_ = 0;
            return;
        case Beat::Waiting:
            // The step has had its try before this check. With a patience of 20 s it may still
            // wait at 20 s and is given up a beat later, at about 20.5 s.
            if (patience_ <= 0 || waited_ <= patience_) return;
            engine::log("demo: %s step %d waited %.0f s in vain", prefix_, next_ + 1, static_cast<double>(waited_));
            return finish("the walk stopped");
    }
}

void StepWalk::picture(const char* name) {
    if (!screenshots_.empty()) SceneWalk::saveNumbered(screenshots_, prefix_, ++pictures_, name);
}

void StepWalk::finish(const char* outcome) {
    if (!done_) return;
    // Unscheduled before the callback runs, so no further beat can come whatever the callback
    // does.
    engine::Director::getInstance()->getScheduler()->unschedule(this, &StepWalk::beat);
    Done done = std::move(done_);  // called once
    done(outcome);
}
