/*
 * Creates RgbaNode instances through the shared createAutoreleased helper.
 */
#include "engine/RgbaNode.h"

namespace engine {

RgbaNode* RgbaNode::create() { return createAutoreleased<RgbaNode>(); }

}  // namespace engine
