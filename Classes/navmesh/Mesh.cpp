/*
 * Turns a closed outline into bounds, a centroid and directed edges, then attaches neighbours and
 * tests points. The outline must come before the neighbours, since setting it recreates the edges
 * as walls; they point into vertices_, so changing that list means rebuilding them.
 */
#include "navmesh/Mesh.h"

#include <algorithm>

namespace navmesh {

bool Mesh::setVertex(const std::vector<Vertex>& outline) {
    if (outline.size() < 3 || !(outline.front() == outline.back())) {
        return false;
    }
    vertices_.assign(outline.begin(), outline.end() - 1);
    computeBounds();
    edges_.clear();
    for (size_t i = 0; i < vertices_.size(); ++i) {
        edges_.push_back({nullptr, &vertices_[i], &vertices_[(i + 1) % vertices_.size()]});
    }
    return true;
}

void Mesh::computeBounds() {
    minX = maxX = vertices_.front().x;
    minY = maxY = vertices_.front().y;
    float sumX = 0;
    float sumY = 0;
    for (const Vertex& v : vertices_) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        sumX += v.x;
        sumY += v.y;
    }
    // The mean of the corners, not the centre of the area.
    const float n = static_cast<float>(vertices_.size());
    centroid = {sumX / n, sumY / n};
}

bool Mesh::establishAdjoin(const std::vector<const Mesh*>& neighbours) {
    if (neighbours.size() != edges_.size()) {
        return false;
    }
    for (size_t i = 0; i < edges_.size(); ++i) {
        edges_[i].neighbour = neighbours[i];
    }
    return true;
}

bool Mesh::isPointInSide(const Vertex& p) const {
    if (vertices_.empty() || p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) {
        return false;
    }
    return std::none_of(edges_.begin(), edges_.end(), [&](const Edge& e) {
        const Vertex& a = *e.first;
        const Vertex& b = *e.second;
        // Positive means left of the edge, so outside. For (0,0) to (0,10), the point (1,5) gives
        // -10 and passes; (-1,5) gives 10 and fails.
        return (b.x - a.x) * (p.y - b.y) - (b.y - a.y) * (p.x - b.x) > 0;
    });
}

}  // namespace navmesh
