#pragma once

#include <vector>

#include "engine/DrawLog.h"
#include "engine/Types.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace engine::testing {

// Starting a capture empties the log.
void captureDrawLog(bool on);
const std::vector<DrawLogEntry>& drawLog();
// One draw pass of the running scene, outside the frame loop.
void forceDraw();

// Draws a node and its children into a fresh transparent render texture laid around the world
// boxes of the node and its shown descendants, and returns the pixels (autoreleased); null when
// none of them has a size.
Image* drawSubtree(Node* node);
// The same around a given world rectangle (a scene, whose box is empty, or a margin).
Image* drawSubtree(Node* node, const Rect& worldBox);

}  // namespace engine::testing
