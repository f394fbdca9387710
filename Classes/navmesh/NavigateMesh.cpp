#include "navmesh/NavigateMesh.h"

#include <algorithm>

#include "engine/Log.h"
#include "navmesh/MapData.h"
#include "navmesh/OpenList.h"

namespace navmesh {

namespace {

// How far a target is pushed past the edge it was pulled to.
constexpr float kEdgeOvershoot = 3.0f;

const Mesh kWall;  // mask 0

}  // namespace

bool NavigateMesh::loadMeshData(const MapData& data) {
    data_ = &data;
    linked_.clear();
    return true;
}

const Mesh* NavigateMesh::findMesh(const Vertex& p) const {
    return data_ == nullptr ? nullptr : data_->findMeshByPosition(p);
}

bool NavigateMesh::checkPointCanWork(const Vertex& p) const {
    const Mesh* mesh = findMesh(p);
    return mesh != nullptr && mesh->isWalkable();
}

std::vector<engine::Point> NavigateMesh::pathFinding(const engine::Point& start, const engine::Point& target) {
    std::vector<engine::Point> points;
    for (const Vertex& v : pathFinding(Vertex(start), Vertex(target))) {
        points.push_back(v.toPoint());
    }
    return points;
}

std::vector<Vertex> NavigateMesh::pathFinding(const Vertex& start, const Vertex& target) {
    lastExpanded_ = 0;
    Vertex to = target;
    const Mesh* targetMesh = findMesh(to);
    if (targetMesh == nullptr || !targetMesh->isWalkable()) {
        engine::Point moved;
        if (!findNearestWorkablePoint(moved, to)) {
            return {};
        }
        to = Vertex(moved);
        targetMesh = findMesh(to);
    }
    const Mesh* startMesh = findMesh(start);
    if (startMesh == nullptr || targetMesh == nullptr) {
        return {};
    }
    if (!search(startMesh, targetMesh, start, to)) {
        engine::log("pathfind not found!");
        return {};
    }
    return pullString(portalsTo(targetMesh), start, to);
}

bool NavigateMesh::search(const Mesh* start, const Mesh* target, const Vertex& from, const Vertex& to) {
    // A search reads back only links it set, from the target to the start: clearing the start and
    // what the last search linked does what a pass over the whole map did. By id, since the map
    // may have replaced a polygon since.
    for (const uint32_t id : linked_) {
        if (const Mesh* mesh = data_->mesh(id)) {
            mesh->entryEdge = nullptr;
            mesh->parent = nullptr;
        }
    }
    linked_.clear();
    start->entryEdge = nullptr;
    start->parent = nullptr;
    closed_.assign(data_->polygons().size(), 0);
    const bool found = expand(start, target, from, to);
    open_.clear();  // no polygon stays queued for the next search, whoever runs it
    return found;
}

bool NavigateMesh::expand(const Mesh* start, const Mesh* target, const Vertex& from, const Vertex& to) {
    for (const Mesh* current = start; current != nullptr; current = open_.popFront()) {
        closed_[current->id] = 1;
        ++lastExpanded_;
        if (closed_[target->id]) {
            return true;
        }
        for (const Edge& edge : current->edges()) {
            // One branch per edge: a wall reads as a blocked polygon, and a queued polygon would be
            // offered at the cost it already has.
            const Mesh& next = edge.neighbour != nullptr ? *edge.neighbour : kWall;
            const int offered = static_cast<int>(next.isWalkable()) & static_cast<int>(closed_[next.id] == 0) &
                                static_cast<int>(!next.queued);  // bitwise: no branch per test
            if (offered != 0) {
                const float cost = from.distanceSquared(next.centroid) + next.centroid.distanceSquared(to);
                open_.addOrUpdate(cost, &next, current, &edge);
                linked_.push_back(next.id);
            }
        }
    }
    return false;
}

std::vector<const Edge*> NavigateMesh::portalsTo(const Mesh* target) {
    std::vector<const Edge*> portals;
    for (const Mesh* mesh = target; mesh->parent != nullptr; mesh = mesh->parent) {
        portals.push_back(mesh->entryEdge);
    }
    std::reverse(portals.begin(), portals.end());
    return portals;
}

// The funnel through the portals, left and right as seen walking through them. Portal 0 is the
// start and the last one is the target, both of zero width. When one side swings across the other,
// that other side's corner is a turn of the path and the funnel starts again from the portal that
// set the corner, so no later portal is passed by unseen.
std::vector<Vertex> NavigateMesh::pullString(const std::vector<const Edge*>& portals, const Vertex& start,
                                             const Vertex& target) {
    const size_t last = portals.size() + 1;
    auto leftOf = [&](size_t i) -> const Vertex& { return i == 0 ? start : i == last ? target : *portals[i - 1]->first; };
    auto rightOf = [&](size_t i) -> const Vertex& { return i == 0 ? start : i == last ? target : *portals[i - 1]->second; };
    std::vector<Vertex> path;
    Vertex apex = start, left = start, right = start;
    size_t apexAt = 0, leftAt = 0, rightAt = 0;
    auto turnAt = [&](const Vertex& corner, size_t at) {
        if (!(corner == apex)) {
            path.push_back(corner);
        }
        apex = left = right = corner;
        apexAt = leftAt = rightAt = at;
    };
    for (size_t i = 1; i <= last; ++i) {
        const Vertex& a = leftOf(i);
        const Vertex& b = rightOf(i);
        if (calculateVectorInflect(apex, right, b) != 1) {  // the right side closes in
            if (rightAt == apexAt || right == apex || calculateVectorInflect(apex, left, b) == 1) {
                right = b;
                rightAt = i;
            } else {
                turnAt(left, leftAt);
                i = apexAt;
                continue;
            }
        }
        if (calculateVectorInflect(apex, left, a) != -1) {  // the left side closes in
            if (leftAt == apexAt || left == apex || calculateVectorInflect(apex, right, a) == -1) {
                left = a;
                leftAt = i;
            } else {
                turnAt(right, rightAt);
                i = apexAt;
            }
        }
    }
    if (path.empty() || !(path.back() == target)) {
        path.push_back(target);
    }
    return path;
}

bool NavigateMesh::findNearestWorkablePoint(engine::Point& result, const Vertex& p) const {
    const Mesh* mesh = findMesh(p);
    if (mesh == nullptr) {
        return false;
    }
    if (mesh->isWalkable()) {
        result = p.toPoint();
        return true;
    }
    std::vector<engine::Point> candidates;
    for (const Edge& edge : mesh->edges()) {
        if (edge.neighbour == nullptr || !edge.neighbour->isWalkable()) {
            continue;
        }
        const engine::Point nearest = getNearestPointFromPointAndLine(edge.first->toPoint(), edge.second->toPoint(),
                                                                      p.toPoint());
        if (checkPointCanWork(nearest)) {
            candidates.push_back(nearest);
        }
    }
    if (candidates.empty()) {
        for (const Vertex& corner : mesh->vertices()) {
            if (checkPointCanWork(corner)) {
                candidates.push_back(corner.toPoint());
            }
        }
    }
    if (candidates.empty()) {
        return false;
    }
    const engine::Point origin = p.toPoint();
    result = *std::min_element(candidates.begin(), candidates.end(), [&](const auto& l, const auto& r) {
        return l.distanceSquared(origin) < r.distanceSquared(origin);
    });
    return true;
}

engine::Point NavigateMesh::getNearestPointFromPointAndLine(const engine::Point& a, const engine::Point& b,
                                                            const engine::Point& p) {
    const float dA2 = a.distanceSquared(p);
    const float dB2 = b.distanceSquared(p);
    const float dAB2 = a.distanceSquared(b);
    if (dB2 >= dA2 + dAB2) {
        return a;
    }
    if (dA2 >= dB2 + dAB2) {
        return b;
    }
    if (a.y == b.y) {
        return {p.x, a.y};
    }
    if (a.x == b.x) {
        return {a.x, p.y};
    }
    const float k = (a.y - b.y) / (a.x - b.x);
    const float c = a.y - k * a.x;
    const float fx = (p.x / k + p.y - c) / (k + 1 / k);
    const float fy = k * fx + c;
    const float d = -1 / k;
    // Step past the foot, away from p, along the perpendicular through p.
    if (d > 1 || d < -1) {
        const float y = p.y > fy ? fy - kEdgeOvershoot : fy + kEdgeOvershoot;
        return {p.x - (p.y - y) / d, y};
    }
    const float x = p.x > fx ? fx - kEdgeOvershoot : fx + kEdgeOvershoot;
    return {x, p.y - (p.x - x) * d};
}

float NavigateMesh::xmult(const engine::Point& p1, const engine::Point& p2, const engine::Point& p0) {
    return (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
}

engine::Point NavigateMesh::intersection(const engine::Point& p1, const engine::Point& p2, const engine::Point& p3,
                                         const engine::Point& p4) {
    const double t = (static_cast<double>(p1.x - p3.x) * (p3.y - p4.y) - static_cast<double>(p1.y - p3.y) * (p3.x - p4.x)) /
                     (static_cast<double>(p1.x - p2.x) * (p3.y - p4.y) - static_cast<double>(p1.y - p2.y) * (p3.x - p4.x));
    return {static_cast<float>(p1.x + (p2.x - p1.x) * t), static_cast<float>(p1.y + (p2.y - p1.y) * t)};
}

}  // namespace navmesh
