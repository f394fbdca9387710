#pragma once

#include <cstddef>

#include "StepWalk.h"

// The friends walk, a step every half second: the social window on the friends tab, a friend's
// private chat, a line typed and sent, and his answer (the demo's server plays him), a picture a
// step.
class FriendsWalk : public StepWalk {
public:
    // An answer that has not come by then ends the walk.
    static constexpr float kAnswerSeconds = 20;
    static constexpr const char* kLine = "Hello Brann, a duel later?";

    static FriendsWalk* create();
    FriendsWalk() : StepWalk("friends", kAnswerSeconds) {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "friends walked"; }
    bool openFriends();
    bool writeToFriend();
    bool readAnswer();

    std::size_t linesBefore_ = 0;
};
