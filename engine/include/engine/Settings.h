#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The user's key/value store, kept as "settings.xml" in the writable folder. The file is read at
// the first use; values set are read back at once and only flush writes the file.
class Settings {
public:
    static constexpr const char* kFileName = "settings.xml";

    static Settings* getInstance();
    // Forgets the store; the next getInstance reads the file again.
    static void destroyInstance();

    // Stored as "true" or "false"; any other text reads false.
    bool getBool(const std::string& key, bool defaultValue = false);
    void setBool(const std::string& key, bool value);
    // Decimal text; an unparsable text reads the default.
    int getInteger(const std::string& key, int defaultValue = 0);
    void setInteger(const std::string& key, int value);
    float getFloat(const std::string& key, float defaultValue = 0);
    void setFloat(const std::string& key, float value);
    std::string getString(const std::string& key, const std::string& defaultValue = "");
    void setString(const std::string& key, const std::string& value);
    // Bytes, stored as base64; an undecodable text reads the default.
    std::vector<unsigned char> getData(const std::string& key, const std::vector<unsigned char>& defaultValue = {});
    void setData(const std::string& key, const std::vector<unsigned char>& value);

    // Writes the whole store: a temporary file first, then renamed over the old one.
    void flush();

    // For tests: the stored text of a key, the whole store and how often it was written.
    std::optional<std::string> storedText(const std::string& key);
    const std::map<std::string, std::string>& values();
    int flushCount() const { return flushCount_; }
    std::string filePath() const;
    bool hasWritableFolder() const;

private:
    Settings() = default;
    void loadOnce();
    void load();

    bool loaded_ = false;
    std::map<std::string, std::string> values_;
    int flushCount_ = 0;
};

}  // namespace engine
