/*
 * Runs the walks by callback, not in a loop: the end of one walk enters onWalked, which logs and
 * starts the next through runNext. A walk is made only when its turn comes, and an empty list
 * finishes at once.
 */
#include "WalkChain.h"

#include <utility>

#include "engine/Log.h"

void WalkChain::start(std::vector<Make> walks, const std::string& screenshots, const StepWalk::Done& done) {
    walks_ = std::move(walks);
    next_ = 0;
    screenshots_ = screenshots;
    done_ = done;
    runNext();
}

void WalkChain::runNext() {
    if (next_ >= walks_.size()) {
        StepWalk::Done done = std::move(done_);  // called once
        if (done) done("walks chained");
        return;
    }
    StepWalk* walk = walks_[next_++]();
    walked_.emplace_back(walk);
    walk->start(screenshots_, shared::bind_observer(&WalkChain::onWalked, this, observer_));
}

void WalkChain::onWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    runNext();
}
