/*
 * Finds which way a path turns from the sign of a cross product.
 */
#include "navmesh/Vertex.h"

namespace navmesh {

// For (0,0), (1,0), (1,1) the cross is 1, so the result is -1.
int calculateVectorInflect(const Vertex& a, const Vertex& b, const Vertex& c) {
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (cross > 0) {
        return -1;
    }
    return cross < 0 ? 1 : 0;
}

}  // namespace navmesh
