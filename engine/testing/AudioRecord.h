#pragma once

#include <string>
#include <vector>

#include "engine/Audio.h"

namespace engine::testing {

// What the sound player was asked to do.
class AudioRecord {
public:
    static const std::vector<Audio::Call>& calls();
    // Only the calls of one operation, e.g. "playEffect", in order.
    static std::vector<Audio::Call> callsOf(const std::string& operation);
    // Forces the "is music playing" answer, as if the music had ended or started elsewhere.
    static void setMusicPlaying(bool playing);
    // A fresh player: no record, no music, full volumes.
    static void reset();
};

}  // namespace engine::testing
