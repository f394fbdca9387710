/*
 * Maps names to sprite frames and remembers which sheet brought in which names. addSheet loads a
 * sheet that is not yet listed, either from virtual resources or from a plist and its texture, and
 * both ways end in addSheetFrame, which fills frames_ and sheets_ together. The cache holds one
 * reference for each entry in frames_, and the remove functions give it back. A lookup by name can
 * also create a placeholder frame.
 */
#include "engine/FrameCache.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/MissLog.h"
#include "engine/PlistValue.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/VirtualResources.h"

namespace engine {

namespace {

FrameCache*& instance() {
    static FrameCache* cache = nullptr;
    return cache;
}

// The numbers of a "{{x,y},{w,h}}" or "{x,y}" text, in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    // Tries to read a number at each position and moves on one character when none starts there.
    // For "{{2,4},{10,20}}" the braces and commas are skipped and 2, 4, 10 and 20 are collected.
    while (*p) {
        char* end = nullptr;
        float value = std::strtof(p, &end);
        if (end != p) {
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

bool parseRect(const std::string& text, Rect& out) {
    auto n = numbersIn(text);
    // Any other count of numbers is a failure and leaves out untouched.
    if (n.size() != 4) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool parsePair(const std::string& text, float& a, float& b) {
    auto n = numbersIn(text);
    if (n.size() != 2) return false;
    a = n[0];
    b = n[1];
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "ui/menu.plist" gives "ui/",
    // and a bare name gives an empty folder.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string defaultTextureName(const std::string& plistFile) {
    const std::string suffix = ".plist";
    // The length is tested first because the unsigned subtraction would wrap for a name shorter
    // than the suffix. "ui/menu.plist" becomes "ui/menu.png", while a name without the suffix just
    // gets ".png" added.
    if (plistFile.size() >= suffix.size() &&
        plistFile.compare(plistFile.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return plistFile.substr(0, plistFile.size() - suffix.size()) + ".png";
    }
    return plistFile + ".png";
}

// One entry of a sheet's "frames" dictionary; null (and a log line) when malformed.
SpriteFrame* frameFromEntry(Texture* texture, const std::string& name, const PlistValue& entry) {
    Rect rect;
    Point offset;
    Size original;
    const PlistValue* frame = entry.get("frame");
    const PlistValue* offsetText = entry.get("offset");
    const PlistValue* sourceSize = entry.get("sourceSize");
    const PlistValue* rotated = entry.get("rotated");
    // Only "frame" is required. "offset" and "sourceSize" may be missing, but when present they
    // must hold exactly two numbers.
    bool ok = frame && parseRect(frame->asString(), rect);
    if (ok && offsetText) ok = parsePair(offsetText->asString(), offset.x, offset.y);
    if (ok && sourceSize) {
        ok = parsePair(sourceSize->asString(), original.width, original.height);
    } else {
        // Without a source size the frame's own size stands in for it. This branch also runs when
        // ok is already false, where the value goes unused.
        original = rect.size;
    }
    if (!ok) {
        log("sheet frame malformed: %s", name.c_str());
        return nullptr;
    }
    // A missing "rotated" key counts as not rotated.
    return SpriteFrame::createWithTexture(texture, rect, rotated && rotated->asBool(), offset, original);
}

}  // namespace

FrameCache* FrameCache::getInstance() {
    if (instance() == nullptr) instance() = new FrameCache();
    return instance();
}

void FrameCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

FrameCache::~FrameCache() { removeFrames(); }

void FrameCache::addSheet(const std::string& plistFile) {
    if (!isSheetLoaded(plistFile)) loadSheet(plistFile, nullptr);
}

void FrameCache::addSheet(const std::string& plistFile, const std::string& textureFile) {
    if (!isSheetLoaded(plistFile)) loadSheet(plistFile, &textureFile);
}

void FrameCache::loadSheet(const std::string& plistFile, const std::string* textureFile) {
    // A virtual sheet takes precedence over a plist of the same name, and a texture name given by
    // the caller is then not used.
    if (const auto* frames = VirtualResources::sheet(plistFile)) {
        loadVirtualSheet(plistFile, *frames);
        return;
    }
    auto plist = Files::getInstance()->readPlist(plistFile);
    // frames points into plist, so plist has to stay alive until the loop below is done.
    const PlistValue* frames = plist ? plist->get("frames") : nullptr;
    if (frames == nullptr || !frames->isDictionary()) {
        MissLog::record("sheet", plistFile);
        return;
    }
    std::string textureName = defaultTextureName(plistFile);
    const PlistValue* metadata = plist->get("metadata");
    const PlistValue* named = metadata ? metadata->get("textureFileName") : nullptr;
    // The caller's texture name comes first, then the one in the metadata, read relative to the
    // plist's folder, and last the name derived from the plist.
    if (textureFile) {
        textureName = *textureFile;
    } else if (named) {
        textureName = folderOf(plistFile) + named->asString();
    }
    Texture* texture = TextureCache::getInstance()->textureFor(textureName);
    if (texture == nullptr) return;  // the texture cache recorded the miss
    // Creates the entry before any frame is added, so a sheet whose frames are all malformed still
    // counts as loaded. The failures above return earlier, which lets a later addSheet try again.
    sheets_[plistFile];
    for (const auto& [name, entry] : frames->entries()) {
        // A malformed entry is skipped and the rest of the sheet still loads.
        if (SpriteFrame* frame = frameFromEntry(texture, name, entry)) addSheetFrame(plistFile, frame, name);
    }
}

void FrameCache::loadVirtualSheet(const std::string& plistFile, const std::vector<VirtualResources::Frame>& frames) {
    sheets_[plistFile];
    for (const auto& f : frames) {
        SpriteFrame* frame = placeholderFrame(f.name, f.size, f.originalSize);
        if (frame) addSheetFrame(plistFile, frame, f.name);
    }
}

SpriteFrame* FrameCache::placeholderFrame(const std::string& name, const Size& size, const Size& originalSize) {
    // Each virtual frame gets a plain white texture of its own, keyed by the frame's name.
    auto* image = new Image();
    image->initWithSize(static_cast<int>(size.width), static_cast<int>(size.height));
    std::fill(image->getData(), image->getData() + image->getDataLength(), 0xFF);
    Texture* texture = TextureCache::getInstance()->addTexture(image, name);
    // Gives up this function's own reference before the null check, so the failure path does not
    // leak the image.
    image->release();
    if (texture == nullptr) return nullptr;
    return SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height), false, Point(), originalSize);
}

void FrameCache::addSheetFrame(const std::string& sheet, SpriteFrame* frame, const std::string& name) {
    addFrame(frame, name);
    sheets_[sheet].insert(name);
}

void FrameCache::addFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) return;
    // Retaining before the old entry is released keeps the frame alive when the same one is added
    // again under its name.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* FrameCache::find(const std::string& name) const {
    auto it = frames_.find(name);
    // The pointer is borrowed from the cache; a caller that needs it beyond a removal has to
    // retain it.
    return it == frames_.end() ? nullptr : it->second;
}

SpriteFrame* FrameCache::frameByName(const std::string& name) {
    if (SpriteFrame* cached = find(name)) return cached;
    // When a lenient size is set, an unknown name gets a placeholder of that size. It is cached,
    // so the next call returns the same frame, but it belongs to no sheet and so stays when sheets
    // are removed.
    if (auto size = VirtualResources::lenientSize()) {
        SpriteFrame* frame = placeholderFrame(name, *size, *size);
        addFrame(frame, name);
        return frame;
    }
    MissLog::record("frame", name);
    return nullptr;
}

void FrameCache::removeFrames() {
    // The map is moved out before the releases, so code run by a frame's destruction finds an
    // empty cache rather than a map that is being walked. The clear is needed because a moved-from
    // map has no guaranteed content.
    auto frames = std::move(frames_);
    frames_.clear();
    sheets_.clear();
    for (auto& [name, frame] : frames) frame->release();
}

void FrameCache::removeFramesFromSheet(const std::string& plistFile) {
    auto it = sheets_.find(plistFile);
    if (it == sheets_.end()) return;
    // removeFrameByName changes frames_ but not sheets_, so this set of names stays valid during
    // the loop.
    for (const auto& name : it->second) removeFrameByName(name);
    sheets_.erase(plistFile);
}

void FrameCache::removeFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* frame = it->second;
    // The entry goes before the release, so the map does not hold a pointer to a destroyed frame,
    // even for a moment.
    frames_.erase(it);
    frame->release();
}

bool FrameCache::isSheetLoaded(const std::string& plistFile) const { return sheets_.count(plistFile) != 0; }

std::vector<std::string> FrameCache::loadedSheets() const {
    std::vector<std::string> names;
    for (const auto& [name, frames] : sheets_) names.push_back(name);
    return names;
}

std::vector<std::string> FrameCache::frameNames() const {
    std::vector<std::string> names;
    for (const auto& [name, frame] : frames_) names.push_back(name);
    return names;
}

}  // namespace engine
