/*
 * Gives each table test its own folder of sample files, which it can edit and parse without
 * touching the originals. Edits only change files; they reach the template store at the next
 * parse().
 */
#include "support/TableSet.h"

#include <cstdlib>
#include <fstream>

#include "engine/Files.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace support {

std::string sampleDir() { return std::string(GAME_DATA_DIR) + "/app/"; }
std::string fixtureDir() { return std::string(GAME_SOURCE_DIR) + "/tests/entities/fixtures/"; }

TableSet::TableSet() {
    std::string pattern = (fs::temp_directory_path() / "tables-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer.
    root_ = mkdtemp(pattern.data());
    for (const char* folder : {"tpl", "config", "script"}) {
        fs::copy(sampleDir() + folder, root_ / folder, fs::copy_options::recursive);
    }
    // The texts the services show and format.
    fs::copy_file(sampleDir() + "localized.txt", root_ / "localized.txt");
}

TableSet::~TableSet() {
    entities::TemplateLoader::destroyInstance();
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    fs::remove_all(root_, ignored);
}

void TableSet::write(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is written out
    // before a parse follows.
    std::ofstream(root_ / name, std::ios::binary) << content;
}

void TableSet::writeFixture(const std::string& name, const std::string& fixture) {
    fs::copy_file(fixtureDir() + fixture, root_ / name, fs::copy_options::overwrite_existing);
}

void TableSet::remove(const std::string& name) { fs::remove(root_ / name); }

bool TableSet::parse() {
    entities::TemplateLoader::destroyInstance();
    engine::Files::getInstance()->setSearchPaths({});
    engine::Files::getInstance()->setResourceRoot(root_.string());
    // Cleared last, so that the captured lines come from this parse.
    engine::logcapture::clear();
    return entities::TemplateLoader::getInstance()->parse();
}

// The reference is good until the store is destroyed, by the next parse() or by a TableSet's
// destructor.
const entities::TemplateLoader& parsedWith(TableSet& set, const std::string& name, const std::string& content) {
    set.write(name, content);
    set.parse();
    return *entities::gTemplate;
}

}  // namespace support
