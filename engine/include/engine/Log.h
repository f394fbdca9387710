#pragma once

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

// One line of log, printf-formatted; a trailing newline in the format is dropped.
// Callable from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A failed assertion logs "[assert] <file>:<line> <function>: <message>" and processing continues.
void assertion(bool condition, const char* message, const char* file, const char* function, int line);

// printf formatting into a string; the arguments are not consumed (the list is copied).
std::string formatv(const char* format, va_list args);

// The debug level, for lines of what happens too often to log always (every packet, say): a
// caller logs them only while it is on, which it is not by default. The check is inline, so a
// line that is off costs one load.
namespace detail {
extern std::atomic<bool> debugLines;
}
inline bool debugLogOn() { return detail::debugLines.load(std::memory_order_relaxed); }
void setDebugLog(bool on);

// A progress line, printf-formatted: on a terminal echo it replaces the progress line before it
// in place; everywhere else (and in the capture buffer) it is an ordinary line.
void logProgress(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where log lines go besides the capture buffer; the host sets standard output, which counts as a
// terminal when it is one.
void setLogEcho(bool toStdout);
// The same with a stream of one's own; null echoes nothing.
void setLogEcho(FILE* stream, bool terminal);

namespace logcapture {
// On by default (tests read the lines); a program that only echoes them turns it off and keeps none.
void setEnabled(bool on);
std::vector<std::string> lines();
std::vector<std::string> assertionLines();
void clear();
}  // namespace logcapture

}  // namespace engine

#define ENGINE_ASSERT(cond, msg) ::engine::assertion((cond), (msg), __FILE__, __func__, __LINE__)
