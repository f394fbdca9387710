/*
 * Collects draw entries in one shared list. record drops entries while capturing is off; switching
 * capture off keeps those already gathered, and clear empties the list without changing the
 * capture flag.
 */
#include "engine/DrawLog.h"

namespace engine {

namespace {

struct State {
    bool capturing = false;
    std::vector<DrawLogEntry> entries;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void DrawLog::setCapturing(bool on) { state().capturing = on; }

bool DrawLog::isCapturing() { return state().capturing; }

void DrawLog::record(DrawLogEntry entry) {
    if (state().capturing) state().entries.push_back(std::move(entry));
}

const std::vector<DrawLogEntry>& DrawLog::entries() { return state().entries; }

void DrawLog::clear() { state().entries.clear(); }

}  // namespace engine
