#pragma once

namespace ui::upgrade {

// Lets the forced tutorial go on after a level popup held it: at step 21 or lower the hold is
// cleared and the step event raised; later steps are left alone.
void releaseTutorialHold();

}  // namespace ui::upgrade
