/*
 * Reads XML property lists into a tree of typed values and converts between the scalar kinds.
 * parse checks the document and its plist root, then readValue picks a reader by element name and
 * recurses through dictionaries and arrays. The first error stops the whole read, and its message
 * travels up to parse, which logs it and returns nothing. The as... methods do not fail: a value
 * that does not convert gives an empty string, 0 or false.
 */
#include "engine/PlistValue.h"

#include <tinyxml2.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"

namespace engine {

namespace {

// Truncates toward zero; out-of-range values (and NaN) give 0 instead of undefined behaviour.
int64_t realToInteger(double value) {
    // Slightly under 2 to the 63rd, about 9.22e18, so the cast stays in range. NaN fails both
    // comparisons and gives 0 as well.
    constexpr double kLimit = 9.2e18;
    return value > -kLimit && value < kLimit ? static_cast<int64_t>(value) : 0;
}

bool named(const tinyxml2::XMLElement* element, const char* name) { return std::strcmp(element->Name(), name) == 0; }

// GetText gives null for an element without text, which reads here as an empty string.
std::string textOf(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    return text ? text : "";
}

// Fills out from one value element; false for an element that is not a property-list value.
bool readValue(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error);

// Children come in pairs, a key and then its value, and each turn of the loop takes one pair. On
// failure out may hold the pairs read so far.
bool readDictionary(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error) {
    out = PlistValue::dictionary();
    for (const auto* key = element->FirstChildElement(); key; key = key->NextSiblingElement()) {
        if (!named(key, "key")) {
            error = std::string("<") + key->Name() + "> where a <key> belongs";
            return false;
        }
        const auto* valueElement = key->NextSiblingElement();
        if (!valueElement) {
            error = "key \"" + textOf(key) + "\" without a value";
            return false;
        }
        PlistValue value = PlistValue::string("");
        if (!readValue(valueElement, value, error)) return false;
        // A repeated key is stored twice, and get returns the earlier one.
        out.set(textOf(key), std::move(value));
        // Steps onto the value so that the loop's own step reaches the next key; without this the
        // value would be checked as a key and rejected.
        key = valueElement;
    }
    return true;
}

bool readArray(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error) {
    out = PlistValue::array();
    for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        PlistValue value = PlistValue::string("");
        if (!readValue(child, value, error)) return false;
        out.add(std::move(value));
    }
    return true;
}

bool readValue(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error) {
    if (named(element, "dict")) return readDictionary(element, out, error);
    if (named(element, "array")) return readArray(element, out, error);
    if (named(element, "integer")) {
        // Reads leading digits and ignores the rest: "12abc" gives 12, text without a number gives
        // 0, and an overflowing number is held at the nearest limit.
        out = PlistValue::integer(std::strtoll(textOf(element).c_str(), nullptr, 10));
    } else if (named(element, "real")) {
        // strtod follows the C locale's decimal point, so under a locale that uses a comma "1.5"
        // reads as 1.
        out = PlistValue::real(std::strtod(textOf(element).c_str(), nullptr));
    } else if (named(element, "true") || named(element, "false")) {
        out = PlistValue::boolean(named(element, "true"));
    } else if (named(element, "string") || named(element, "date") || named(element, "data")) {
        // Dates and data keep their text as written; data is not decoded into bytes.
        out = PlistValue::string(textOf(element));
    } else {
        error = std::string("unknown element <") + element->Name() + ">";
        return false;
    }
    return true;
}

}  // namespace

PlistValue PlistValue::dictionary() { return PlistValue(Kind::Dictionary); }

PlistValue PlistValue::array() { return PlistValue(Kind::Array); }

PlistValue PlistValue::string(std::string text) {
    PlistValue value(Kind::String);
    value.text_ = std::move(text);
    return value;
}

PlistValue PlistValue::integer(int64_t number) {
    PlistValue value(Kind::Integer);
    value.integer_ = number;
    return value;
}

PlistValue PlistValue::real(double number) {
    PlistValue value(Kind::Real);
    value.real_ = number;
    return value;
}

PlistValue PlistValue::boolean(bool flag) {
    PlistValue value(Kind::Boolean);
    value.boolean_ = flag;
    return value;
}

std::optional<PlistValue> PlistValue::parse(const char* xml, size_t size, const std::string& name) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml, size) != tinyxml2::XML_SUCCESS) {
        log("property list %s: bad XML: %s", name.c_str(), document.ErrorStr());
        return std::nullopt;
    }
    const auto* root = document.RootElement();
    // Only the first element under the root is read; later siblings are ignored.
    const auto* top = root && named(root, "plist") ? root->FirstChildElement() : nullptr;
    if (!top) {
        log("property list %s: no <plist> value", name.c_str());
        return std::nullopt;
    }
    PlistValue value = PlistValue::string("");
    std::string error;
    if (!readValue(top, value, error)) {
        log("property list %s: %s", name.c_str(), error.c_str());
        return std::nullopt;
    }
    return value;
}

// Scans in insertion order. The pointer leads into this value's own storage, so it must not
// outlive it. Kinds other than a dictionary have no entries and give null.
const PlistValue* PlistValue::get(const std::string& key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

// Does nothing on a value that is not a dictionary, and appends without looking for an existing
// key.
void PlistValue::set(std::string key, PlistValue value) {
    if (kind_ == Kind::Dictionary) entries_.emplace_back(std::move(key), std::move(value));
}

void PlistValue::add(PlistValue value) {
    if (kind_ == Kind::Array) items_.push_back(std::move(value));
}

std::string PlistValue::asString() const {
    switch (kind_) {
        case Kind::String: return text_;
        case Kind::Integer: return std::to_string(integer_);
        case Kind::Real: {
            char text[32];
            // Writes the shortest text that reads back as the same double, whatever the locale;
            // 0.5 gives "0.5". That takes at most 24 characters, so the buffer suffices. No
            // terminator is written, hence the end pointer.
            auto end = std::to_chars(text, text + sizeof text, real_).ptr;
            return std::string(text, end);
        }
        case Kind::Boolean: return boolean_ ? "true" : "false";
        default: return "";
    }
}

int64_t PlistValue::asInteger() const {
    switch (kind_) {
        // Stops at the decimal point, so the text "3.7" gives 3.
        case Kind::String: return std::strtoll(text_.c_str(), nullptr, 10);
        case Kind::Integer: return integer_;
        case Kind::Real: return realToInteger(real_);
        case Kind::Boolean: return boolean_ ? 1 : 0;
        default: return 0;
    }
}

double PlistValue::asReal() const {
    switch (kind_) {
        case Kind::String: return std::strtod(text_.c_str(), nullptr);
        // Integers beyond 2 to the 53rd may be rounded, as a double cannot hold them all.
        case Kind::Integer: return static_cast<double>(integer_);
        case Kind::Real: return real_;
        case Kind::Boolean: return boolean_ ? 1 : 0;
        default: return 0;
    }
}

bool PlistValue::asBool() const {
    switch (kind_) {
        // Text goes through asInteger, so "1" and "-2" are true but "yes" and "0.5" are false,
        // although a real 0.5 is true.
        case Kind::String: return text_ == "true" || asInteger() != 0;
        case Kind::Integer: return integer_ != 0;
        case Kind::Real: return real_ != 0;
        case Kind::Boolean: return boolean_;
        default: return false;
    }
}

}  // namespace engine
