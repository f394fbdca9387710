/*
 * Keeps a log of audio requests and a small model of playback state; no sound is made in this
 * code. A request goes through record, which logs it and reports whether end has been called.
 * After end, requests are still logged but no longer change the music or volume state.
 */
#include "engine/Audio.h"

#include <algorithm>

namespace engine {

namespace {

Audio*& instance() {
    static Audio* audio = nullptr;
    return audio;
}

float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

Audio* Audio::getInstance() {
    if (instance() == nullptr) instance() = new Audio();
    return instance();
}

void Audio::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

bool Audio::record(const char* operation, const std::string& file, bool loop, float volume) {
    calls_.push_back({operation, file, loop, volume});
    return !ended_;
}

void Audio::preloadMusic(const std::string& file) { record("preloadMusic", file); }

void Audio::preloadEffect(const std::string& file) { record("preloadEffect", file); }

void Audio::playMusic(const std::string& file, bool loop) {
    if (!record("playMusic", file, loop, musicVolume_)) return;
    music_ = file;
    musicPlaying_ = true;
}

void Audio::pauseMusic() {
    if (record("pauseMusic")) musicPlaying_ = false;
}

void Audio::resumeMusic() {
    // Resuming counts as playing only if playMusic has stored a non-empty file name; with no track
    // yet the flag stays false.
    if (record("resumeMusic")) musicPlaying_ = !music_.empty();
}

// A value in forcedPlaying_ wins over the tracked flag, even when the forced value is false.
bool Audio::isMusicPlaying() const { return forcedPlaying_.value_or(musicPlaying_); }

void Audio::setMusicVolume(float volume) {
    if (record("setMusicVolume", "", false, clampVolume(volume))) musicVolume_ = clampVolume(volume);
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    // After end the call yields 0 and uses up no id.
    if (!record("playEffect", file, loop, effectsVolume_)) return 0;
    return nextEffectId_++;
}

void Audio::pauseAllEffects() { record("pauseAllEffects"); }

void Audio::resumeAllEffects() { record("resumeAllEffects"); }

void Audio::setEffectsVolume(float volume) {
    if (record("setEffectsVolume", "", false, clampVolume(volume))) effectsVolume_ = clampVolume(volume);
}

void Audio::end() {
    record("end");
    ended_ = true;
    musicPlaying_ = false;
}

}  // namespace engine
