/*
 * Creates the panel as a plain autoreleased node without content.
 */
#include "ui/bag/player/ProfilePanel.h"

namespace ui::bag::player {

ProfilePanel* ProfilePanel::create() { return engine::createAutoreleased<ProfilePanel>(); }

}  // namespace ui::bag::player
