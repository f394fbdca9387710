// The city's windows open while cooldown, building, technology, wallet and reward replies arrive
// from fuzzer bytes, with clock steps between. Input: records of a u8 selector, a u16 body length
// and the body (little-endian; the last record takes what is left): the selector picks the reply
// (cooldowns 110, buildings 100, technologies 105, wallet 22, reward flags 2800, reward result 2802)
// or, for any other value, a clock step of that many tenths of a second. Seeds: fuzz/corpus/city_windows.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/Packet.h"
#include "dal/AssetsLoader.h"
#include "dal/FrontServer.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "entities/TemplateLoader.h"
#include "scene/Monitor.h"
#include "support/FuzzFrames.h"
#include "support/FuzzRecords.h"
#include "support/ReplyFeed.h"
#include "testing/EngineFixture.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace {

constexpr std::array<std::uint16_t, 6> kReplies{110, 100, 105, 22, 2800, 2802};

bool setUp() {
    if (!support::startReplySession()) return false;
    engine::testing::setLenientResources(engine::Size(64, 48));
    engine::Director::getInstance()->runScene(engine::Scene::create());
    engine::testing::TestClock::runFrames(1);
    return true;
}

void openWindows() {
    ui::cdlist::CDListWindow::open();
    ui::impose::ImposeWindow::open();
    ui::upgrade::UpgradeWindow::open(entities::BuildingType(0));
    ui::tech::TechWindow::open();
    ui::tech::UpgradeBox::open(entities::TECHNOLOGY_GOLD, 0);
    ui::updateresource::UpdateResourceWindow::open();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool parsed = setUp();
    if (!parsed) __builtin_trap();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    openWindows();
    for (std::size_t at = 0; at + 3 <= size;) {
        const std::uint8_t selector = data[at];
        const std::size_t length = std::min<std::size_t>({support::wordAt(data + at + 1), size - at - 3, support::MaxReplyBody});
        if (selector < kReplies.size()) {
            support::dispatchReply(*session, kReplies[selector], data + at + 3, length);
        } else {
            support::jump(static_cast<float>(selector) / 10);
        }
        at += 3 + length;
    }
    engine::testing::TestClock::runFrames(1);
    engine::Director::getInstance()->getRunningScene()->removeAllChildren();
    engine::testing::TestClock::runFrames(1);
    dal::FrontServer::destroyInstance();
    dal::AssetsLoader::destroyInstance();
    scene::Monitor::destroyInstance();
    support::clearRunRecords();
    return 0;
}
