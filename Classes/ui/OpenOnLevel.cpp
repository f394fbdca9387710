/*
 * Fills a localized text with the level and shows it.
 */
#include "ui/OpenOnLevel.h"

#include "GameUtils.h"
#include "ui/TipText.h"

namespace ui {

void showOpenOnLevel(int level) { TipText::showStandard(GameUtils::formatLocalized("open_on_level", "d", level)); }

}  // namespace ui
