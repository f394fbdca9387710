/*
 * Chains the game mode walks: each one's finish calls walkNext(), which logs the outcome and
 * starts the next, until the table is used up and the caller is told.
 */
#include "ModeWalks.h"

#include <iterator>

#include "ArenaWalk.h"
#include "CaptureWalk.h"
#include "MazeWalk.h"
#include "StoryMapWalk.h"
#include "engine/Log.h"

namespace {

// Gives the differing create() functions one signature, so that they fit in one table.
template <class Walk>
StepWalk* make() {
    return Walk::create();
}

}  // namespace

ModeWalks* ModeWalks::create() { return engine::autoreleased(new ModeWalks()); }

void ModeWalks::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    done_ = done;
    walkNext(nullptr);
}

void ModeWalks::walkNext(const char* outcome) {
    static constexpr StepWalk* (*walks[])() = {&make<StoryMapWalk>, &make<ArenaWalk>, &make<MazeWalk>,
                                               &make<CaptureWalk>};
    if (outcome) engine::log("demo: %s", outcome);
    // The number of walks held is also the next index: none held starts the first, four held means
    // done.
    if (walks_.size() >= std::size(walks)) {
        Done done = done_;  // copying moves it out: called once
        return done("game modes walked");
    }
    StepWalk* walk = walks[walks_.size()]();
    walks_.emplace_back(walk);
    walk->start(screenshots_, shared::bind_observer(&ModeWalks::walkNext, this, observer_));
}
