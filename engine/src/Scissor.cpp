/*
 * Holds one clip rectangle and an on/off flag shared by the whole engine, and writes changes to
 * the draw log while it is capturing.
 */
#include "engine/Scissor.h"

#include "engine/DrawLog.h"

namespace engine {

namespace {
Rect scissorRect;
bool scissorOn = false;

void recordScissor(DrawLogEntry::Kind kind) {
    if (!DrawLog::isCapturing()) return;
    DrawLogEntry entry{};
    entry.kind = kind;
    entry.nodeKind = "FrameView";
    if (kind == DrawLogEntry::Kind::Scissor) entry.rect = scissorRect;
    DrawLog::record(entry);
}
}  // namespace

void Scissor::setRect(const Rect& rect) {
    scissorRect = rect;
    recordScissor(DrawLogEntry::Kind::Scissor);
}

void Scissor::setEnabled(bool enabled) {
    scissorOn = enabled;
    // Turning on adds no entry of its own; the rectangle is logged by setRect.
    if (!enabled) recordScissor(DrawLogEntry::Kind::ScissorOff);
}

bool Scissor::isEnabled() { return scissorOn; }

const Rect& Scissor::getRect() { return scissorRect; }

}  // namespace engine
