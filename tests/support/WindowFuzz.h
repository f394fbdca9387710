#pragma once

// What the fuzz targets that drive open windows share (inline: they do not link GoogleTest).

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "dal/AssetsLoader.h"
#include "dal/FrontServer.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "scene/Monitor.h"
#include "support/FuzzFrames.h"
#include "support/FuzzRecords.h"
#include "support/ReplyFeed.h"
#include "support/UiResources.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"

namespace support {

// The sample tables, a running scene and pictures of that size for every name; null when the
// tables do not parse.
inline engine::Scene* startWindowFuzz(float pictureSide) {
    if (!startReplySession()) return nullptr;
    engine::Scene* scene = startUiScene();
    engine::testing::setLenientResources(engine::Size{pictureSide, pictureSide});
    return scene;
}

// What a run starts from: the running scene and the session.
struct WindowFuzzRun {
    engine::Scene* scene;
    dal::FrontServer* session;
};

// The start of each run: the bench, built by the first run with pictures of that side; traps without
// tables or a session.
inline WindowFuzzRun beginWindowFuzzRun(float pictureSide) {
    static engine::Scene* scene = startWindowFuzz(pictureSide);
    if (!scene) __builtin_trap();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    return {scene, session};
}

// The same with pictures of side 40, the run's windows opened and a frame.
inline WindowFuzzRun beginWindowFuzzRun(void (*openWindows)()) {
    const WindowFuzzRun run = beginWindowFuzzRun(40.0f);
    openWindows();
    engine::testing::TestClock::runFrames(1);
    return run;
}

// A touch at the point of the body's first four bytes, dragged by its length.
inline void touchFromBytes(const std::uint8_t* body, std::size_t size) {
    if (size < 4) return;
    const engine::Point point{static_cast<float>(wordAt(body) % 960), static_cast<float>(wordAt(body + 2) % 640)};
    const engine::Point end{point.x + static_cast<float>(size % 80), point.y + static_cast<float>(size % 120)};
    engine::testing::TouchInput::touchDown(point);
    engine::testing::TouchInput::touchMove(end);
    engine::testing::TouchInput::touchUp(end);
}

// Records of one selector byte, a u16 body length and the body (the last takes what is left),
// each handed to the handler with a frame after it.
template <class Handler>
void feedRecords(const std::uint8_t* data, std::size_t size, Handler handle) {
    for (std::size_t at = 0; at + 3 <= size;) {
        const std::size_t length = std::min<std::size_t>({wordAt(data + at + 1), size - at - 3, MaxReplyBody});
        handle(data[at], data + at + 3, length);
        undrawn([] { engine::testing::TestClock::runFrames(1); });
        at += 3 + length;
    }
}

// A drawn frame of the windows as the input left them; then the run's windows, session, layers
// that outlive scenes, web requests and records go, so that each input starts from the same
// state and frees what it allocated; the art stays loaded.
inline void endWindowFuzzRun(engine::Scene* scene) {
    engine::testing::TestClock::runFrames(1);
    scene->removeAllChildren();
    engine::testing::TestClock::runFrames(1);
    dal::FrontServer::destroyInstance();
    // the monitor keeps the handlers of the windows it saw until it goes
    scene::Monitor::destroyInstance();
    dal::AssetsLoader::destroyInstance();
    forgetSceneState();
    // its log keeps every request sent
    if (engine::HttpClient::instanceIfExists()) engine::HttpClient::destroyInstance();
    clearRunRecords();
}

// One input of a target whose records are replies (selectors below 0x80, each naming one of the
// target's opcodes), touches (up to touchEnd) and the target's own kinds (the rest, to `other`).
template <std::size_t ReplyKinds, class Other>
void fuzzWindowInput(const std::uint8_t* data, std::size_t size, void (*openWindows)(),
                     const std::uint16_t (&replies)[ReplyKinds], std::uint8_t touchEnd, Other other) {
    const WindowFuzzRun run = beginWindowFuzzRun(openWindows);
    feedRecords(data, size, [&](std::uint8_t selector, const std::uint8_t* body, std::size_t length) {
        if (selector < 0x80) {
            dispatchReply(*run.session, replies[selector % ReplyKinds], body, length);
        } else if (selector < touchEnd) {
            touchFromBytes(body, length);
        } else {
            other(selector, body, length);
        }
    });
    endWindowFuzzRun(run.scene);
}

}  // namespace support
