/*
 * Keeps grey renders in a vector ordered by use, the latest at the back. A caller builds a key
 * with keyOf, asks find, and on a miss draws the copy itself and hands it to add, which does not
 * look for an equal key. Both find and add first drop copies whose source texture is gone. Each
 * entry holds one reference to its copy and gives it back when the entry goes. Nothing here locks,
 * so the calls must come from one thread.
 */
#include "GreyTextureCache.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/DrawLog.h"
#include "engine/Scissor.h"
#include "engine/Sprite.h"

namespace {

struct Entry {
    GreyTextureCache::Key key;
    engine::Texture* grey;
};

// The most recently used last. Never destroyed: copies still kept at exit stay reachable rather
// than lost with the vector.
std::vector<Entry>& entries() {
    static auto* kept = new std::vector<Entry>();
    return *kept;
}

// Counts four bytes a pixel: a 256 by 256 copy takes 262144 bytes, so 32 of them fill kMaxBytes
// exactly.
std::size_t bytesOf(const engine::Texture* texture) {
    return static_cast<std::size_t>(texture->getWidth()) * static_cast<std::size_t>(texture->getHeight()) * 4;
}

void dropWhere(bool (*gone)(const Entry&)) {
    auto& kept = entries();
    for (auto it = kept.begin(); it != kept.end();) {
        if (!gone(*it)) {
            ++it;
            continue;
        }
        it->grey->release();
        it = kept.erase(it);
    }
}

void dropOrphans() {
    dropWhere([](const Entry& entry) { return !engine::Object::isAlive(entry.key.source); });
}

std::size_t keptBytes() {
    std::size_t bytes = 0;
    for (const Entry& entry : entries()) bytes += bytesOf(entry.grey);
    return bytes;
}

}  // namespace

std::optional<GreyTextureCache::Key> GreyTextureCache::keyOf(const engine::Sprite* sprite) {
    const engine::Texture* texture = sprite->getTexture();
    if (typeid(*sprite) != typeid(engine::Sprite) || !texture || texture->getKey().empty()) return std::nullopt;
    if (sprite->getParent() || !sprite->getChildren().empty() || !sprite->isVisible()) return std::nullopt;
    if (engine::DrawLog::isCapturing() || engine::Scissor::isEnabled()) return std::nullopt;
    const engine::Rgb colour = sprite->getDisplayedColor();
    return Key{texture->uniqueId(),
               texture->getFiltering(),
               texture->getWrap(),
               sprite->getTextureRect(),
               sprite->isTextureRectRotated(),
               sprite->getOffsetPosition(),
               sprite->getContentSize(),
               sprite->isFlipX(),
               sprite->isFlipY(),
               engine::Rgba{colour.r, colour.g, colour.b, sprite->getDisplayedOpacity()},
               sprite->getBlendFunc(),
               sprite->nodeToParentTransform()};
}

engine::Texture* GreyTextureCache::find(const Key& key) {
    dropOrphans();
    auto& kept = entries();
    auto it = std::find_if(kept.begin(), kept.end(), [&](const Entry& entry) { return entry.key == key; });
    if (it == kept.end()) return nullptr;
    // Moves the hit to the back and keeps the order of the rest: with A B C, a hit on A leaves B C
    // A. The iterator then points at another entry, so the copy is read from the back.
    std::rotate(it, it + 1, kept.end());
    return kept.back().grey;
}

void GreyTextureCache::add(const Key& key, engine::Texture* grey) {
    // A copy over the limit by itself is refused up front; the loop below would otherwise evict
    // every entry, the new one included.
    if (bytesOf(grey) > kMaxBytes) return;
    dropOrphans();
    auto& kept = entries();
    grey->retain();
    kept.push_back({key, grey});
    std::size_t bytes = keptBytes();
    while (kept.size() > kMaxEntries || bytes > kMaxBytes) {
        // The size is read before the release, which may destroy the texture.
        bytes -= bytesOf(kept.front().grey);
        kept.front().grey->release();
        kept.erase(kept.begin());
    }
}

void GreyTextureCache::clear() {
    dropWhere([](const Entry&) { return true; });
}

std::size_t GreyTextureCache::size() { return entries().size(); }
