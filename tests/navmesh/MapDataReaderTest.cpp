/*
 * Checks how a navmesh area written in XML becomes a MapData. One helper writes the XML for two
 * triangles, a second parses it and hands the root element to the reader, and the tests look at
 * what comes back. Good input gives polygons linked across their shared edge, while a corner that
 * is not finite or an adjoin list of the wrong length gives null and one log line with the reskey.
 */
#include "navmesh/MapDataReader.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "navmesh/MapData.h"

using navmesh::MapDataReader;

namespace {

// Two triangles sharing the edge (0,10)-(10,0); the second polygon's corners and adjoin list vary.
std::string area(const char* reskey, const char* secondCorner, const char* secondAdjoin) {
    // Each outline repeats its first corner at the end, so four v elements make three edges and a
    // full adjoin list has three entries.
    return std::string("<navmesh reskey=\"") + reskey + "\" bg=\"b\">" +
           "<poly id=\"0\" mask=\"1\"><v x=\"0\" y=\"0\"/><v x=\"0\" y=\"10\"/><v x=\"10\" y=\"0\"/>"
           "<v x=\"0\" y=\"0\"/><adjoin v=\"-1,1,-1\"/></poly>"
           "<poly id=\"1\" mask=\"1\"><v x=\"10\" y=\"0\"/><v x=\"0\" y=\"10\"/>" +
           secondCorner + "<v x=\"10\" y=\"0\"/>" + secondAdjoin + "</poly></navmesh>";
}

std::unique_ptr<navmesh::MapData> read(const std::string& text) {
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(doc.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
    return MapDataReader::read(*doc.RootElement());
}

TEST(MapDataReader, LinksEachEdgeToThePolygonAcross) {
    auto data = read(area("good", "<v x=\"10\" y=\"10\"/>", "<adjoin v=\"0,-1,7\"/>"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->background, "b");
    // Edge 1 of polygon 0 runs (0,10)-(10,0) and edge 0 of polygon 1 runs the other way, so each
    // must name the other polygon.
    EXPECT_EQ(data->mesh(0)->edges()[1].neighbour, data->mesh(1));
    EXPECT_EQ(data->mesh(1)->edges()[0].neighbour, data->mesh(0));
    EXPECT_EQ(data->mesh(1)->edges()[2].neighbour, nullptr);  // no polygon 7: a wall
}

TEST(MapDataReader, DropsAreasWithBadCornersOrAdjoinLists) {
    struct Case {
        const char* reskey;
        const char* corner;
        const char* adjoin;
    } cases[] = {
        {"nan", "<v x=\"nan\" y=\"10\"/>", "<adjoin v=\"0,-1,-1\"/>"},
        {"inf", "<v x=\"10\" y=\"inf\"/>", "<adjoin v=\"0,-1,-1\"/>"},
        {"minusinf", "<v x=\"-inf\" y=\"10\"/>", "<adjoin v=\"0,-1,-1\"/>"},
        {"short", "<v x=\"10\" y=\"10\"/>", "<adjoin v=\"0,-1\"/>"},
        {"long", "<v x=\"10\" y=\"10\"/>", "<adjoin v=\"0,-1,-1,-1\"/>"},
        {"missing", "<v x=\"10\" y=\"10\"/>", ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case because the comparison below is with the whole log, which must
        // hold exactly one line.
        engine::logcapture::clear();
        EXPECT_EQ(read(area(c.reskey, c.corner, c.adjoin)), nullptr) << c.reskey;
        EXPECT_EQ(engine::logcapture::lines(), std::vector<std::string>{"bad navmesh data when reskey=" +
                                                                          std::string(c.reskey)});
    }
}

}  // namespace
