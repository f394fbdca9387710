/*
 * Supplies what is particular to the soul purchase guide: the button to point at in the helper
 * window and the coloured runs of its two bubbles. There is no step logic here; HelperGuideBase
 * gets these pieces through the overridden virtuals.
 */
#include "ui/weaknovice/NoviceSoul.h"

#include "ui/help/HelperWindow.h"

namespace ui::weaknovice {

namespace {
// Pads keep a blank wherever two runs meet inside a line.
const BubbleRun kMenuRuns[] = {white("weaknovice_soul1_1"),        yellow("weaknovice_soul1_2", false, 1),
                               yellow("weaknovice_soul1_3", true),  white("weaknovice_soul1_4", false, 1),
                               red("weaknovice_soul1_5", false, 0), white("weaknovice_soul1_6")};
// The seventh run takes its key from the menu text above, so editing that string changes both
// bubbles.
const BubbleRun kHubRuns[] = {white("weaknovice_soul2_1"),           red("weaknovice_soul2_2", false, 0),
                              white("weaknovice_soul2_3"),           red("weaknovice_soul2_4", false, 0),
                              white("weaknovice_soul2_5"),           white("weaknovice_soul2_6", true),
                              yellow("weaknovice_soul1_4", false, 0), white("weaknovice_soul2_7")};
}  // namespace

NoviceSoul* NoviceSoul::create() { return engine::createAutoreleased<NoviceSoul>(); }

ui::Button* NoviceSoul::purchaseButton(const ui::help::HelperWindow& window) const { return window.getSoulButton(); }

// The spans here view static arrays, so they stay valid whatever happens to the guide object.
std::span<const BubbleRun> NoviceSoul::menuRuns() const { return kMenuRuns; }

std::span<const BubbleRun> NoviceSoul::hubRuns() const { return kHubRuns; }

}  // namespace ui::weaknovice
