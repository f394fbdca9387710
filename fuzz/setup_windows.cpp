// Army, friend, skill and talent replies from fuzzer bytes into an open army window and skills
// window (their tabs and the level picked per input, see pickFor), with frames and touches in
// between; the windows close at the end and must leave no touch handler behind. Input: records of
// a u8 action, two u8 coordinates, a u16 body length and the body (little-endian; the last record
// takes what is left). Action % 4: 0 a reply whose opcode is the x byte's pick among the windows'
// replies, 1 a frame, 2 a tap at (x, y) scaled to the screen, 3 a drag from (x, y) to the
// screen's centre.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FuzzFrames.h"
#include "support/ReplyFeed.h"
#include "support/WindowFuzz.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/army/ArmyWindow.h"
#include "ui/spell/SpellTabsWindow.h"

namespace {

using engine::testing::TouchInput;

// Army list, nature, formation, mercenaries, friends, skills, spell bar, talents.
constexpr std::uint16_t Replies[] = {200, 201, 210, 2100, 1010, 35, 36, 43};
constexpr std::size_t RecordHead = 5;

engine::Point screenPoint(std::uint8_t x, std::uint8_t y) {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    return engine::Point(screen.width * x / 255.0f, screen.height * y / 255.0f);
}

void play(dal::FrontServer& session, const std::uint8_t* data, std::size_t size) {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    for (std::size_t at = 0; at + RecordHead <= size;) {
        const std::uint8_t action = data[at] % 4;
        const std::uint8_t x = data[at + 1];
        const std::uint8_t y = data[at + 2];
        const std::size_t length =
            std::min<std::size_t>({support::wordAt(data + at + 3), size - at - RecordHead, support::MaxReplyBody});
        const std::uint8_t* body = data + at + RecordHead;
        at += RecordHead + length;
        if (action == 0) support::dispatchReply(session, Replies[x % std::size(Replies)], body, length);
        if (action == 1) support::undrawn([] { engine::testing::TestClock::step(0.05f); });
        if (action == 2) TouchInput::tap(screenPoint(x, y));
        if (action == 3) TouchInput::drag(screenPoint(x, y), engine::Point(screen.width / 2, screen.height / 2), 3);
    }
}

// The windows are drawn as the input left them; then every open window and bubble leaves the
// scene, which must then hold no touch handler.
void closeAll(engine::Scene* scene) {
    engine::testing::TestClock::runFrames(1);
    scene->removeAllChildren();
    engine::testing::TestClock::runFrames(1);
    if (!TouchInput::listTouchHandlers().empty()) __builtin_trap();
}

// Which windows an input drives, from its length so that the records keep their meaning: one of
// the army window's tabs at one of the levels that change it (its other titles below 20, the
// change guide and its locked tabs from 40), and one of the skills window's tabs. One window of
// each per input: building all three army panels was a quarter of the run.
struct Pick {
    ui::army::ArmyTabs armyTab;
    unsigned level;
    int spellTab;
};

Pick pickFor(std::size_t size) {
    constexpr unsigned Levels[] = {60, 30, 15};
    return {static_cast<ui::army::ArmyTabs>(size % 3), Levels[size / 3 % std::size(Levels)],
            static_cast<int>(size / 9 % 2)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const support::WindowFuzzRun run = support::beginWindowFuzzRun(60.0f);
    const Pick pick = pickFor(size);
    dal::gCharacter->selfInfo.level = pick.level;
    ui::army::ArmyWindow::open(pick.armyTab);
    play(*run.session, data, size);
    closeAll(run.scene);
    ui::spell::SpellTabsWindow::open();
    if (auto* window = dynamic_cast<ui::spell::SpellTabsWindow*>(run.scene->getChildByTag(ui::BaseWindow::kTag))) {
        window->selectTab(pick.spellTab);
    }
    play(*run.session, data, size);
    closeAll(run.scene);
    support::endWindowFuzzRun(run.scene);
    return 0;
}
