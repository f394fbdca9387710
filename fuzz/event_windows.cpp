// Server-event, magic-egg and gift-code answers from fuzzer bytes into the open event windows: an
// events window on its gift code, another on the first event listed, the magic egg and both prize
// browsers, with frames and touches between. Input: records of one selector byte, a u16 body length
// and the body; the selector picks the reply (event list 1931, progress 1932, egg info 2900, last
// prizes 2901, smash result 2903, lucky 2904), the web hub's answer to a redeemed code (the body,
// status 200 or 500 by the selector's low bit), a touch at a point of the body's first bytes, or a
// clock step. Seeds: fuzz/corpus/event_windows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dal/Subject.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FuzzFrames.h"
#include "support/WindowFuzz.h"
#include "testing/HttpTesting.h"
#include "testing/NodeQueries.h"
#include "testing/WidgetHooks.h"
#include "ui/Scale9Button.h"
#include "ui/magicalegg/GoodsWindow.h"
#include "ui/magicalegg/MagicalEggWindow.h"
#include "ui/subject/SubjectWindow.h"
#include "ui/subject/VCodePanel.h"

namespace {

constexpr std::uint16_t Replies[] = {1931, 1932, 2900, 2901, 2903, 2904};
constexpr std::size_t ReplyKinds = sizeof Replies / sizeof Replies[0];

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

void openWindows() {
    ui::subject::SubjectWindow::open();
    ui::subject::SubjectWindow::open();
    ui::magicalegg::MagicalEggWindow::open();
    ui::magicalegg::GoodsWindow::open(ui::magicalegg::GOODS_POOL);
    ui::magicalegg::GoodsWindow::open(ui::magicalegg::GOODS_STORE);
}

// The last events window still open shows the first event listed.
void showFirstEvent() {
    const auto windows = engine::testing::findAll<ui::subject::SubjectWindow>(running());
    if (windows.empty() || dal::gSubject->subjects.empty()) return;
    windows.back()->onSubjectSelect(&dal::gSubject->subjects.front());
}

// A code typed and sent from the first gift-code panel still shown, the hub answering with the body.
void redeem(std::uint8_t selector, const std::uint8_t* body, std::size_t size) {
    auto* panel = engine::testing::findByType<ui::subject::VCodePanel>(running());
    if (!panel) return;
    engine::testing::clearHttpResponders();
    engine::testing::respondHttp("stat_use_vcode", selector & 1 ? 500 : 200,
                                 std::string(reinterpret_cast<const char*>(body), size));
    engine::testing::typeText(panel->getEditBox(), "GIFT00000000");
    panel->getExchangeButton()->activate(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const support::WindowFuzzRun run = support::beginWindowFuzzRun(openWindows);
    dal::FrontServer* session = run.session;
    support::feedRecords(data, size, [session](std::uint8_t selector, const std::uint8_t* body, std::size_t length) {
        if (selector < 0x80) {
            const std::uint16_t opcode = Replies[selector % ReplyKinds];
            support::dispatchReply(*session, opcode, body, length);
            if (opcode == 1931) showFirstEvent();
        } else if (selector < 0xA0) {
            redeem(selector, body, length);
        } else if (selector < 0xE0) {
            support::touchFromBytes(body, length);
        } else {
            support::jump(static_cast<float>(selector - 0xE0) / 4);
        }
    });
    engine::testing::clearHttpResponders();
    support::endWindowFuzzRun(run.scene);
    return 0;
}
