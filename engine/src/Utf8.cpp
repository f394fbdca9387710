/*
 * Converts between UTF-8 bytes and code points. Decoding does not fail on bad input: a byte that
 * starts no valid sequence becomes one replacement character, and reading resumes at the next
 * byte. Stepping through text uses the same validation, so its boundaries match the decoded code
 * points.
 */
#include "engine/Utf8.h"

namespace engine::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, or 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The length must be 1 to 4, as it indexes both tables; out is written only on success.
bool decodeAt(const std::string& text, size_t at, int length, char32_t& out) {
    if (at + length > text.size()) return false;
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // The mask strips the length bits from the lead byte, and continuation bytes add six bits
    // each: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = static_cast<unsigned char>(text[at]) & kLeadMask[length];
    for (int i = 1; i < length; ++i) {
        auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (byte & 0x3F);
    }
    // Rejects values written in more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and values beyond Unicode's range.
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out = cp;
    return true;
}

}  // namespace

std::u32string decode(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        int length = sequenceLength(static_cast<unsigned char>(text[at]));
        char32_t cp = 0;
        if (length > 0 && decodeAt(text, at, length, cp)) {
            out.push_back(cp);
            at += length;
        } else {
            out.push_back(kReplacement);
            // Skips one byte, not the announced length, so that a good character after a broken
            // lead survives: E2 41 gives a replacement and "A".
            ++at;
        }
    }
    return out;
}

// Needs at to be inside the text. Moves forward by at least one byte, so a loop over it ends.
size_t nextBoundary(const std::string& text, size_t at) {
    const int length = sequenceLength(static_cast<unsigned char>(text[at]));
    char32_t cp = 0;
    return length > 0 && decodeAt(text, at, length, cp) ? at + static_cast<size_t>(length) : at + 1;
}

// Does not validate its input, so a surrogate would be written as three bytes that decode rejects.
// U+00E9 becomes C3 A9.
std::string encode(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Bytes that do not decode count as one each.
size_t countCodePoints(const std::string& text) { return decode(text).size(); }

}  // namespace engine::utf8
