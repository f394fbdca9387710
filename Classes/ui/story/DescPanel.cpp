/*
 * Sets up SweepRulesPanel with the story sweep's text name and tip image.
 */
#include "ui/story/DescPanel.h"

namespace ui::story {

DescPanel* DescPanel::create() { return createPanel<DescPanel>(); }

bool DescPanel::init() { return initWithTexts("story", "ui/story/storysweep/txt_tip.png", 0); }

}  // namespace ui::story
