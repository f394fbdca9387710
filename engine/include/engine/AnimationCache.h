#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlistValue.h"

namespace engine {

class Animation;

// Shared animations by name: a change to a cached animation is seen by every later user.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // The animation or null, with a recorded miss.
    Animation* animationByName(const std::string& name);
    void removeAnimationByName(const std::string& name);
    // Loads the listed sheets first; a file loaded again replaces its animations with fresh ones
    // (an unchanged file is read but not parsed again).
    void addAnimationFile(const std::string& plistFile);
    void removeAll();

    // The name a cached animation is stored under, or "" (tests tell which animation plays).
    std::string nameOf(const Animation* animation) const;
    // For tests: names with their delay per unit.
    std::vector<std::pair<std::string, float>> contents() const;

    ~AnimationCache();

private:
    AnimationCache() = default;

    // The file's parse, or null (nothing kept) when it is missing or malformed.
    const PlistValue* readAnimationFile(const std::string& plistFile);

    // A file's bytes as last read, with their parse.
    struct ParsedFile {
        std::string bytes;
        PlistValue plist;
    };

    std::map<std::string, Animation*> animations_;
    std::map<std::string, ParsedFile> files_;
};

}  // namespace engine
