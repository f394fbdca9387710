/*
 * Exposes the engine's record of shown message boxes to tests.
 */
#include "testing/MessageBoxRecord.h"

namespace engine::testing {

std::vector<ShownMessageBox> MessageBoxRecord::shown() { return shownMessageBoxes(); }

void MessageBoxRecord::clear() { clearShownMessageBoxes(); }

}  // namespace engine::testing
