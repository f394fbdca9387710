#include "entities/XmlRead.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/Log.h"

namespace entities::xml {

namespace {

// The scanning rules are those of the C library's sscanf formats the XML library uses ("%d",
// "%u", "%x", "%f"), so that every table reads exactly as before.

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

const char* skipBlanks(const char* p) {
    while (isBlank(*p)) {
        ++p;
    }
    return p;
}

bool hasHexPrefix(const char* p) { return p[0] == '0' && (p[1] == 'x' || p[1] == 'X'); }

// The run of digits at p; false when there is none. Overflow is reported, not wrapped.
bool readDigits(const char* p, int base, uint64_t& magnitude, bool& overflow) {
    const char* end = p;
    while (base == 16 ? std::isxdigit(static_cast<unsigned char>(*end)) != 0 : *end >= '0' && *end <= '9') {
        ++end;
    }
    overflow = std::from_chars(p, end, magnitude, base).ec == std::errc::result_out_of_range;
    return end != p;
}

// "%x" after the "0x": strtoul's value (the largest one on overflow) cut to 32 bits; no digit reads 0.
uint32_t readHex(const char* digits) {
    uint64_t magnitude = 0;
    bool overflow = false;
    if (!readDigits(digits, 16, magnitude, overflow)) {
        return 0;
    }
    return static_cast<uint32_t>(overflow ? std::numeric_limits<uint64_t>::max() : magnitude);
}

// A decimal number with an optional sign, as strtol or strtoul take it, before the cut to 32 bits.
struct Decimal {
    bool negative = false;
    bool overflow = false;
    uint64_t magnitude = 0;
};

bool readDecimal(const char* p, Decimal& number) {
    number.negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    return readDigits(p, 10, number.magnitude, number.overflow);
}

bool scanSigned(const char* text, int32_t& value) {
    const char* p = skipBlanks(text);
    if (hasHexPrefix(p)) {
        value = static_cast<int32_t>(readHex(p + 2));
        return true;
    }
    Decimal number;
    if (!readDecimal(p, number)) {
        return false;
    }
    // strtol clamps to the range of long; sscanf then keeps the low 32 bits.
    int64_t clamped = 0;
    if (number.overflow || number.magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        clamped = number.negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    } else {
        clamped = static_cast<int64_t>(number.magnitude);
        clamped = number.negative ? -clamped : clamped;
    }
    value = static_cast<int32_t>(clamped);
    return true;
}

bool scanUnsigned64(const char* text, uint64_t& value) {
    const char* p = skipBlanks(text);
    if (hasHexPrefix(p)) {
        value = readHex(p + 2);
        return true;
    }
    Decimal number;
    if (!readDecimal(p, number)) {
        return false;
    }
    // strtoul takes a minus sign as negation modulo 2^64 and gives its largest value on overflow.
    value = number.magnitude;
    if (number.overflow) {
        value = std::numeric_limits<uint64_t>::max();
    } else if (number.negative) {
        value = 0 - value;
    }
    return true;
}

bool scanUnsigned(const char* text, uint32_t& value) {
    uint64_t wide = 0;
    if (!scanUnsigned64(text, wide)) return false;
    value = static_cast<uint32_t>(wide);
    return true;
}

bool startsWithNoCase(const char* text, const char* word) {
    for (; *word != '\0'; ++text, ++word) {
        if ((*text | 0x20) != *word) {
            return false;
        }
    }
    return true;
}

// The unsigned part of a float; invalid_argument where sscanf would refuse the text.
std::from_chars_result readFloat(const char* p, const char* end, float& magnitude) {
    constexpr std::from_chars_result kRefused{nullptr, std::errc::invalid_argument};
    if (hasHexPrefix(p)) {
        const char* digits = p + 2;
        if (std::isxdigit(static_cast<unsigned char>(*digits)) == 0 && *digits != '.') {
            return kRefused;
        }
        const std::from_chars_result result = std::from_chars(digits, end, magnitude, std::chars_format::hex);
        // sscanf reads "0x." with no digit after the point as 0.
        return result.ec == std::errc::invalid_argument ? std::from_chars_result{digits, std::errc()} : result;
    }
    if (*p == '-') {
        return kRefused;  // a second sign, which the library's parser would take
    }
    const std::from_chars_result result = std::from_chars(p, end, magnitude);
    // sscanf takes "inf" or "infinity", and refuses a word that starts like the longer one.
    if (result.ptr == p + 3 && startsWithNoCase(p, "inf") && (*result.ptr | 0x20) == 'i') {
        return kRefused;
    }
    return result;
}

bool scanFloat(const char* text, float& value) {
    const char* p = skipBlanks(text);
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    float magnitude = 0.0f;
    const std::errc error = readFloat(p, p + std::strlen(p), magnitude).ec;
    if (error == std::errc::invalid_argument) {
        return false;
    }
    if (error == std::errc::result_out_of_range) {
        // Past the range of float: the C library's conversion gives infinity or zero with the sign.
        value = std::strtof(text, nullptr);
        return true;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

bool scanFlag(const char* text, bool& value) {
    int32_t number = 0;
    if (scanSigned(text, number)) {
        value = number != 0;
        return true;
    }
    for (const char* word : {"true", "True", "TRUE", "false", "False", "FALSE"}) {
        if (std::strcmp(text, word) == 0) {
            value = (word[0] | 0x20) == 't';
            return true;
        }
    }
    return false;
}

bool sameName(const char* candidate, const char* name) {
    return candidate[0] == name[0] && std::strcmp(candidate, name) == 0;
}

// The attributes of the row in scope, listed on its first read.
struct ScopedRow {
    const tinyxml2::XMLElement* row = nullptr;
    bool listed = false;
    std::vector<const char*> names;
    std::vector<const tinyxml2::XMLAttribute*> attributes;
    size_t next = 0;  // where the next search starts: after the last attribute found

    void list() {
        names.clear();
        attributes.clear();
        for (const tinyxml2::XMLAttribute* a = row->FirstAttribute(); a != nullptr; a = a->Next()) {
            names.push_back(a->Name());
            attributes.push_back(a);
        }
        next = 0;
        listed = true;
    }

    // The library refuses a document with a name twice in one element, so the one match found
    // from anywhere is the match its lookup finds from the first attribute.
    const char* find(const char* name) {
        if (!listed) list();
        const size_t count = names.size();
        for (size_t step = 0, at = next; step < count; ++step, at = at + 1 == count ? 0 : at + 1) {
            if (sameName(names[at], name)) {
                next = at + 1 == count ? 0 : at + 1;
                return attributes[at]->Value();
            }
        }
        return nullptr;
    }
};

thread_local ScopedRow gScopedRow;

// The attribute's value or null, as the library's lookup finds it.
const char* attribute(const tinyxml2::XMLElement& e, const char* name) {
    if (&e == gScopedRow.row) {
        return gScopedRow.find(name);
    }
    for (const tinyxml2::XMLAttribute* a = e.FirstAttribute(); a != nullptr; a = a->Next()) {
        if (sameName(a->Name(), name)) {
            return a->Value();
        }
    }
    return nullptr;
}

// The attribute read as a number; 0 (false) when it is missing or no number.
template <typename T, typename Scan>
T number(const tinyxml2::XMLElement& e, const char* name, Scan scan) {
    const char* value = attribute(e, name);
    T result{};
    return value != nullptr && scan(value, result) ? result : T{};
}

}  // namespace

RowScope::RowScope(const tinyxml2::XMLElement& row) : outer(gScopedRow.row) {
    gScopedRow.row = &row;
    gScopedRow.listed = false;
}

RowScope::~RowScope() {
    gScopedRow.row = outer;
    gScopedRow.listed = false;
}

int32_t i32(const tinyxml2::XMLElement& e, const char* name) { return number<int32_t>(e, name, scanSigned); }

uint32_t u32(const tinyxml2::XMLElement& e, const char* name) { return number<uint32_t>(e, name, scanUnsigned); }

uint64_t u64(const tinyxml2::XMLElement& e, const char* name) { return number<uint64_t>(e, name, scanUnsigned64); }

bool flag(const tinyxml2::XMLElement& e, const char* name) { return number<bool>(e, name, scanFlag); }

float f32(const tinyxml2::XMLElement& e, const char* name) { return number<float>(e, name, scanFloat); }

std::string text(const tinyxml2::XMLElement& e, const char* name) {
    const char* value = attribute(e, name);
    if (value == nullptr) {
        engine::log("missing attribute %s in <%s> at line %d", name, e.Name(), e.GetLineNum());
        return {};
    }
    return value;
}

std::string optionalText(const tinyxml2::XMLElement& e, const char* name) {
    const char* value = attribute(e, name);
    return value == nullptr ? std::string() : std::string(value);
}

// Only a text that is the element's first child counts, as in the library's own text getter.
bool unsignedText(const tinyxml2::XMLElement& e, uint32_t& value) {
    const tinyxml2::XMLNode* child = e.FirstChild();
    return child != nullptr && child->ToText() != nullptr && scanUnsigned(child->Value(), value);
}

std::vector<int32_t> intList(const std::string& text) {
    std::vector<int32_t> values;
    const char* cursor = text.c_str();
    while (*cursor != '\0') {
        char* end = nullptr;
        const long value = std::strtol(cursor, &end, 10);
        if (end == cursor) {
            ++cursor;  // not a number here: skip one character (a separator or junk)
            continue;
        }
        values.push_back(static_cast<int32_t>(value));
        cursor = end;
    }
    return values;
}

}  // namespace entities::xml
