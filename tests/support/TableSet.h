#pragma once

// The sample tables for tests. A service test gets them parsed from ServiceFixture (its `tables`);
// a table test edits its own copy (write, writeFixture, remove) and parses it.

#include <filesystem>
#include <string>

#include "entities/TemplateLoader.h"

namespace support {

// A private copy of the sample table set in a temporary folder, which a test may edit before
// parsing it into a fresh template store.
class TableSet {
public:
    TableSet();
    ~TableSet();

    // Replaces (or adds) one table, by its name under the resource root ("tpl/x.xml").
    void write(const std::string& name, const std::string& content);
    void writeFixture(const std::string& name, const std::string& fixture);
    void remove(const std::string& name);

    // Destroys any store, points the file lookup at the copy and parses it.
    bool parse();
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// The tables of a one-off file: the sample set with `name` replaced by `content`, parsed.
const entities::TemplateLoader& parsedWith(TableSet& set, const std::string& name, const std::string& content);

std::string sampleDir();
std::string fixtureDir();

}  // namespace support
