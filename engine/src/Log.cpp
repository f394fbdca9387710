/*
 * Formats printf-style messages and passes them to an in-memory capture and an optional echo
 * stream. Ordinary lines, progress lines and failed assertions all end in record, which strips the
 * trailing line ends, stores the text while capturing is on, then echoes it. One mutex guards the
 * whole state, and the logcapture readers return copies made under it, so callers never hold a
 * reference into the shared vectors.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

std::atomic<bool> detail::debugLines{false};

namespace {

// Tests read what was logged; the cap keeps long runs (the host) from growing without end.
constexpr size_t kMaxCapturedLines = 100000;

struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> assertions;
    bool capturing = true;
    FILE* echo = nullptr;
    bool terminal = false;
    // A progress line is on the terminal without its line end.
    bool progressOpen = false;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& state() {
    static LogState s;
    return s;
}

void append(std::vector<std::string>& to, const std::string& line) {
    // Dropping 50000 lines at once makes the costly shift of the vector's front rare; erasing one
    // line per append would pay it each time.
    if (to.size() >= kMaxCapturedLines) to.erase(to.begin(), to.begin() + kMaxCapturedLines / 2);
    to.push_back(line);
}

void echo(LogState& s, const std::string& line, bool progress) {
    if (!s.echo) return;
    if (progress && s.terminal) {
        // Back to the line's start, the text, then clear what a longer line before left.
        std::fprintf(s.echo, "\r%s\033[K", line.c_str());
        s.progressOpen = true;
    } else {
        // An open progress line still lacks its line end, so one goes out first, or this text
        // would run on from it. Progress on a stream that is no terminal also lands here, as
        // ordinary lines.
        std::fprintf(s.echo, "%s%s\n", s.progressOpen ? "\n" : "", line.c_str());
        s.progressOpen = false;
    }
    std::fflush(s.echo);
}

enum class Kind { Line, Progress, Assertion };

void record(std::string line, Kind kind) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    LogState& s = state();
    // Held through the echo too, so lines from several threads do not mix. The mutex is not
    // recursive: append and echo must not log.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.capturing) {
        append(s.lines, line);
        if (kind == Kind::Assertion) append(s.assertions, line);
    }
    echo(s, line, kind == Kind::Progress);
}

}  // namespace

std::string formatv(const char* format, va_list args) {
    va_list sizing;
    // vsnprintf uses up the list it reads, so the sizing and the writing pass each get their own
    // copy.
    va_copy(sizing, args);
    int needed = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    // The count excludes the terminating null; a negative count, a format error, gives an empty
    // string.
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
    record(formatv(format, args), Kind::Line);
    va_end(args);
}

void setDebugLog(bool on) { detail::debugLines.store(on, std::memory_order_relaxed); }

void logProgress(const char* format, ...) {
    va_list args;
    va_start(args, format);
    record(formatv(format, args), Kind::Progress);
    va_end(args);
}

void assertion(bool condition, const char* message, const char* file, const char* function, int line) {
    if (condition) return;
    record(std::string("[assert] ") + file + ":" + std::to_string(line) + " " + function + ": " + (message ? message : ""),
           Kind::Assertion);
}

void setLogEcho(bool toStdout) { setLogEcho(toStdout ? stdout : nullptr, toStdout && isatty(fileno(stdout))); }

void setLogEcho(FILE* stream, bool terminal) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().echo = stream;
    state().terminal = terminal;
    state().progressOpen = false;
}

namespace logcapture {

void setEnabled(bool on) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().capturing = on;
}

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
