/*
 * Keeps animations by name, built from plist files or from registered virtual ones. Both routes
 * look sprite frames up in FrameCache, so those must be loaded before an animation is built. The
 * cache holds one reference per stored name, and lookups return pointers without passing on
 * ownership. Parsed plists are kept beside their raw bytes, so adding an unchanged file again
 * skips the parsing but still rebuilds its animations.
 */
#include "engine/AnimationCache.h"

#include <memory>

#include "engine/Animation.h"
#include "engine/AnimationFrame.h"
#include "engine/Array.h"
#include "engine/Files.h"
#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/MissLog.h"
#include "engine/PlistValue.h"
#include "engine/SpriteFrame.h"
#include "engine/VirtualResources.h"

namespace engine {

namespace {

// Returns the pointer by reference so that getInstance() and destroyInstance() can assign it.
AnimationCache*& instance() {
    static AnimationCache* cache = nullptr;
    return cache;
}

// Frames whose sprite frame is not cached are skipped with a log line.
void addFrame(Animation* animation, const std::string& animationName, const std::string& frameName,
              float delayUnits) {
    SpriteFrame* frame = FrameCache::getInstance()->frameByName(frameName);
    if (frame == nullptr) {
        log("animation %s: frame %s not found, skipped", animationName.c_str(), frameName.c_str());
        return;
    }
    animation->getFrames()->add(AnimationFrame::create(frame, delayUnits));
}

Animation* animationFromEntry(const std::string& name, const PlistValue& entry) {
    const PlistValue* frames = entry.get("frames");
    // Null is an accepted result here, as hasFrames() turns it away along with an animation that
    // has no frames.
    if (frames == nullptr || !frames->isArray()) {
        log("animation %s: no frame list", name.c_str());
        return nullptr;
    }
    Animation* animation = Animation::create();
    for (const PlistValue& frame : frames->items()) {
        const PlistValue* frameName = frame.get("spriteframe");
        const PlistValue* units = frame.get("delayUnits");
        // An item without a frame name is passed over without a log line.
        if (frameName == nullptr) continue;
        // A frame without its own units counts as 1.
        addFrame(animation, name, frameName->asString(), units ? static_cast<float>(units->asReal()) : 1.0f);
    }
    const PlistValue* delay = entry.get("delayPerUnit");
    const PlistValue* loops = entry.get("loops");
    const PlistValue* restore = entry.get("restoreOriginalFrame");
    // Missing settings fall back to no delay, one loop and no restoring.
    animation->setDelayPerUnit(delay ? static_cast<float>(delay->asReal()) : 0);
    animation->setLoops(loops ? static_cast<int>(loops->asInteger()) : 1);
    animation->setRestoreOriginalFrame(restore && restore->asBool());
    return animation;
}

Animation* animationFromVirtual(const std::string& name, const VirtualResources::Animation& v) {
    Animation* animation = Animation::create();
    for (size_t i = 0; i < v.frameNames.size(); ++i) {
        // delayUnits may be shorter than frameNames: with three names and units {2}, the frames
        // get 2, 1 and 1.
        addFrame(animation, name, v.frameNames[i], i < v.delayUnits.size() ? v.delayUnits[i] : 1.0f);
    }
    animation->setDelayPerUnit(v.delayPerUnit);
    animation->setLoops(v.loops);
    animation->setRestoreOriginalFrame(v.restore);
    return animation;
}

bool hasFrames(Animation* animation) { return animation && animation->getFrames()->size() > 0; }

}  // namespace

AnimationCache* AnimationCache::getInstance() {
    if (instance() == nullptr) instance() = new AnimationCache();
    return instance();
}

void AnimationCache::destroyInstance() {
    // The destructor releases the stored animations. Clearing the pointer lets the next
    // getInstance() build a fresh cache.
    delete instance();
    instance() = nullptr;
}

AnimationCache::~AnimationCache() { removeAll(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation == nullptr) return;
    // Retained before the old entry goes: if the same animation is already stored under this name,
    // the removal could otherwise destroy it.
    animation->retain();
    removeAnimationByName(name);
    animations_[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) {
    auto it = animations_.find(name);
    if (it != animations_.end()) return it->second;
    // A registered animation is built on first use, from the frames cached by then.
    if (const auto* registered = VirtualResources::animation(name)) {
        Animation* animation = animationFromVirtual(name, *registered);
        // An animation with no frames is not stored, so a later call tries again once its frames
        // may have been cached.
        if (hasFrames(animation)) {
            addAnimation(animation, name);
            return animation;
        }
    }
    MissLog::record("animation", name);
    return nullptr;
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    Animation* animation = it->second;
    // The entry leaves the map before the release, which may run the animation's destructor.
    animations_.erase(it);
    animation->release();
}

// Reads the file on each call and reuses the kept parse only if the bytes are identical. The
// result points into files_, so it must not be used after that entry is erased, by removeAll() or
// by reading a changed file.
const PlistValue* AnimationCache::readAnimationFile(const std::string& plistFile) {
    size_t size = 0;
    std::unique_ptr<unsigned char[]> data(Files::getInstance()->readAll(plistFile, "rb", &size));
    if (!data) {
        // A file that cannot be read also loses its kept parse, so stale content is not returned
        // later.
        files_.erase(plistFile);
        return nullptr;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data.get()), size);
    auto kept = files_.find(plistFile);
    if (kept != files_.end() && kept->second.bytes == bytes) return &kept->second.plist;
    // Erased before parsing, so malformed new content leaves no older result behind.
    files_.erase(plistFile);
    auto plist = PlistValue::parse(bytes.data(), bytes.size(), plistFile);
    if (!plist) return nullptr;
    return &files_.emplace(plistFile, ParsedFile{std::string(bytes), std::move(*plist)}).first->second.plist;
}

void AnimationCache::addAnimationFile(const std::string& plistFile) {
    const PlistValue* plist = readAnimationFile(plistFile);
    const PlistValue* animations = plist ? plist->get("animations") : nullptr;
    // An unreadable file, a malformed one and one without an animations dictionary are all
    // recorded as the same kind of miss.
    if (animations == nullptr || !animations->isDictionary()) {
        MissLog::record("animation file", plistFile);
        return;
    }
    const PlistValue* properties = plist->get("properties");
    const PlistValue* sheets = properties ? properties->get("spritesheets") : nullptr;
    if (sheets && sheets->isArray()) {
        // Sheets come first because building the animations below looks up their frames in
        // FrameCache.
        for (const PlistValue& sheet : sheets->items()) FrameCache::getInstance()->addSheet(sheet.asString());
    }
    for (const auto& [name, entry] : animations->entries()) {
        Animation* animation = animationFromEntry(name, entry);
        if (hasFrames(animation)) {
            // Replaces an animation already stored under that name. An entry that ends up without
            // frames leaves the earlier one in place.
            addAnimation(animation, name);
        } else {
            log("animation %s has no frame, not added", name.c_str());
        }
    }
}

void AnimationCache::removeAll() {
    files_.clear();
    // The map is moved aside before releasing, so a destructor that calls back finds an empty
    // cache and cannot disturb this loop.
    auto animations = std::move(animations_);
    animations_.clear();
    for (auto& [name, animation] : animations) animation->release();
}

std::string AnimationCache::nameOf(const Animation* animation) const {
    for (const auto& [name, cached] : animations_) {
        // Compares pointers, so a copy of a cached animation does not match. One stored under
        // several names gives the first in map order.
        if (cached == animation) return name;
    }
    return "";
}

std::vector<std::pair<std::string, float>> AnimationCache::contents() const {
    std::vector<std::pair<std::string, float>> out;
    for (const auto& [name, animation] : animations_) out.emplace_back(name, animation->getDelayPerUnit());
    return out;
}

}  // namespace engine
