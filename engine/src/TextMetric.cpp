/*
 * Works out text sizes from a fixed rule instead of real fonts. An ASCII code point is half the
 * font size wide, others are a full font size, and a line is one font size high. Measuring first
 * looks for a size set by hand; failing that it splits the text at newlines, wraps the paragraphs
 * and takes the widest line. Wrapping and measuring share the same advance, so they agree on what
 * fits.
 */
#include "engine/TextMetric.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/Utf8.h"

namespace engine {

namespace {

// The map compares all three fields exactly. The wildcards work because findOverride looks them up
// as separate keys.
struct OverrideKey {
    std::string text;
    std::string fontName;  // empty: any font
    float fontSize;        // 0: any size
    bool operator<(const OverrideKey& o) const {
        return std::tie(text, fontName, fontSize) < std::tie(o.text, o.fontName, o.fontSize);
    }
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
std::map<OverrideKey, Size>& overrides() {
    static std::map<OverrideKey, Size> table;
    return table;
}

const Size* findOverride(const std::string& text, const std::string& fontName, float fontSize) {
    // Goes from the most to the least specific key, so an entry for the font at any size wins over
    // one for the size in any font. The pointer returned refers into the table and is invalid
    // after clearSizeOverrides.
    const OverrideKey candidates[] = {
        {text, fontName, fontSize}, {text, fontName, 0}, {text, "", fontSize}, {text, "", 0}};
    for (const auto& key : candidates) {
        auto it = overrides().find(key);
        if (it != overrides().end()) return &it->second;
    }
    return nullptr;
}

bool isAscii(char32_t cp) { return cp < 0x80; }

// Greedy filling of one paragraph (no '\n' inside) into lines no wider than width.
class ParagraphWrapper {
public:
    ParagraphWrapper(float fontSize, float width) : fontSize_(fontSize), width_(width) {}

    // The last line is written even when empty, so an empty paragraph still takes up one line. The
    // state is not reset afterwards, hence a new wrapper for each paragraph.
    void wrap(const std::u32string& text, std::vector<std::string>& out) {
        for (char32_t cp : text) add(cp, out);
        out.push_back(utf8::encode(line_));
    }

private:
    void add(char32_t cp, std::vector<std::string>& out) {
        float adv = TextMetric::advance(cp, fontSize_);
        // Repeats because the text carried over may still be too wide together with the new code
        // point. An empty line takes the code point whatever its width, which ends the loop. At
        // font size 10 and width 20, "ab cd" reaches 25 at the "d", breaks at the space and gives
        // "ab" and "cd".
        while (!line_.empty()) {
            // A line may break next to a non-ASCII code point without a space; two ASCII
            // neighbours stay together.
            if (!isAscii(cp) || !isAscii(line_.back())) markBreak(line_.size(), false);
            if (lineWidth_ + adv <= width_) break;
            if (cp == U' ') {
                // The space that overflows is itself the break; it is dropped.
                endLine(line_.size(), 0, out);
                return;
            }
            // A run with no opportunity breaks after the last code point that fits.
            if (breakAt_ == std::u32string::npos || breakAt_ == 0) markBreak(line_.size(), false);
            endLine(breakAt_, spaceBreak_ ? 1 : 0, out);
        }
        // Marked before the space is added, so the index is that of the space itself.
        if (cp == U' ') markBreak(line_.size(), true);
        line_.push_back(cp);
        lineWidth_ += adv;
    }

    void markBreak(size_t at, bool atSpace) {
        breakAt_ = at;
        spaceBreak_ = atSpace;
    }

    // Ends the line at `at`, skipping `skip` code points there; a space just before the break
    // is dropped as well, so no line ends in the space it was broken at.
    void endLine(size_t at, size_t skip, std::vector<std::string>& out) {
        std::u32string rest = line_.substr(at + skip);
        line_.resize(at);
        if (skip == 0 && !line_.empty() && line_.back() == U' ') line_.pop_back();
        out.push_back(utf8::encode(line_));
        line_ = rest;
        // Summed afresh because dropped spaces are in neither part. The break mark is cleared
        // below as its index belonged to the old line; it was the latest opportunity, so the rest
        // holds none.
        lineWidth_ = widthOf(line_);
        breakAt_ = std::u32string::npos;
        spaceBreak_ = false;
    }

    float widthOf(const std::u32string& s) const {
        float w = 0;
        for (char32_t cp : s) w += TextMetric::advance(cp, fontSize_);
        return w;
    }

    float fontSize_;
    float width_;
    std::u32string line_;
    float lineWidth_ = 0;
    // Index in line_ where the line may end; spaceBreak_: a space there is dropped with it.
    size_t breakAt_ = std::u32string::npos;
    bool spaceBreak_ = false;
};

}  // namespace

float TextMetric::advance(char32_t codePoint, float fontSize) {
    return isAscii(codePoint) ? 0.5f * fontSize : fontSize;
}

// A byte that does not decode counts as one full-width replacement character.
float TextMetric::lineWidth(const std::string& line, float fontSize) {
    float width = 0;
    for (char32_t cp : utf8::decode(line)) width += advance(cp, fontSize);
    return width;
}

// Empty text gives no lines, but a trailing newline gives an empty last one: "a\n" becomes "a" and
// "". A width of zero or less turns wrapping off.
std::vector<std::string> TextMetric::layoutLines(const std::string& text, float fontSize,
                                                 float wrapWidth) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
        if (wrapWidth > 0) {
            ParagraphWrapper(fontSize, wrapWidth).wrap(utf8::decode(paragraph), lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// A positive dimension replaces the measured one, even when the size was set by hand. Without
// dimensions, "abc" at size 15 is 22.5 wide and measures 23 by 15.
Size TextMetric::measure(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions) {
    Size measured;
    if (const Size* fixed = findOverride(text, fontName, fontSize)) {
        measured = *fixed;
    } else {
        auto lines = layoutLines(text, fontSize, dimensions.width);
        float widest = 0;
        for (const auto& line : lines) widest = std::max(widest, lineWidth(line, fontSize));
        measured = Size(std::ceil(widest), static_cast<float>(lines.size()) * fontSize);
    }
    if (dimensions.width > 0) measured.width = dimensions.width;
    if (dimensions.height > 0) measured.height = dimensions.height;
    return measured;
}

void TextMetric::setSizeOverride(const std::string& text, float width, float height,
                                 const std::string& fontName, float fontSize) {
    overrides()[OverrideKey{text, fontName, fontSize}] = Size(width, height);
}

void TextMetric::clearSizeOverrides() { overrides().clear(); }

}  // namespace engine
