// Quest, bounty-offer, cooldown and daily answers from fuzzer bytes into the open quest windows:
// the quest window, the bounty hall and the quest-done popup of a finished quest, with frames,
// touches and clock steps between. Input: records of one selector byte, a u16 body length and the
// body; the selector picks the reply (quest update 900, bounty offers 903, cooldowns 110, daily
// progress 1460, daily rewards 1461, daily reset 1463), a touch at a point of the body's first bytes,
// or a clock step. Seeds: fuzz/corpus/quest_windows.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dal/Quest.h"
#include "support/FuzzFrames.h"
#include "support/WindowFuzz.h"
#include "ui/quest/QuestDoneMessage.h"
#include "ui/quest/QuestDoneWindow.h"
#include "ui/quest/QuestWindow.h"
#include "ui/quest/RewardQuestWindow.h"

namespace {

constexpr std::uint16_t Replies[] = {900, 903, 110, 1460, 1461, 1463};
constexpr std::uint32_t DoneQuest = 2;

// Quest 2 of the sample tables at its target (5 of 5), open.
const std::vector<std::uint8_t> kDoneUpdate{1, 0, DoneQuest, 0, 0, 0, 5, 0, 5, 0, 0};

void openWindows() {
    support::dispatchReply(*dal::FrontServer::getInstance(), 900, kDoneUpdate.data(), kDoneUpdate.size());
    ui::quest::QuestWindow::open();
    ui::quest::RewardQuestWindow::open();
    if (const entities::QuestInfo* done = dal::gQuest->findQuestById(DoneQuest))
        ui::quest::QuestDoneWindow::open(ui::quest::QuestDoneMessage::create(DoneQuest), *done);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto wait = [](std::uint8_t selector, const std::uint8_t*, std::size_t) {
        support::undrawn([selector] { engine::testing::TestClock::advance(static_cast<float>(selector - 0xE0) / 4); });
    };
    support::fuzzWindowInput(data, size, openWindows, Replies, 0xE0, wait);
    return 0;
}
