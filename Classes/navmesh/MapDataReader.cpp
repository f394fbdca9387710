#include "navmesh/MapDataReader.h"

#include <tinyxml2.h>

#include "engine/Log.h"
#include "entities/XmlRead.h"
#include "navmesh/MapData.h"

namespace navmesh {

namespace {

using tinyxml2::XMLElement;
namespace xml = entities::xml;

// Polygon ids beyond this are broken data; they would only grow the list with empty slots.
constexpr uint32_t kMaxPolygonId = 0xFFFF;

std::unique_ptr<Mesh> readPolygon(const XMLElement& poly) {
    auto mesh = std::make_unique<Mesh>();
    mesh->id = xml::u32(poly, "id");
    mesh->mask = xml::i32(poly, "mask");
    std::vector<Vertex> outline;
    xml::eachChild(poly, "v", [&](const XMLElement& v) { outline.emplace_back(xml::f32(v, "x"), xml::f32(v, "y")); });
    mesh->setVertex(outline);
    return mesh;
}

// The polygon across each edge; an id naming no polygon is a wall.
void linkPolygon(MapData& data, const XMLElement& poly) {
    Mesh* mesh = data.mesh(xml::u32(poly, "id"));
    const XMLElement* adjoin = poly.FirstChildElement("adjoin");
    if (mesh == nullptr || adjoin == nullptr) {
        return;
    }
    std::vector<const Mesh*> neighbours;
    for (int32_t id : xml::intList(xml::optionalText(*adjoin, "v"))) {
        neighbours.push_back(id < 0 ? nullptr : data.mesh(static_cast<uint32_t>(id)));
    }
    mesh->establishAdjoin(neighbours);
}

}  // namespace

std::unique_ptr<MapData> MapDataReader::read(const XMLElement& navmesh) {
    auto data = std::make_unique<MapData>();
    data->resKey = xml::text(navmesh, "reskey");
    data->background = xml::text(navmesh, "bg");
    bool idsInRange = true;
    xml::eachChild(navmesh, "poly", [&](const XMLElement& poly) {
        std::unique_ptr<Mesh> mesh = readPolygon(poly);
        if (mesh->id > kMaxPolygonId) {
            idsInRange = false;
            return;
        }
        data->add(std::move(mesh));
    });
    if (!idsInRange || !data->checkIsValid()) {
        engine::log("bad navmesh data when reskey=%s", data->resKey.c_str());
        return nullptr;
    }
    xml::eachChild(navmesh, "poly", [&](const XMLElement& poly) { linkPolygon(*data, poly); });
    return data;
}

}  // namespace navmesh
