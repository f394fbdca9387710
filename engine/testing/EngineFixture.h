#pragma once

namespace engine::testing {

// Puts the whole engine in a fresh test state on construction and tears it down on destruction:
// director and its singletons, pool, test clock (engine time 0, default epoch and offset),
// default frame size and the captured log.
class EngineFixture {
public:
    EngineFixture();
    ~EngineFixture();
    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;

    static void reset();
};

}  // namespace engine::testing
