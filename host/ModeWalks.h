#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"
#include "shared/function.h"

// The game modes walked one after the other from the city: the story's map, an arena fight, a
// maze floor and the capture mode (each a ModeWalk); each outcome is logged.
class ModeWalks : public engine::Object {
public:
    using Done = shared::function<void(const char*)>;

    static ModeWalks* create();
    // screenshots: the folder for a picture per step, or empty. Done is called once at the end.
    void start(const std::string& screenshots, const Done& done);

private:
    void walkNext(const char* outcome);

    std::string screenshots_;
    // Every walk taken stays until the end: the next starts from the last one's finish.
    std::vector<shared::Retainer> walks_;
    Done done_;
    shared::AutoObserver observer_;
};
