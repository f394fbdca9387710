#include "engine/Painter.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/DrawLog.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Scissor.h"
#include "engine/Texture.h"

namespace engine {

namespace {

// "Sprite" for engine::Sprite: the draw log names kinds without their namespace.
std::string kindOf(const Node* node) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), &std::free);
    std::string kind = status == 0 && name ? name.get() : typeid(*node).name();
    size_t colon = kind.rfind("::");
    return colon == std::string::npos ? kind : kind.substr(colon + 2);
}

bool isTurned(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (std::fmod(n->getRotation(), 360.0f) != 0) return true;
    }
    return false;
}

AxisTransform axisTransformOf(Node* node) {
    AffineTransform t = node->nodeToWorldTransform();
    return AxisTransform{t.a, t.d, t.tx, t.ty};
}

Rect worldRect(const AxisTransform& t, const Rect& local) {
    float xa = t.scaleX * local.minX() + t.x0, xb = t.scaleX * local.maxX() + t.x0;
    float ya = t.scaleY * local.minY() + t.y0, yb = t.scaleY * local.maxY() + t.y0;
    return Rect(std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya));
}

void record(Node* node, const AxisTransform& t, const Rect& local, const Rgba& colour,
            const BlendFunc& blend, const std::string& textureKey, const RenderTexture* target) {
    if (!DrawLog::isCapturing()) return;
    DrawLogEntry entry;
    entry.kind = DrawLogEntry::Kind::Rect;
    entry.nodeKind = kindOf(node);
    entry.rect = worldRect(t, local);
    entry.blend = blend;
    entry.colour = colour;
    entry.textureKey = textureKey;
    entry.target = target ? target->uniqueId() : 0;
    entry.scissored = Scissor::isEnabled();
    if (entry.scissored) entry.scissor = Scissor::getRect();
    DrawLog::record(std::move(entry));
}

// The buffer with world points moved to its pixels and the scissor in force.
PixelTarget targetOf(const RenderTexture* target) {
    PixelTarget pixels = target->pixelTarget();
    pixels.clipped = Scissor::isEnabled();
    if (pixels.clipped) pixels.clip = Rect(Scissor::getRect().origin - target->getWorldOrigin(), Scissor::getRect().size);
    return pixels;
}

AxisTransform inBuffer(AxisTransform t, const RenderTexture* target) {
    t.x0 -= target->getWorldOrigin().x;
    t.y0 -= target->getWorldOrigin().y;
    return t;
}

// The transform to draw with, or nothing when the node cannot be drawn.
bool prepare(Node* node, AxisTransform& out) {
    if (isTurned(node)) {
        log("rotated drawing not supported");
        return false;
    }
    out = axisTransformOf(node);
    return true;
}

}  // namespace

void Painter::fillRect(Node* node, const Rect& local, const Rgba& colour, const BlendFunc& blend) {
    AxisTransform t;
    if (!prepare(node, t)) return;
    RenderTexture* target = RenderTexture::current();
    record(node, t, local, colour, blend, "", target);
    if (target) Rasteriser::fillRect(targetOf(target), inBuffer(t, target), local, colour, blend);
}

void Painter::fillCells(Node* node, const Rect& box, const std::vector<Rect>& cells, const Rgba& colour,
                        const BlendFunc& blend) {
    AxisTransform t;
    if (!prepare(node, t)) return;
    RenderTexture* target = RenderTexture::current();
    record(node, t, box, colour, blend, "", target);
    if (!target) return;
    const PixelTarget pixels = targetOf(target);
    const AxisTransform shifted = inBuffer(t, target);
    for (const Rect& cell : cells) Rasteriser::fillRect(pixels, shifted, cell, colour, blend);
}

void Painter::drawQuad(Node* node, const Rect& local, const TexturedQuad& quad, const Rgba& tint,
                       const BlendFunc& blend) {
    AxisTransform t;
    if (!prepare(node, t)) return;
    RenderTexture* target = RenderTexture::current();
    record(node, t, local, tint, blend, quad.texture->getKey(), target);
    // A render texture's own sprite cannot draw into the buffer it shows.
    if (!target || quad.texture == target->getTexture()) return;
    target->noteDrawnTexture(quad.texture->getKey());
    Rasteriser::drawQuad(targetOf(target), inBuffer(t, target), local, quad, tint, blend);
}

}  // namespace engine
