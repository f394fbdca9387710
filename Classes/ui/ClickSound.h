#pragma once

namespace ui {

// The button click every screen plays: "sound/btn_click.mp3".
void playClickSound();

}  // namespace ui
