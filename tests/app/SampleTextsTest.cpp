#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "GameUtils.h"
#include "entities/Enums.h"
#include "engine/Files.h"

namespace {

namespace fs = std::filesystem;

// The sample texts the demo and the tests read, loaded as the game loads them.
class SampleTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app");
        engine::Files::getInstance()->setSearchPaths({});
        GameUtils::purgeGameUtils();
        GameUtils::sharedGameUtils();
    }
    void TearDown() override { GameUtils::purgeGameUtils(); }

    // A missing key is answered with the key itself.
    static bool hasText(const std::string& key) { return key != GameUtils::getLocalizedString(key.c_str()); }
};

std::string readFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// The keys a source file names in a lookup: getLocalizedString("key"), formatLocalized("key", ...)
// and the file's own one-argument wrappers around them (text("key"), toastKey("key")). A literal
// format looked up in case a text overrides it ("%s X %u") is not a key.
std::set<std::string> keysNamedIn(const std::string& source) {
    if (source.find("Localized") == std::string::npos) return {};
    static const std::regex wrapper(R"((\w+)\(const char\* key\)\s*\{[^}]*getLocalizedString\(key\))");
    std::string lookups = "getLocalizedString|formatLocalized";
    for (std::sregex_iterator it(source.begin(), source.end(), wrapper), end; it != end; ++it) lookups += "|" + (*it)[1].str();
    const std::regex call("\\b(?:" + lookups + ")\\(\\s*\"([^\"]+)\"");
    std::set<std::string> keys;
    static const std::regex keyShape("[A-Za-z][A-Za-z0-9_.]*");
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
        if (std::regex_match((*it)[1].str(), keyShape)) keys.insert((*it)[1].str());
    }
    return keys;
}

TEST_F(SampleTextsTest, EveryKeyTheCodeLooksUpByNameHasASampleText) {
    std::set<std::string> missing;
    size_t named = 0;
    for (const auto& entry : fs::recursive_directory_iterator(GAME_SOURCE_DIR "/Classes")) {
        if (entry.path().extension() != ".cpp") continue;
        for (const std::string& key : keysNamedIn(readFile(entry.path()))) {
            ++named;
            if (!hasText(key)) missing.insert(key + " (" + entry.path().filename().string() + ")");
        }
    }
    EXPECT_GT(named, 100u) << "the scan found no lookups: has the lookup's name changed?";
    std::string list;
    for (const std::string& key : missing) list += "\n  " + key;
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys without a sample text:" << list;
}

// Each enumeration's name is shown localized (tips, quest trackers); a value without a sample text
// would show its raw key ("EQUIP_WEAPON").
TEST_F(SampleTextsTest, EveryEnumerationsNamedValueHasASampleText) {
    std::set<std::string> missing;
    auto check = [&](auto type) {
        for (uint32_t value = 0; value < 256; ++value) {
            const std::string name = entities::getNameFromEnum(static_cast<decltype(type)>(value));
            if (!name.empty() && !hasText(name) && std::regex_match(name, std::regex("[A-Z]+(_[A-Z0-9]+)+"))) {
                missing.insert(name);
            }
        }
    };
    check(entities::ChatType{});
    check(entities::QuestType{});
    check(entities::QuestCondType{});
    check(entities::EquipType{});
    check(entities::PropGemstoneType{});
    check(entities::AttributeType{});
    check(entities::ProfessionType{});
    check(entities::ArmyType{});
    check(entities::ArmyNatureType{});
    check(entities::SpellAttackType{});
    check(entities::ActiveModeType{});
    check(entities::GuildDuty{});
    check(entities::GuildEvent{});
    check(entities::TechnologyType{});
    std::string list;
    for (const std::string& key : missing) list += " " + key;
    EXPECT_TRUE(missing.empty()) << missing.size() << " names without a sample text:" << list;
}

}  // namespace
