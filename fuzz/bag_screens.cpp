// Arbitrary bodies of the bag's, the buffs' and the player records' replies (50, 51, 61, 70, 302)
// through the session's dispatch while the bag window is open in selling mode with an item tip
// and another player's window on top, with a tap after each reply. Input: records of a selector
// byte (the opcode, modulo five), the tap's x and y bytes (scaled to the 960 x 640 screen), a u16
// body length and the body (the last record takes what is left). Seeds: fuzz/corpus/bag_screens,
// written from the game server's replies.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/Packet.h"
#include "dal/Bag.h"
#include "dal/FrontServer.h"
#include "engine/Scene.h"
#include "support/FuzzFrames.h"
#include "support/ReplyFeed.h"
#include "support/WindowFuzz.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/ItemsPanel.h"
#include "ui/bag/player/PlayerWindow.h"

namespace {

constexpr std::size_t MaxBody = client::Packet::MaxSize - client::Packet::HeadSize;
constexpr std::uint16_t Opcodes[] = {50, 51, 61, 70, 302};
constexpr std::size_t RecordHead = 5;
// A bag update holding three rubies in the first cell, for the tip to describe.
const std::vector<std::uint8_t> FirstRubies = {1, 0, 20, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xD1, 0x07, 0, 0, 0, 2, 3, 0, 0, 0};

// The screens the replies meet: the bag selling, a tip of its first cell and a player's window.
void openScreens(dal::FrontServer& session, engine::Scene& scene) {
    support::dispatchReply(session, 50, FirstRubies.data(), FirstRubies.size());
    ui::bag::BagWindow::open(0);
    engine::testing::TestClock::runFrames(1);
    auto* bag = dynamic_cast<ui::bag::BagWindow*>(scene.getChildren().back());
    if (!bag) __builtin_trap();
    if (const entities::ItemInfo* rubies = dal::gBag->findItemByGrid(20)) {
        ui::TipInfo::show(bag->getItemsPanel(), ui::bag::BagItemTip::create(*rubies, false, true, nullptr), true, true);
    }
    bag->getItemsPanel()->onMenuClick(nullptr);
    ui::bag::player::PlayerWindow::open(7);
    engine::testing::TestClock::runFrames(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const support::WindowFuzzRun run = support::beginWindowFuzzRun(64.0f);
    dal::FrontServer* session = run.session;
    engine::Scene* scene = run.scene;
    openScreens(*session, *scene);
    for (std::size_t at = 0; at + RecordHead <= size;) {
        const std::uint16_t opcode = Opcodes[data[at] % std::size(Opcodes)];
        const engine::Point tap(data[at + 1] * 960.0f / 256, data[at + 2] * 640.0f / 256);
        const std::size_t length = std::min<std::size_t>({support::wordAt(data + at + 3), size - at - RecordHead, MaxBody});
        support::dispatchReply(*session, opcode, data + at + RecordHead, length);
        engine::testing::TouchInput::tap(tap);
        support::undrawn([] { engine::testing::TestClock::runFrames(1); });
        at += RecordHead + length;
    }
    support::endWindowFuzzRun(scene);
    return 0;
}
