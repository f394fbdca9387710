// Arena, long war, combat-report, energy and cooldown replies from fuzzer bytes into the open
// arena, rivalry, inspire, combat-report and energy windows, with frames and touches between them.
// Input: records of one selector byte, a u16 body length and the body; the selector picks the
// reply, or a touch at a point of the body's first bytes.
#include <cstddef>
#include <cstdint>

#include "support/WindowFuzz.h"
#include "ui/activeext/InspireTip.h"
#include "ui/activeext/RivalryWindow.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/combatreport/CombatReportWindow.h"
#include "ui/energy/EnergyWindow.h"

namespace {

constexpr std::uint16_t Replies[] = {802, 804, 806, 809, 811, 831, 1851, 1853, 1862, 2600, 1405, 110};
constexpr std::size_t ReplyKinds = sizeof Replies / sizeof Replies[0];

void openWindows() {
    ui::arena::ArenaWindow::open(false);
    ui::activeext::RivalryWindow::open();
    ui::activeext::InspireTip::open();
    ui::combatreport::CombatReportWindow::open();
    ui::energy::EnergyWindow::open();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const support::WindowFuzzRun run = support::beginWindowFuzzRun(openWindows);
    dal::FrontServer* session = run.session;
    support::feedRecords(data, size, [session](std::uint8_t selector, const std::uint8_t* body, std::size_t length) {
        if (selector < 0xC0) {
            support::dispatchReply(*session, Replies[selector % ReplyKinds], body, length);
        } else {
            support::touchFromBytes(body, length);
        }
    });
    support::endWindowFuzzRun(run.scene);
    return 0;
}
