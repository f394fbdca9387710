/*
 * Supplies the factory for a plain autoreleased node that adds no behaviour.
 */
#include "ui/bag/ProfilePanel.h"

namespace ui::bag {

ProfilePanel* ProfilePanel::create() { return engine::createAutoreleased<ProfilePanel>(); }

}  // namespace ui::bag
