/*
 * Plays one fixed sound effect through the engine's shared audio player.
 */
#include "ui/ClickSound.h"

#include "engine/Audio.h"

namespace ui {

void playClickSound() { engine::Audio::getInstance()->playEffect("sound/btn_click.mp3"); }

}  // namespace ui
