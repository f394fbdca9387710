#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Byte-string helpers; UTF-8 passes through unchanged.
namespace shared {

// Removes spaces and tabs from both ends, in place.
std::string& trimStrSpace(std::string& text);

// Pieces between occurrences of the separator; empty pieces are skipped.
std::vector<std::string> stringSplit(const std::string& text, char separator);
// As above; with trim each piece is trimmed afterwards, so a piece of blanks gives an empty string.
std::vector<std::string> stringSplit(const std::string& text, char separator, bool trim);
// Cuts at every occurrence of a non-empty separator text; empty pieces are kept.
std::vector<std::string> stringSplit(const std::string& text, const std::string& separator);
// The non-empty pieces, each converted with atoi.
std::vector<int> stringSplitToInt(const std::string& text, char separator);
// The numbers joined by the separator; the vector must not be empty.
std::string arrayJoin(const std::vector<int>& numbers, char separator);

// "1,234,567". Main thread only: the text lives in a static buffer until the next call.
const char* to_en_format_string(unsigned int n);
// Short form: the localized "millions" above one million, "123K" above 100000.
std::string convertNum(unsigned int n);
bool isStringContainEmoji(const std::string& text);

char ToHex(unsigned char value);
unsigned char FromHex(char digit);
std::string UrlEncode(const std::string& text);
std::string UrlDecode(const std::string& text);
// ASCII letters in lower case; other bytes unchanged.
std::string toLowerAscii(std::string text);
// A name from a table that becomes part of a file path: not empty, at most maxLength bytes, no
// leading '/', no backslash, no NUL and no ".." segment.
bool isPlainRelativeName(const std::string& name, size_t maxLength);

// True when the file cannot be read, has another size, or another SHA-1 (40 lower-case hex digits).
bool isFileChange(const std::string& path, const std::string& expectedSha1, uint64_t expectedSize);

}  // namespace shared
