#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Tests read what was logged; the cap keeps long runs (the host) from growing without end.
constexpr size_t kMaxCapturedLines = 100000;

struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> assertions;
    bool echo = false;
};

LogState& state() {
    static LogState s;
    return s;
}

void append(std::vector<std::string>& to, const std::string& line) {
    if (to.size() >= kMaxCapturedLines) to.erase(to.begin(), to.begin() + kMaxCapturedLines / 2);
    to.push_back(line);
}

void record(std::string line, bool isAssertion) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    append(s.lines, line);
    if (isAssertion) append(s.assertions, line);
    if (s.echo) {
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    }
}

}  // namespace

std::string formatv(const char* format, va_list args) {
    va_list sizing;
    va_copy(sizing, args);
    int needed = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string text(needed > 0 ? static_cast<size_t>(needed) : 0, '\0');
    va_list writing;
    va_copy(writing, args);
    if (needed > 0) std::vsnprintf(text.data(), text.size() + 1, format, writing);
    va_end(writing);
    return text;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatv(format, args);
    va_end(args);
    record(std::move(line), false);
}

void assertion(bool condition, const char* message, const char* file, const char* function, int line) {
    if (condition) return;
    record(std::string("[assert] ") + file + ":" + std::to_string(line) + " " + function + ": " + (message ? message : ""),
           true);
}

void setLogEcho(bool toStdout) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().echo = toStdout;
}

namespace logcapture {

std::vector<std::string> lines() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().lines;
}

std::vector<std::string> assertionLines() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().assertions;
}

void clear() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().lines.clear();
    state().assertions.clear();
}

}  // namespace logcapture
}  // namespace engine
