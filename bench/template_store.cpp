// The template store's parse of a table set ten times the sample's size, next to a bare XML
// parse of the same files.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "entities/TemplateLoader.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCopies = 10;
// Tables whose row count is fixed by their format.
const std::set<std::string> kFixedSize = {"level_gift.xml", "weekly_drops.xml"};
// Attributes that key a row; each copy shifts them so that copies are new rows, not duplicates.
// Levels and polygon ids are not shifted: readers index vectors by them, and the real tables
// keep them in a small range.
const std::set<std::string> kKeys = {"tplid", "id", "quest_id", "target", "active_id", "nature_id", "monster_id",
                                     "map_id", "spell_id", "story_id", "chapter_id", "dramaId"};

std::string gRoot;
std::vector<std::string> gFiles;

void shiftKeys(tinyxml2::XMLElement* element, int copy) {
    const bool polygon = std::strcmp(element->Name(), "poly") == 0;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        int64_t value = 0;
        if (kKeys.count(a->Name()) != 0 && !polygon && a->QueryInt64Value(&value) == tinyxml2::XML_SUCCESS) {
            element->SetAttribute(a->Name(), value + copy * 1000);
        }
    }
    for (tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        shiftKeys(child, copy);
    }
}

void writeScaled(const fs::path& from, const fs::path& to) {
    tinyxml2::XMLDocument doc;
    doc.LoadFile(from.c_str());
    tinyxml2::XMLElement* root = doc.RootElement();
    if (kFixedSize.count(from.filename().string()) == 0) {
        std::vector<const tinyxml2::XMLElement*> rows;
        for (const tinyxml2::XMLElement* row = root->FirstChildElement(); row; row = row->NextSiblingElement()) {
            rows.push_back(row);
        }
        for (int copy = 1; copy < kCopies; ++copy) {
            for (const tinyxml2::XMLElement* row : rows) {
                tinyxml2::XMLNode* clone = row->DeepClone(&doc);
                root->InsertEndChild(clone);
                shiftKeys(clone->ToElement(), copy);
            }
        }
    }
    doc.SaveFile(to.c_str());
}

void generate() {
    std::string pattern = (fs::temp_directory_path() / "bench-tables-XXXXXX").string();
    gRoot = std::string(mkdtemp(pattern.data())) + "/";
    for (const char* folder : {"tpl", "config"}) {
        fs::create_directories(gRoot + folder);
        for (const auto& entry : fs::directory_iterator(std::string(GAME_DATA_DIR) + "/app/" + folder)) {
            const std::string name = std::string(folder) + "/" + entry.path().filename().string();
            writeScaled(entry.path(), gRoot + name);
            gFiles.push_back(gRoot + name);
        }
    }
    engine::Files::getInstance()->setResourceRoot(gRoot);
}

// The generated set must parse completely, or the timing would measure an early stop.
bool generatedSetParses() {
    const bool parsed = entities::TemplateLoader::getInstance()->parse();
    const size_t items = entities::gTemplate->itemTpls().size();
    entities::TemplateLoader::destroyInstance();
    return parsed && items >= kCopies * 10;
}

void TemplateStoreParse(benchmark::State& state) {
    for (auto _ : state) {
        entities::TemplateLoader::destroyInstance();
        benchmark::DoNotOptimize(entities::TemplateLoader::getInstance()->parse());
    }
    entities::TemplateLoader::destroyInstance();
}
BENCHMARK(TemplateStoreParse)->Unit(benchmark::kMillisecond);

void BareXmlParse(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& file : gFiles) {
            tinyxml2::XMLDocument doc;
            benchmark::DoNotOptimize(doc.LoadFile(file.c_str()));
        }
    }
}
BENCHMARK(BareXmlParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    generate();
    if (!generatedSetParses()) {
        std::fprintf(stderr, "generated table set does not parse\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(gRoot);
    return 0;
}
