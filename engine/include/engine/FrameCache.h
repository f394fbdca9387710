#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/VirtualResources.h"

namespace engine {

class SpriteFrame;
class Texture;

// Named sprite frames, loaded from property-list sheets; a sheet is loaded once.
class FrameCache {
public:
    static FrameCache* getInstance();
    static void destroyInstance();

    void addSheet(const std::string& plistFile);
    void addSheet(const std::string& plistFile, const std::string& textureFile);
    void addFrame(SpriteFrame* frame, const std::string& name);
    // The frame or null, with a recorded miss.
    SpriteFrame* frameByName(const std::string& name);
    // The cached frame or null; never a miss nor a placeholder.
    SpriteFrame* find(const std::string& name) const;

    void removeFrames();
    void removeFramesFromSheet(const std::string& plistFile);
    void removeFrameByName(const std::string& name);
    bool isSheetLoaded(const std::string& plistFile) const;

    // For tests.
    std::vector<std::string> loadedSheets() const;
    std::vector<std::string> frameNames() const;

    ~FrameCache();

private:
    FrameCache() = default;
    void loadSheet(const std::string& plistFile, const std::string* textureFile);
    void loadVirtualSheet(const std::string& plistFile, const std::vector<VirtualResources::Frame>& frames);
    // A frame over a plain white texture of its own (virtual sheets and lenient mode).
    SpriteFrame* placeholderFrame(const std::string& name, const Size& size, const Size& originalSize);
    void addSheetFrame(const std::string& sheet, SpriteFrame* frame, const std::string& name);

    std::map<std::string, SpriteFrame*> frames_;
    // Sheet file -> the frame names it added.
    std::map<std::string, std::set<std::string>> sheets_;
};

}  // namespace engine
