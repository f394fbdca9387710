#pragma once

namespace ui::droplist {

// What a reward list is for: its title and its one button.
enum DropListBoxType {
    DROP_LIST_PICKUP = 0,  // a reward to pick up
    DROP_LIST_PASS = 1,    // a pass reward, acknowledged
    DROP_LIST_MAZE = 2,    // a maze reward, acknowledged
};

}  // namespace ui::droplist
