#pragma once

#include <cstdarg>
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

// Where log lines go besides the capture buffer; the host sets standard output.
void setLogEcho(bool toStdout);

namespace logcapture {
std::vector<std::string> lines();
std::vector<std::string> assertionLines();
void clear();
}  // namespace logcapture

}  // namespace engine

#define ENGINE_ASSERT(cond, msg) ::engine::assertion((cond), (msg), __FILE__, __func__, __LINE__)
