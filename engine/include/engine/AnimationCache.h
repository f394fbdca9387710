#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class Animation;
class PlistValue;

// Shared animations by name: a change to a cached animation is seen by every later user.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // The animation or null, with a recorded miss.
    Animation* animationByName(const std::string& name);
    void removeAnimationByName(const std::string& name);
    // Loads the listed sheets first; a file loaded again replaces its animations.
    void addAnimationFile(const std::string& plistFile);
    void removeAll();

    // The name a cached animation is stored under, or "" (tests tell which animation plays).
    std::string nameOf(const Animation* animation) const;
    // For tests: names with their delay per unit.
    std::vector<std::pair<std::string, float>> contents() const;

    ~AnimationCache();

private:
    AnimationCache() = default;

    std::map<std::string, Animation*> animations_;
};

}  // namespace engine
