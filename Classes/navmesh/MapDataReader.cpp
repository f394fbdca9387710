#include "navmesh/MapDataReader.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "entities/XmlRead.h"
#include "navmesh/MapData.h"

namespace navmesh {

namespace {

using tinyxml2::XMLElement;
namespace xml = entities::xml;

// Polygon ids beyond this are broken data; they would only grow the list with empty slots.
constexpr uint32_t kMaxPolygonId = 0xFFFF;

// Null when a corner is not a finite number.
std::unique_ptr<Mesh> readPolygon(const XMLElement& poly) {
    auto mesh = std::make_unique<Mesh>();
    mesh->id = xml::u32(poly, "id");
    mesh->mask = xml::i32(poly, "mask");
    std::vector<Vertex> outline;
    xml::eachChild(poly, "v", [&](const XMLElement& v) { outline.emplace_back(xml::f32(v, "x"), xml::f32(v, "y")); });
    if (!std::all_of(outline.begin(), outline.end(),
                     [](const Vertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); })) {
        return nullptr;
    }
    mesh->setVertex(outline);
    return mesh;
}

// The polygon across each edge; an id naming no polygon is a wall. False when the list does not
// name one polygon per edge.
bool linkPolygon(MapData& data, const XMLElement& poly) {
    Mesh* mesh = data.mesh(xml::u32(poly, "id"));
    const XMLElement* adjoin = poly.FirstChildElement("adjoin");
    std::vector<const Mesh*> neighbours;
    if (adjoin != nullptr) {
        for (int32_t id : xml::intList(xml::optionalText(*adjoin, "v"))) {
            neighbours.push_back(id < 0 ? nullptr : data.mesh(static_cast<uint32_t>(id)));
        }
    }
    return mesh != nullptr && mesh->establishAdjoin(neighbours);
}

bool readPolygons(MapData& data, const XMLElement& navmesh) {
    bool good = true;
    xml::eachChild(navmesh, "poly", [&](const XMLElement& poly) {
        std::unique_ptr<Mesh> mesh = readPolygon(poly);
        if (mesh == nullptr || mesh->id > kMaxPolygonId) {
            good = false;
        } else if (good) {
            data.add(std::move(mesh));
        }
    });
    return good && data.checkIsValid();
}

bool linkPolygons(MapData& data, const XMLElement& navmesh) {
    bool good = true;
    xml::eachChild(navmesh, "poly", [&](const XMLElement& poly) { good = linkPolygon(data, poly) && good; });
    return good;
}

}  // namespace

std::unique_ptr<MapData> MapDataReader::read(const XMLElement& navmesh) {
    auto data = std::make_unique<MapData>();
    data->resKey = xml::text(navmesh, "reskey");
    data->background = xml::text(navmesh, "bg");
    if (!readPolygons(*data, navmesh) || !linkPolygons(*data, navmesh)) {
        engine::log("bad navmesh data when reskey=%s", data->resKey.c_str());
        return nullptr;
    }
    return data;
}

}  // namespace navmesh
