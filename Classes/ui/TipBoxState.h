#pragma once

namespace ui {

// What ended a message box; the tag of the pressed button.
enum TipBoxState {
    TIPBOX_STATE_CLOSE = 0,
    TIPBOX_STATE_CONFIRM = 1,
    TIPBOX_STATE_CANCEL = 2,
};

}  // namespace ui
