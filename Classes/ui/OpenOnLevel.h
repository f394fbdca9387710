#pragma once

namespace ui {

// The toast of "open_on_level" filled with the level a feature opens at.
void showOpenOnLevel(int level);

}  // namespace ui
