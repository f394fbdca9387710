/*
 * Gives handlers empty reactions to later touch phases, to override as needed.
 */
#include "engine/TouchHandler.h"

namespace engine {

void TouchHandler::onTouchMoved(Touch*, TouchEvent*) {}
void TouchHandler::onTouchEnded(Touch*, TouchEvent*) {}
void TouchHandler::onTouchCancelled(Touch*, TouchEvent*) {}

}  // namespace engine
