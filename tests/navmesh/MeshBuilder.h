#pragma once

#include <memory>
#include <vector>

#include "navmesh/MapData.h"

namespace navmeshtest {

// A hand-built polygon: its clockwise outline (not closed) and the id across each edge (-1 wall).
struct Poly {
    std::vector<navmesh::Vertex> corners;
    std::vector<int> across;
    int mask = 1;
};

// Builds a map data from polygons whose ids are their positions in the list.
inline std::unique_ptr<navmesh::MapData> buildMap(const std::vector<Poly>& polys) {
    auto data = std::make_unique<navmesh::MapData>();
    for (size_t i = 0; i < polys.size(); ++i) {
        auto mesh = std::make_unique<navmesh::Mesh>();
        mesh->id = static_cast<uint32_t>(i);
        mesh->mask = polys[i].mask;
        std::vector<navmesh::Vertex> outline = polys[i].corners;
        outline.push_back(outline.front());
        mesh->setVertex(outline);
        data->add(std::move(mesh));
    }
    for (size_t i = 0; i < polys.size(); ++i) {
        std::vector<const navmesh::Mesh*> neighbours;
        for (int id : polys[i].across) {
            neighbours.push_back(id < 0 ? nullptr : data->mesh(static_cast<uint32_t>(id)));
        }
        data->mesh(static_cast<uint32_t>(i))->establishAdjoin(neighbours);
    }
    return data;
}

// An axis-aligned square cell, wound clockwise from its lower-left corner; the neighbours are
// given for its left, top, right and bottom sides.
inline Poly cell(float x, float y, float size, std::vector<int> leftTopRightBottom, int mask = 1) {
    return {{{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}}, std::move(leftTopRightBottom), mask};
}

// A w x h grid of such cells, cell (x, y) at id y * w + x; walkable(x, y) says which are open.
template <typename Walkable>
std::vector<Poly> gridCells(int w, int h, float size, Walkable walkable) {
    auto id = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? -1 : y * w + x; };
    std::vector<Poly> polys;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            polys.push_back(cell(static_cast<float>(x) * size, static_cast<float>(y) * size, size,
                                 {id(x - 1, y), id(x, y + 1), id(x + 1, y), id(x, y - 1)}, walkable(x, y) ? 1 : 0));
        }
    }
    return polys;
}

}  // namespace navmeshtest
