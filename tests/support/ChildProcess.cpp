/*
 * Runs a program with its standard input and output on two pipes and talks to it line by line. The
 * constructor forks and keeps one end of each pipe; reads gather in a buffer that the next read
 * continues from, and stop closes the pipes and reaps the child. DevServer builds on this to start
 * a Python script and learn its port.
 */
#include "support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace support {

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    // Built before fork: the child of a threaded process may not allocate before exec.
    std::vector<char*> args;
    // The pointers lead into argv's strings, which the caller keeps alive past execvp.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int in[2], out[2];
    // After a failed pipe the fields stay -1, so running() and writeLine() return false.
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // Once copied to 0 and 1 the originals go; a child holding in[1] would never see its own
        // input end.
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        execvp(args[0], args.data());
        // Reached only if exec failed; _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    close(in[0]);
    // With this write end left open, reads would not report end of file after the child exits.
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    pid_ = pid;
    // Holds for the whole process: writing to a dead child then fails in writeLine instead of
    // ending the test run.
    signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() { stop(); }

std::string ChildProcess::readLine(double timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        auto nl = buffered_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffered_.substr(0, nl);
            // One read may bring several lines: from "PORT 80\nOK\n" this returns "PORT 80" and
            // keeps "OK\n" for the next call.
            buffered_.erase(0, nl + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (fromChild_ < 0 || left.count() <= 0) return {};
        pollfd p{fromChild_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        char chunk[4096];
        ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n <= 0) return {};
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

std::string ChildProcess::waitForLine(const std::string& prefix, double timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        std::string line = readLine(left);
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
        // An empty result may be a blank line, a time-out or end of file; a hang-up with nothing
        // left to read means the end, so there is no point in waiting on.
        if (line.empty() && fromChild_ >= 0) {
            pollfd p{fromChild_, POLLIN, 0};
            if (poll(&p, 1, 0) > 0 && (p.revents & POLLHUP) && !(p.revents & POLLIN)) return {};
        }
    }
    return {};
}

bool ChildProcess::writeLine(const std::string& line) {
    if (toChild_ < 0) return false;
    std::string data = line + "\n";
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = write(toChild_, p, left);
        if (n <= 0) return false;
        // A pipe may take only part of the data; go on with the rest.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void ChildProcess::stop() {
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
    // Resetting the fields lets the destructor call stop again after a test did.
    toChild_ = fromChild_ = -1;
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
}

std::vector<std::string> DevServer::commandLine(const std::string& script, const std::vector<std::string>& args) {
    // -u turns off Python's output buffering, so the port line comes through the pipe at once.
    std::vector<std::string> argv{"python3", "-u", script};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

DevServer::DevServer(const std::string& script, const std::vector<std::string>& args)
    : process_(commandLine(script, args)) {
    std::string port = process_.waitForLine("PORT ", 20.0);
    port_ = port.empty() ? 0 : std::atoi(port.c_str());
}

}  // namespace support
