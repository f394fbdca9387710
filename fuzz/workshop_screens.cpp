// Arbitrary bodies of the bag update (50) and the workshop's replies (951 to 966) through the
// session's dispatch while the workshop is open, with a tab chosen and an item placed before each
// reply and a tap after it. Input: records of a selector byte (the opcode modulo nine; the tab the
// quotient modulo five), the tap's x and y bytes (scaled to the 960 x 640 screen), a u16 body length
// and the body (the last record takes what is left). Seeds: fuzz/corpus/workshop_screens, written
// from the game server's replies.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/Packet.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "engine/Scene.h"
#include "support/FuzzFrames.h"
#include "support/ReplyFeed.h"
#include "support/WindowFuzz.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/workshop/ItemsPanel.h"
#include "ui/workshop/WorkshopItemCell.h"
#include "ui/workshop/WorkshopWindow.h"

namespace {

constexpr std::size_t MaxBody = client::Packet::MaxSize - client::Packet::HeadSize;
constexpr std::uint16_t Opcodes[] = {50, 951, 953, 955, 957, 960, 962, 964, 966};
constexpr std::size_t RecordHead = 5;
constexpr int TabCount = 5;
// A bag update holding a sword (uid 1, grid 20, two holes: a ruby and a closed one) and three
// rubies (uid 2, grid 21).
const std::vector<std::uint8_t> SwordAndRubies = {
    2, 0,                                                    // two items
    20, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xE9, 0x03, 0, 0, 0, 1,   // grid, uid, tplid 1001, unbound, equipment
    0, 0, 0, 2, 0, 0xD1, 0x07, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, // strength 0, no attributes, two holes
    21, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0xD1, 0x07, 0, 0, 0, 2, 3, 0,  // rubies x3
    0, 0};                                                   // no clears

ui::workshop::WorkshopWindow* openWorkshop(dal::FrontServer& session, engine::Scene& scene) {
    support::dispatchReply(session, 50, SwordAndRubies.data(), SwordAndRubies.size());
    // every tab open from the start: showing them after the window opened rebuilt its tab menu five times
    if (!dal::gCharacter) __builtin_trap();
    dal::gCharacter->selfInfo.level = 80;
    ui::workshop::WorkshopWindow::open(0, -1);
    // the input's end draws the window, after its replies
    support::undrawn([] { engine::testing::TestClock::runFrames(1); });
    auto* window = dynamic_cast<ui::workshop::WorkshopWindow*>(scene.getChildren().back());
    if (!window) __builtin_trap();
    return window;
}

// Switches to the tab when it is not shown and places the first listed item.
void placeOn(ui::workshop::WorkshopWindow& window, int tab) {
    if (window.getCurrentTab() != tab) window.selectTab(tab);
    if (const ui::workshop::WorkshopItemCell* cell = window.getItemsPanel()->findSlot(0)) {
        if (cell->uid != 0) window.onItemSelect(cell->uid);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const support::WindowFuzzRun run = support::beginWindowFuzzRun(64.0f);
    dal::FrontServer* session = run.session;
    engine::Scene* scene = run.scene;
    ui::workshop::WorkshopWindow* window = openWorkshop(*session, *scene);
    for (std::size_t at = 0; at + RecordHead <= size;) {
        const std::uint16_t opcode = Opcodes[data[at] % std::size(Opcodes)];
        const int tab = static_cast<int>(data[at] / std::size(Opcodes)) % TabCount;
        const engine::Point tap(data[at + 1] * 960.0f / 256, data[at + 2] * 640.0f / 256);
        const std::size_t length = std::min<std::size_t>({support::wordAt(data + at + 3), size - at - RecordHead, MaxBody});
        placeOn(*window, tab);
        support::dispatchReply(*session, opcode, data + at + RecordHead, length);
        engine::testing::TouchInput::tap(tap);
        support::undrawn([] { engine::testing::TestClock::runFrames(1); });
        at += RecordHead + length;
    }
    support::endWindowFuzzRun(scene);
    return 0;
}
