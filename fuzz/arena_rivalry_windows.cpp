// Arena, long war, combat-report, energy and cooldown replies from fuzzer bytes into the open
// arena, rivalry, inspire, combat-report and energy windows, with frames and touches between them.
// Input: records of one selector byte, a u16 body length and the body; the selector picks the
// reply, or a touch at a point of the body's first bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/TemplateLoader.h"
#include "support/ReplyFeed.h"
#include "support/UiResources.h"
#include "testing/EngineFixture.h"
#include "testing/MessageBoxRecord.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/TipText.h"
#include "ui/activeext/InspireTip.h"
#include "ui/activeext/RivalryWindow.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/combatreport/CombatReportWindow.h"
#include "ui/energy/EnergyWindow.h"

namespace {

constexpr std::uint16_t Replies[] = {802, 804, 806, 809, 811, 831, 1851, 1853, 1862, 2600, 1405, 110};
constexpr std::size_t ReplyKinds = sizeof Replies / sizeof Replies[0];

engine::Scene* setUp() {
    static engine::testing::EngineFixture engine;  // for the whole run
    engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
    if (!entities::TemplateLoader::getInstance()->parse()) return nullptr;
    engine::Scene* scene = support::startUiScene();
    engine::testing::setLenientResources(engine::Size{40, 40});
    return scene;
}

void openWindows() {
    ui::arena::ArenaWindow::open(false);
    ui::activeext::RivalryWindow::open();
    ui::activeext::InspireTip::open();
    ui::combatreport::CombatReportWindow::open();
    ui::energy::EnergyWindow::open();
}

void touchAt(const std::uint8_t* body, std::size_t size) {
    if (size < 4) return;
    const engine::Point point{static_cast<float>(support::wordAt(body) % 960), static_cast<float>(support::wordAt(body + 2) % 640)};
    engine::testing::TouchInput::touchDown(point);
    engine::testing::TouchInput::touchMove(engine::Point{point.x, point.y + static_cast<float>(size % 120)});
    engine::testing::TouchInput::touchUp(engine::Point{point.x, point.y + static_cast<float>(size % 120)});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Scene* scene = setUp();
    if (!scene) __builtin_trap();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    openWindows();
    engine::testing::TestClock::runFrames(1);
    for (std::size_t at = 0; at + 3 <= size;) {
        const std::uint8_t selector = data[at];
        const std::size_t length = std::min<std::size_t>({support::wordAt(data + at + 1), size - at - 3, support::MaxReplyBody});
        const std::uint8_t* body = data + at + 3;
        if (selector < 0xC0) {
            support::dispatchReply(*session, Replies[selector % ReplyKinds], body, length);
        } else {
            touchAt(body, length);
        }
        engine::testing::TestClock::runFrames(1);
        at += 3 + length;
    }
    scene->removeAllChildren();
    engine::testing::TestClock::runFrames(1);
    dal::FrontServer::destroyInstance();
    engine::logcapture::clear();
    engine::testing::MessageBoxRecord::clear();
    ui::TipText::clearShownRecord();
    return 0;
}
