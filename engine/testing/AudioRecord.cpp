/*
 * Reads and steers the Audio singleton's call record for tests.
 */
#include "testing/AudioRecord.h"

namespace engine::testing {

const std::vector<Audio::Call>& AudioRecord::calls() { return Audio::getInstance()->calls(); }

// Returns copies, so the result outlasts a reset; an unknown operation gives an empty list.
std::vector<Audio::Call> AudioRecord::callsOf(const std::string& operation) {
    std::vector<Audio::Call> matching;
    for (const Audio::Call& call : calls()) {
        if (call.operation == operation) matching.push_back(call);
    }
    return matching;
}

void AudioRecord::setMusicPlaying(bool playing) { Audio::getInstance()->forceMusicPlaying(playing); }

// Discards the player along with its record.
void AudioRecord::reset() { Audio::destroyInstance(); }

}  // namespace engine::testing
