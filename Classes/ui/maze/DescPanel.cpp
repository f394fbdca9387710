/*
 * Supplies the maze's own arguments to the shared rules panel.
 */
#include "ui/maze/DescPanel.h"

namespace ui::maze {

DescPanel* DescPanel::create() { return createPanel<DescPanel>(); }

bool DescPanel::init() { return initWithTexts("maze", "ui/maze/txt_tip.png", -15); }

}  // namespace ui::maze
