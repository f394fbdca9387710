/*
 * Turns a node's local rectangles into log entries and pixels. Each call takes the node's world
 * transform, records an entry while the draw log is capturing, and then rasterises into the
 * current render texture. With no current render texture the log entry is the whole result. World
 * coordinates are moved into the buffer by subtracting the target's world origin.
 */
#include "engine/Painter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/DrawLog.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Scissor.h"
#include "engine/Texture.h"

namespace engine {

namespace {

// "Sprite" for engine::Sprite: the draw log names kinds without their namespace.
std::string kindOf(const Node* node) {
    int status = 0;
    // The demangler returns malloc'd memory, so it is freed with std::free; if it fails, the raw
    // type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), &std::free);
    std::string kind = status == 0 && name ? name.get() : typeid(*node).name();
    size_t colon = kind.rfind("::");
    return colon == std::string::npos ? kind : kind.substr(colon + 2);
}

void record(Node* node, const AffineTransform& world, const Rect& local, const Rgba& colour,
            const BlendFunc& blend, const std::string& textureKey, const RenderTexture* target) {
    // Leaves before the demangling and string copies, which would otherwise cost time on each
    // draw.
    if (!DrawLog::isCapturing()) return;
    DrawLogEntry entry;
    entry.kind = DrawLogEntry::Kind::Rect;
    entry.nodeKind = kindOf(node);
    entry.rect = world.apply(local);
    entry.blend = blend;
    entry.colour = colour;
    entry.textureKey = textureKey;
    // 0 means no render texture, since object ids start at 1.
    entry.target = target ? target->uniqueId() : 0;
    entry.scissored = Scissor::isEnabled();
    if (entry.scissored) entry.scissor = Scissor::getRect();
    DrawLog::record(std::move(entry));
}

// The buffer with world points moved to its pixels and the scissor in force.
PixelTarget targetOf(const RenderTexture* target) {
    PixelTarget pixels = target->pixelTarget();
    pixels.clipped = Scissor::isEnabled();
    // The scissor is in world points: with a world origin of (100, 50), a scissor at (120, 80)
    // clips from (20, 30) in the buffer. Its size stays, as the shift is a pure translation.
    if (pixels.clipped) pixels.clip = Rect(Scissor::getRect().origin - target->getWorldOrigin(), Scissor::getRect().size);
    return pixels;
}

// The node's transform with world points moved to the buffer's pixels.
DrawTransform inBuffer(const AffineTransform& world, const RenderTexture* target) {
    const Point origin = target->getWorldOrigin();
    return DrawTransform{world.a, world.b, world.c, world.d, world.tx - origin.x, world.ty - origin.y};
}

}  // namespace

void Painter::fillRect(Node* node, const Rect& local, const Rgba& colour, const BlendFunc& blend) {
    const AffineTransform world = node->nodeToWorldTransform();
    RenderTexture* target = RenderTexture::current();
    record(node, world, local, colour, blend, "", target);
    if (target) Rasteriser::fillRect(targetOf(target), inBuffer(world, target), local, colour, blend);
}

void Painter::fillCells(Node* node, const Rect& box, const std::vector<Rect>& cells, const Rgba& colour,
                        const BlendFunc& blend) {
    const AffineTransform world = node->nodeToWorldTransform();
    RenderTexture* target = RenderTexture::current();
    // The box is logged once, however many cells are filled, and also when there are none.
    record(node, world, box, colour, blend, "", target);
    if (!target) return;
    const PixelTarget pixels = targetOf(target);
    const DrawTransform shifted = inBuffer(world, target);
    for (const Rect& cell : cells) Rasteriser::fillRect(pixels, shifted, cell, colour, blend);
}

void Painter::drawQuad(Node* node, const Rect& local, const TexturedQuad& quad, const Rgba& tint,
                       const BlendFunc& blend) {
    const AffineTransform world = node->nodeToWorldTransform();
    RenderTexture* target = RenderTexture::current();
    // Logged before the checks below, so a quad that is not rasterised still has an entry. The
    // texture must not be null.
    record(node, world, local, tint, blend, quad.texture->getKey(), target);
    // A render texture's own sprite cannot draw into the buffer it shows.
    if (!target || quad.texture == target->getTexture()) return;
    // The key ends up in the list of sources that readImage attaches to its image.
    target->noteDrawnTexture(quad.texture->getKey());
    quad.texture->markUsed();
    Rasteriser::drawQuad(targetOf(target), inBuffer(world, target), local, quad, tint, blend);
}

}  // namespace engine
