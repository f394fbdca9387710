#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml2.h>

// Typed reads of table attributes: a missing or unparsable number reads as 0 (false for flags).
// Numbers are read as the XML library's typed getters read them (leading blanks, a sign, "0x"
// for hex integers, trailing text ignored, values past the type's range cut the way sscanf cuts
// them), without going through sscanf.
namespace entities::xml {

int32_t i32(const tinyxml2::XMLElement& e, const char* name);
uint32_t u32(const tinyxml2::XMLElement& e, const char* name);
uint64_t u64(const tinyxml2::XMLElement& e, const char* name);
inline uint16_t u16(const tinyxml2::XMLElement& e, const char* name) { return static_cast<uint16_t>(u32(e, name)); }
inline uint8_t u8(const tinyxml2::XMLElement& e, const char* name) { return static_cast<uint8_t>(u32(e, name)); }
// A number (not 0 is true) or one of true, True, TRUE, false, False, FALSE.
bool flag(const tinyxml2::XMLElement& e, const char* name);
float f32(const tinyxml2::XMLElement& e, const char* name);

// A required text attribute; when it is missing, one log line and an empty text.
std::string text(const tinyxml2::XMLElement& e, const char* name);

// An optional text attribute; empty when missing.
std::string optionalText(const tinyxml2::XMLElement& e, const char* name);

// The element's text as an unsigned number; false when it is no number.
bool unsignedText(const tinyxml2::XMLElement& e, uint32_t& value);

// Comma-separated integers.
std::vector<int32_t> intList(const std::string& text);

// While a scope is open, reads of its row look the names up in one list of the row's attributes,
// searched on from the last one found: readers take a row's fields mostly in the order the table
// writes them, where the library searches from the row's first attribute for every field. Scopes
// nest; closing one leaves the outer row read the plain way until it lists its attributes again.
class RowScope {
public:
    explicit RowScope(const tinyxml2::XMLElement& row);
    ~RowScope();
    RowScope(const RowScope&) = delete;
    RowScope& operator=(const RowScope&) = delete;

private:
    const tinyxml2::XMLElement* outer;
};

// Visits every child element named `name` (every child when name is null).
template <typename Visit>
void eachChild(const tinyxml2::XMLElement& parent, const char* name, Visit visit) {
    for (const tinyxml2::XMLElement* child = parent.FirstChildElement(name); child != nullptr;
         child = child->NextSiblingElement(name)) {
        const RowScope scope(*child);
        visit(*child);
    }
}

// Visits the first child named `first` and every element after it, whatever its name.
template <typename Visit>
void eachFrom(const tinyxml2::XMLElement& parent, const char* first, Visit visit) {
    for (const tinyxml2::XMLElement* child = parent.FirstChildElement(first); child != nullptr;
         child = child->NextSiblingElement()) {
        const RowScope scope(*child);
        visit(*child);
    }
}

}  // namespace entities::xml
