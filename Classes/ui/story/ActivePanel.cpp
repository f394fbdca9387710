#include "ui/story/ActivePanel.h"

namespace ui::story {

ActivePanel* ActivePanel::create() { return engine::createAutoreleased<ActivePanel>(); }

}  // namespace ui::story
