/*
 * Filters, shortens and masks edit box text by code points rather than bytes. Filtering and
 * cutting decode the text first and encode the result, so a multi-byte character stays whole.
 */
#include "engine/EditBoxFilter.h"

#include "engine/Utf8.h"

namespace engine {

namespace {

bool isTypable(char32_t c, EditBoxInputMode mode) {
    const bool digit = c >= U'0' && c <= U'9';
    switch (mode) {
        case EditBoxInputMode::Numeric: return digit;
        case EditBoxInputMode::Decimal: return digit || c == U'.';
        case EditBoxInputMode::SingleLine: return c != U'\n' && c != U'\r';
        case EditBoxInputMode::Any:
        case EditBoxInputMode::EmailAddress: return true;
    }
    return true;
}

}  // namespace

std::string EditBoxFilter::keepTypable(const std::string& text, EditBoxInputMode mode) {
    std::u32string kept;
    for (char32_t c : utf8::decode(text)) {
        if (isTypable(c, mode)) kept.push_back(c);
    }
    return utf8::encode(kept);
}

std::string EditBoxFilter::cutToLength(const std::string& text, size_t maxCodePoints) {
    std::u32string points = utf8::decode(text);
    // A limit of zero means no limit. Text that already fits is returned as given, without being
    // encoded again.
    if (maxCodePoints == 0 || points.size() <= maxCodePoints) return text;
    points.resize(maxCodePoints);
    return utf8::encode(points);
}

std::string EditBoxFilter::masked(const std::string& text) {
    // A character of two or more bytes still gives one asterisk.
    return std::string(utf8::countCodePoints(text), '*');
}

}  // namespace engine
