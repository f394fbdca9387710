#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The sound player without a device: every call is recorded. Music counts as playing from the
// moment it starts until it is paused or replaced; files have no length here.
class Audio {
public:
    struct Call {
        std::string operation;  // the method's name, e.g. "playEffect"
        std::string file;
        bool loop = false;
        float volume = 0;  // playEffect: the effects volume at that moment; set...Volume: the value
    };

    static Audio* getInstance();
    static void destroyInstance();

    void preloadMusic(const std::string& file);
    void preloadEffect(const std::string& file);
    void playMusic(const std::string& file, bool loop = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop = false);
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // Shuts the player down; later calls are recorded and change nothing.
    void end();

    const std::vector<Call>& calls() const { return calls_; }
    const std::string& currentMusic() const { return music_; }
    // Tests may force the playing answer; nothing restores the real one.
    void forceMusicPlaying(std::optional<bool> playing) { forcedPlaying_ = playing; }

private:
    Audio() = default;
    // Records the call; answers whether the player still works.
    bool record(const char* operation, const std::string& file = "", bool loop = false, float volume = 0);

    std::vector<Call> calls_;
    std::string music_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned nextEffectId_ = 1;
    bool ended_ = false;
    std::optional<bool> forcedPlaying_;
};

}  // namespace engine
