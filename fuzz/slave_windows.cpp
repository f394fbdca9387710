// The capture-mode windows (slave window, capture window, interaction window on both tabs,
// rescue window) while slave replies arrive from fuzzer bytes, with frames and clock seconds
// between. Input: records of a u8 selector, a u16 body length and the body (little-endian; the
// last record takes what is left): the selector picks the reply (2200 own state, 2201 cages, 2227
// records, 2220 losers, 2222 enemies, 2203 rescues, 2216 catch, 2207 interaction, 2218 collect,
// then the result replies 2205, 2209, 2211, 2212, 2214, 2226, 2229, 2231) or, for any other value,
// a clock step of that many tenths of a second. Seeds: fuzz/corpus/slave_windows.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dal/AssetsLoader.h"
#include "dal/FrontServer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/Monitor.h"
#include "support/FuzzFrames.h"
#include "support/FuzzRecords.h"
#include "support/ReplyFeed.h"
#include "support/UiResources.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/slave/CaptureWindow.h"
#include "ui/slave/HelpWindow.h"
#include "ui/slave/InteractiveWindow.h"
#include "ui/slave/SlaveWindow.h"

namespace {

constexpr std::array<std::uint16_t, 17> kReplies{2200, 2201, 2227, 2220, 2222, 2203, 2216, 2207, 2218,
                                                 2205, 2209, 2211, 2212, 2214, 2226, 2229, 2231};
constexpr std::uint32_t kCaged = 9;

// A master with the caged player 9, so that the interaction window shows both tabs.
const std::vector<std::uint8_t> kMaster{2, 1, 0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const std::vector<std::uint8_t> kCage{1, 0, 0, 2, kCaged, 0, 0, 0, 0, 0, 1, 1, 30, 0, 0, 0,
                                      16, 14, 0, 0, 90, 0, 0, 0, 0, 0, 40, 0, 0, 0};

bool setUp() {
    if (!support::startReplySession()) return false;
    engine::testing::setLenientResources(engine::Size(64, 48));
    engine::Director::getInstance()->runScene(engine::Scene::create());
    engine::testing::TestClock::runFrames(1);
    return true;
}

void openWindows(dal::FrontServer& session) {
    support::dispatchReply(session, 2200, kMaster.data(), kMaster.size());
    support::dispatchReply(session, 2201, kCage.data(), kCage.size());
    ui::slave::SlaveWindow::open();
    if (ui::slave::CaptureWindow* capture = ui::slave::CaptureWindow::open()) capture->selectTab(1);
    if (ui::slave::InteractiveWindow* interaction = ui::slave::InteractiveWindow::open(kCaged)) interaction->selectTab(1);
    ui::slave::InteractiveWindow::open(kCaged);
    ui::slave::HelpWindow::open();
    engine::testing::TestClock::runFrames(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool parsed = setUp();
    if (!parsed) __builtin_trap();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    openWindows(*session);
    for (std::size_t at = 0; at + 3 <= size;) {
        const std::uint8_t selector = data[at];
        const std::size_t length = std::min<std::size_t>({support::wordAt(data + at + 1), size - at - 3, support::MaxReplyBody});
        if (selector < kReplies.size()) {
            support::dispatchReply(*session, kReplies[selector], data + at + 3, length);
            support::undrawn([] { engine::testing::TestClock::runFrames(1); });
        } else {
            support::jump(static_cast<float>(selector) / 10);
        }
        at += 3 + length;
    }
    engine::testing::TestClock::runFrames(1);
    // A replaced scene takes the windows without reopening the slave window.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::testing::TestClock::runFrames(1);
    dal::FrontServer::destroyInstance();
    dal::AssetsLoader::destroyInstance();
    scene::Monitor::destroyInstance();
    support::forgetSceneState();
    support::clearRunRecords();
    return 0;
}
