/*
 * Trims, splits and joins text, formats numbers, codes URL text, and checks file names and file
 * contents. Splitting at a character is the base for the trimming and integer variants and for the
 * name check. The file check combines a size lookup with the SHA-1 helper.
 */
#include "shared/StringUtils.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "GameUtils.h"
#include "engine/Log.h"
#include "shared/Sha1.h"

namespace shared {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool isUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Reads the size without reading the contents; false when the file cannot be opened.
bool fileSize(const std::string& path, uint64_t& size) {
    // Opening with ate puts the position at the end, so tellg yields the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    size = static_cast<uint64_t>(in.tellg());
    return true;
}

}  // namespace

std::string& trimStrSpace(std::string& text) {
    // The end is cut first and bounds the second loop, so text made only of blanks ends with both
    // at 0 and becomes empty.
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    size_t begin = 0;
    while (begin < end && isBlank(text[begin])) ++begin;
    text = text.substr(begin, end - begin);
    return text;
}

std::vector<std::string> stringSplit(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    // For ",a,,b" the ranges are 0-0, 1-2, 3-3 and 4-5; the empty ones are skipped, and begin = 6
    // ends the loop.
    while (begin <= text.size()) {
        size_t end = text.find(separator, begin);
        if (end == std::string::npos) end = text.size();
        if (end > begin) pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::vector<std::string> stringSplit(const std::string& text, char separator, bool trim) {
    std::vector<std::string> pieces = stringSplit(text, separator);
    if (trim)
        for (std::string& piece : pieces) trimStrSpace(piece);
    return pieces;
}

std::vector<std::string> stringSplit(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at begin again and again without advancing, so it has to
    // be handled before the loop.
    if (separator.empty()) {
        engine::log("stringSplit: empty separator, text kept whole");
        pieces.push_back(text);
        return pieces;
    }
    // The added separator closes the last piece, so the loop needs no special case: "a--b" is
    // searched as "a--b--". Empty text gives one empty piece.
    const std::string padded = text + separator;
    size_t begin = 0;
    for (size_t end = padded.find(separator); end != std::string::npos; end = padded.find(separator, begin)) {
        pieces.push_back(padded.substr(begin, end - begin));
        begin = end + separator.size();
    }
    return pieces;
}

std::vector<int> stringSplitToInt(const std::string& text, char separator) {
    std::vector<int> numbers;
    // Skipped empty pieces shift the positions: "1,,3" gives two numbers. Text that does not start
    // with a number gives 0.
    for (const std::string& piece : stringSplit(text, separator)) numbers.push_back(std::atoi(piece.c_str()));
    return numbers;
}

std::string arrayJoin(const std::vector<int>& numbers, char separator) {
    std::string joined;
    for (int n : numbers) joined += std::to_string(n) + separator;
    // Removes the separator after the last number; calling pop_back on an empty string would be
    // undefined.
    if (!joined.empty()) joined.pop_back();
    return joined;
}

const char* to_en_format_string(unsigned int n) {
    static char buffer[32];
    if (n < 1000)
        std::snprintf(buffer, sizeof buffer, "%u", n);
    else if (n < 1000000)
        std::snprintf(buffer, sizeof buffer, "%u,%03u", n / 1000, n % 1000);
    else
        std::snprintf(buffer, sizeof buffer, "%u,%03u,%03u", n / 1000000, (n % 1000000) / 1000, n % 1000);
    return buffer;
}

// Both limits are exclusive and division drops the remainder: 100000 stays in full, 123999 gives
// "123K" and 1000000 gives "1000K".
std::string convertNum(unsigned int n) {
    if (n > 1000000) return GameUtils::formatLocalized("millions", "u", n / 1000000);
    if (n > 100000) return std::to_string(n / 1000) + "K";
    return std::to_string(n);
}

bool isStringContainEmoji(const std::string&) { return false; }

char ToHex(unsigned char value) { return "0123456789ABCDEF"[value & 0x0F]; }

// Returns 0 for a character that is no hex digit, so UrlDecode checks both digits before calling
// it.
unsigned char FromHex(char digit) {
    if (digit >= '0' && digit <= '9') return static_cast<unsigned char>(digit - '0');
    if (digit >= 'a' && digit <= 'f') return static_cast<unsigned char>(digit - 'a' + 10);
    if (digit >= 'A' && digit <= 'F') return static_cast<unsigned char>(digit - 'A' + 10);
    return 0;
}

// A space becomes '+' and other reserved bytes become "%XX": "a b/c" gives "a+b%2Fc". A literal
// '+' is escaped, which keeps it distinct from a space.
std::string UrlEncode(const std::string& text) {
    std::string encoded;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += ToHex(byte >> 4);
            encoded += ToHex(byte & 0x0F);
        }
    }
    return encoded;
}

std::string UrlDecode(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) {
            decoded += static_cast<char>(FromHex(text[i + 1]) << 4 | FromHex(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

std::string toLowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool isPlainRelativeName(const std::string& name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    // Only a whole segment counts: "a/../b" is refused, while "a..b" passes.
    for (const std::string& segment : stringSplit(name, '/'))
        if (segment == "..") return false;
    return true;
}

bool isFileChange(const std::string& path, const std::string& expectedSha1, uint64_t expectedSize) {
    uint64_t size = 0;
    // The size is compared first, so a file of the wrong size is reported as changed without being
    // hashed.
    if (!fileSize(path, size) || size != expectedSize) return true;
    std::string digest;
    if (!sha1HexOfFile(path, digest)) return true;
    return digest != expectedSha1;
}

}  // namespace shared
