#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class EditBoxInputMode { Any, EmailAddress, Numeric, Decimal, SingleLine };

// What a keyboard of a given mode lets through, and the length limit in code points.
class EditBoxFilter {
public:
    static std::string keepTypable(const std::string& text, EditBoxInputMode mode);
    // Keeps at most maxCodePoints code points; 0 means no limit.
    static std::string cutToLength(const std::string& text, size_t maxCodePoints);
    // One '*' per code point.
    static std::string masked(const std::string& text);
};

}  // namespace engine
