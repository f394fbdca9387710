/*
 * Supplies HelperGuideBase with what is particular to the gold guide, the button to point at and
 * the texts of its two bubbles, while the base runs the steps.
 */
#include "ui/weaknovice/NoviceGold.h"

#include "ui/help/HelperWindow.h"

namespace ui::weaknovice {

namespace {
// Pads keep a blank wherever two runs meet inside a line.
const BubbleRun kMenuRuns[] = {white("weaknovice_gold1_1"),        yellow("weaknovice_gold1_2", false, 1),
                               yellow("weaknovice_gold1_3", true),  white("weaknovice_gold1_4", false, 1),
                               red("weaknovice_gold1_5", false, 0), white("weaknovice_gold1_6")};
const BubbleRun kHubRuns[] = {white("weaknovice_gold2_1"),       red("weaknovice_gold2_2", false, 0),
                              white("weaknovice_gold2_3"),       white("weaknovice_gold2_4", true),
                              red("weaknovice_gold2_5", false, 0), white("weaknovice_gold2_6")};
}  // namespace

NoviceGold* NoviceGold::create() { return engine::createAutoreleased<NoviceGold>(); }

ui::Button* NoviceGold::purchaseButton(const ui::help::HelperWindow& window) const { return window.getGoldButton(); }

// A span does not own its runs, so the arrays here and below stand at namespace level and outlive
// every call.
std::span<const BubbleRun> NoviceGold::menuRuns() const { return kMenuRuns; }

std::span<const BubbleRun> NoviceGold::hubRuns() const { return kHubRuns; }

}  // namespace ui::weaknovice
