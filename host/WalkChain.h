#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "StepWalk.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"

// Walks that run one after the other, each logging its outcome; done once the last is over.
class WalkChain {
public:
    using Make = StepWalk* (*)();

    // screenshots: the folder for the walks' pictures, or empty. Done is called once.
    void start(std::vector<Make> walks, const std::string& screenshots, const StepWalk::Done& done);

private:
    void runNext();
    void onWalked(const char* outcome);

    std::vector<Make> walks_;
    std::size_t next_ = 0;
    std::string screenshots_;
    StepWalk::Done done_;
    // every walk is kept: one ends inside its own callback
    std::vector<shared::Retainer> walked_;
    shared::AutoObserver observer_;
};
