#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// The worker side of the HTTP client: one thread running every transfer on a libcurl multi handle.
// It sees only plain data (ids, URLs, bytes), never engine objects, which belong to the main thread.
class HttpTransfers {
public:
    struct Job {
        uint64_t id = 0;
        std::string url;
        long connectTimeoutMs = 0;
        long transferTimeoutMs = 0;
    };
    struct Result {
        uint64_t id = 0;
        int code = 0;  // the HTTP status, or the no-status code
        std::vector<char> body;
        std::string errorText;  // empty for a complete transfer
    };

    HttpTransfers();
    // Stops the worker; unfinished transfers are dropped.
    ~HttpTransfers();
    HttpTransfers(const HttpTransfers&) = delete;
    HttpTransfers& operator=(const HttpTransfers&) = delete;

    void start(Job job);
    // Queues a result that did not go through the network, after those completed so far.
    void complete(Result result);
    // Every result completed since the last call, in completion order.
    std::vector<Result> takeCompleted();

private:
    struct Transfer;
    void run();
    void addJobs(void* multi, std::vector<Transfer*>& active);
    void finishDone(void* multi, std::vector<Transfer*>& active);

    std::mutex lock_;
    std::vector<Job> jobs_;
    std::vector<Result> completed_;
    bool stopping_ = false;
    void* multi_ = nullptr;
    std::thread worker_;
};

}  // namespace engine
