/*
 * Numbers the tabs under which ArmyWindow registers its three panels.
 */
#pragma once

namespace ui::army {

enum ArmyTabs { ARMY_TAB_BARRACK = 0, ARMY_TAB_FORMATION = 1, ARMY_TAB_MERCENARY = 2 };

}  // namespace ui::army
