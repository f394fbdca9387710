/*
 * Forwards the opening to openKind() with no window kind and a text naming the call.
 */
#include "ui/guild/spell/SpellWindow.h"

#include <string>

namespace ui::guild {

PlainFeatureWindow* SpellWindow::open() { return openKind(WINDOW_NONE, std::string("SpellWindow::open()")); }

}  // namespace ui::guild
