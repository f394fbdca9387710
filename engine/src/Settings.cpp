/*
 * Keeps a map of string keys to string values, filled from an XML file on first use and written
 * back by flush. The typed getters and setters are thin conversions over that text: booleans as
 * words, numbers through charconv, bytes as base64. Getters go through storedText and setters
 * through setString, and both call loadOnce first, so a late load can't overwrite a value set
 * earlier. Setters change memory only; flush writes the file.
 */
#include "engine/Settings.h"

#include <tinyxml2.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kRootElement = "settings";
constexpr const char* kValueElement = "value";
constexpr const char* kKeyAttribute = "key";
constexpr const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

Settings*& instance() {
    static Settings* settings = nullptr;
    return settings;
}

// Each three bytes become four digits of six bits. With one byte left, only k 0 and 1 are present:
// the byte 77 gives the digits 19 and 16, then two '=', so "TQ==".
std::string toBase64(const std::vector<unsigned char>& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        uint32_t group = bytes[i] << 16;
        if (left > 1) group |= bytes[i + 1] << 8;
        if (left > 2) group |= bytes[i + 2];
        for (int k = 0; k < 4; ++k) {
            const bool present = static_cast<size_t>(k) <= left;
            text += present ? kBase64[(group >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return text;
}

// Strict reverse of toBase64: a length that is not a multiple of four, a foreign character, or '='
// outside the last two places gives no result. Empty text is valid and gives an empty vector.
std::optional<std::vector<unsigned char>> fromBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const char* digit = c ? std::strchr(kBase64, c) : nullptr;
            const bool lastGroup = i + 4 == text.size();
            if (c == '=' && lastGroup && k >= 2) {
                ++padding;
            } else if (digit == nullptr || padding > 0) {
                return std::nullopt;
            }
            // Padding shifts in zero bits, which keeps the real bytes at the top of the group;
            // "TQ==" has padding 2, so the loop below takes 3 - 2 = 1 byte.
            group = (group << 6) | (digit ? static_cast<uint32_t>(digit - kBase64) : 0);
        }
        for (int k = 0; k < 3 - padding; ++k) bytes.push_back(static_cast<unsigned char>(group >> (16 - 8 * k)));
    }
    return bytes;
}

// from_chars stops at the first character it can't use, so stop must have reached the end: "12"
// parses, "12px" does not. A number out of range for the type gives no result either.
template <class Number>
std::optional<Number> parseWhole(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

// Writes bytes to path through a temporary file, so a failed write never leaves half a file.
bool writeAtomically(const std::string& path, const char* bytes, size_t size) {
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return false;
    // fwrite may only fill a buffer, so the results of fflush and fclose count too; a full disk
    // can first show up there.
    const bool written = std::fwrite(bytes, 1, size, file) == size && std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

}  // namespace

Settings* Settings::getInstance() {
    if (instance() == nullptr) instance() = new Settings();
    return instance();
}

void Settings::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

std::string Settings::filePath() const { return Files::getInstance()->writableFolder() + kFileName; }

// Without a writable folder the store lives in memory only, rather than in whatever folder the
// process happens to run in.
bool Settings::hasWritableFolder() const {
    if (!Files::getInstance()->writableFolder().empty()) return true;
    log("settings: no writable folder, values are kept in memory only");
    return false;
}

void Settings::loadOnce() {
    if (loaded_) return;
    // Set before loading, so a missing or damaged file is not read again on every access.
    loaded_ = true;
    load();
}

void Settings::load() {
    if (!hasWritableFolder()) return;
    const std::string path = filePath();
    // The probe tells a missing file, which is normal before the first flush, from a damaged one,
    // which is logged.
    FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe == nullptr) return;  // no file yet: an empty store
    std::fclose(probe);
    tinyxml2::XMLDocument document;
    const bool parsed = document.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS;
    const auto* root = parsed ? document.RootElement() : nullptr;
    if (root == nullptr || std::strcmp(root->Name(), kRootElement) != 0) {
        log("settings file %s is damaged, starting with an empty store", path.c_str());
        return;
    }
    // Entries gather in a local map that is moved over at the end, so one bad element leaves the
    // store empty, not half filled.
    std::map<std::string, std::string> read;
    for (const auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const char* key = element->Attribute(kKeyAttribute);
        if (std::strcmp(element->Name(), kValueElement) != 0 || key == nullptr) {
            log("settings file %s is damaged, starting with an empty store", path.c_str());
            return;
        }
        // GetText returns null for an element without text, which is how an empty string comes
        // back. A repeated key keeps its last value.
        const char* text = element->GetText();
        read[key] = text ? text : "";
    }
    values_ = std::move(read);
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    auto text = storedText(key);
    // The default covers only a missing key; any stored text other than "true" reads as false.
    return text ? *text == "true" : defaultValue;
}

void Settings::setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }

int Settings::getInteger(const std::string& key, int defaultValue) {
    auto text = storedText(key);
    auto value = text ? parseWhole<int>(*text) : std::nullopt;
    return value.value_or(defaultValue);
}

void Settings::setInteger(const std::string& key, int value) { setString(key, std::to_string(value)); }

float Settings::getFloat(const std::string& key, float defaultValue) {
    auto text = storedText(key);
    auto value = text ? parseWhole<float>(*text) : std::nullopt;
    return value.value_or(defaultValue);
}

void Settings::setFloat(const std::string& key, float value) {
    // to_chars writes the shortest text that reads back as the same float, such as "0.1", which
    // stays well under 32 characters.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    setString(key, std::string(text, end));
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
    return storedText(key).value_or(defaultValue);
}

void Settings::setString(const std::string& key, const std::string& value) {
    loadOnce();
    values_[key] = value;
}

std::vector<unsigned char> Settings::getData(const std::string& key, const std::vector<unsigned char>& defaultValue) {
    auto text = storedText(key);
    auto bytes = text ? fromBase64(*text) : std::nullopt;
    return bytes.value_or(defaultValue);
}

void Settings::setData(const std::string& key, const std::vector<unsigned char>& value) {
    setString(key, toBase64(value));
}

void Settings::flush() {
    // Without this, flushing a store not yet used would replace the file with an empty one.
    loadOnce();
    ++flushCount_;
    tinyxml2::XMLPrinter printer;
    printer.PushHeader(false, true);
    printer.OpenElement(kRootElement);
    for (const auto& [key, text] : values_) {
        printer.OpenElement(kValueElement);
        printer.PushAttribute(kKeyAttribute, key.c_str());
        printer.PushText(text.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    if (!hasWritableFolder()) return;
    const std::string path = filePath();
    // CStrSize counts the terminating zero, which must not end up in the file.
    if (!writeAtomically(path, printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1))) {
        log("settings: cannot write %s: %s", path.c_str(), std::strerror(errno));
    }
}

std::optional<std::string> Settings::storedText(const std::string& key) {
    loadOnce();
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

const std::map<std::string, std::string>& Settings::values() {
    loadOnce();
    return values_;
}

}  // namespace engine
