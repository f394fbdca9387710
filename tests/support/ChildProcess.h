#pragma once

#include <string>
#include <vector>

namespace support {

// A child process with pipes on its standard input and output, killed when this object dies.
// Used to run the devserver next to a test.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const { return pid_ > 0; }
    // One line of the child's standard output without its newline; empty on end of file or time-out.
    std::string readLine(double timeoutSeconds = 10.0);
    // Reads lines until one starts with prefix; returns the rest of that line, or empty.
    std::string waitForLine(const std::string& prefix, double timeoutSeconds = 10.0);
    bool writeLine(const std::string& line);
    void stop();

private:
    int pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffered_;
};

// Starts "python3 <devserver script> args..." and waits for its "PORT <n>" line.
class DevServer {
public:
    DevServer(const std::string& script, const std::vector<std::string>& args);
    int port() const { return port_; }
    ChildProcess& process() { return process_; }

private:
    static std::vector<std::string> commandLine(const std::string& script, const std::vector<std::string>& args);
    ChildProcess process_;
    int port_ = 0;
};

}  // namespace support
