#pragma once

namespace engine::testing {

// Puts the whole engine in a fresh test state on construction and tears it down on destruction.
// Fresh: the director and its dispatchers, the pool, the HTTP client and its scripted replies,
// the audio record, the settings, the files (no root, search paths or writable folder), the
// texture, frame and animation caches, registered resources and the miss log, text size
// overrides, the draw log, Java handlers and calls, shown message boxes, the default menu font,
// the test clock (engine time 0, default epoch and offset), the default frame size and the log.
class EngineFixture {
public:
    EngineFixture();
    ~EngineFixture();
    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;

    static void reset();
};

}  // namespace engine::testing
