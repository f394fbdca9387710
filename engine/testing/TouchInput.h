#pragma once

#include <vector>

#include "engine/TouchDispatcher.h"
#include "engine/Types.h"

namespace engine {
class Node;
}

namespace engine::testing {

// Touches and keys, each one dispatch between frames.
class TouchInput {
public:
    static DispatchReport touchDown(const Point& point, int id = 0);
    static DispatchReport touchMove(const Point& point, int id = 0);
    static DispatchReport touchUp(const Point& point, int id = 0);
    // At the touch's current location.
    static DispatchReport touchCancel(int id = 0);
    // Down and up at one point; the report of the down.
    static DispatchReport tap(const Point& point);
    // At the node's world centre: the world origin plus half its content size.
    static DispatchReport tapNode(const Node* node);
    // Down at from; then per frame one frame run and one move, the last move at to; then up at to.
    static void drag(const Point& from, const Point& to, int frames);
    static std::vector<HandlerEntryInfo> listTouchHandlers();

    static void pressBack();
    static void pressMenu();
    static void enterBackground();
    static void enterForeground();
};

}  // namespace engine::testing
