/*
 * Runs HTTP transfers on one worker thread and collects their results. start queues a job under
 * lock_ and wakes the worker, which turns jobs into libcurl handles, drives them and moves each
 * finished result to completed_, where takeCompleted picks it up. Only the job and result queues
 * and the stop flag are shared under the lock; the list of active transfers is local to the
 * worker.
 */
#include "HttpTransfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "engine/HttpResponse.h"

namespace engine {

namespace {

constexpr int kPollMs = 1000;

void initialiseCurlOnce() {
    static std::once_flag once;
    // Global initialisation has to happen before other libcurl use, and the flag keeps further
    // instances from repeating it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::vector<char>*>(body)->insert(static_cast<std::vector<char>*>(body)->end(), data,
                                                  data + size * count);
    // Any count other than the one offered would make libcurl abort the transfer.
    return size * count;
}

}  // namespace

// Lives on the heap because libcurl keeps the addresses of its body and error buffer until the
// handle is cleaned up.
struct HttpTransfers::Transfer {
    Result result;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

HttpTransfers::HttpTransfers() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    // The thread starts last, since run uses multi_ at once.
    worker_ = std::thread([this] { run(); });
}

HttpTransfers::~HttpTransfers() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The multi handle may be freed only after the join, because the worker uses it until it
    // leaves run.
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpTransfers::start(Job job) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        jobs_.push_back(std::move(job));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpTransfers::complete(Result result) {
    std::lock_guard<std::mutex> guard(lock_);
    completed_.push_back(std::move(result));
}

std::vector<HttpTransfers::Result> HttpTransfers::takeCompleted() {
    std::lock_guard<std::mutex> guard(lock_);
    return std::exchange(completed_, {});
}

void HttpTransfers::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<Transfer*> active;
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (stopping_) break;
        }
        addJobs(multi, active);
        int running = 0;
        curl_multi_perform(multi, &running);
        finishDone(multi, active);
        // Sleeps until there is network activity, a wake-up or kPollMs has passed. A wake-up sent
        // before the poll begins makes it return at once, so a job queued just now is not delayed.
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    for (Transfer* transfer : active) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        delete transfer;
    }
}

void HttpTransfers::addJobs(void* multi, std::vector<Transfer*>& active) {
    std::vector<Job> jobs;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Swapping keeps the lock short; the handles are set up without it.
        jobs.swap(jobs_);
    }
    for (Job& job : jobs) {
        auto transfer = std::make_unique<Transfer>();
        transfer->result.id = job.id;
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
        // Keeps libcurl from using signals for timeouts, which do not suit a multithreaded
        // program.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.transferTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->result.body);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        transfer->easy = easy;
        curl_multi_add_handle(static_cast<CURLM*>(multi), easy);
        active.push_back(transfer.release());
    }
}

void HttpTransfers::finishDone(void* multi, std::vector<Transfer*>& active) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        Result& result = transfer->result;
        result.code = status > 0 ? static_cast<int>(status) : HttpResponse::kNoStatus;
        if (message->data.result != CURLE_OK) {
            result.errorText = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(message->data.result);
        }
        // The message is invalid once its handle is removed, so its result code and the error text
        // are read before this.
        curl_multi_remove_handle(static_cast<CURLM*>(multi), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        complete(std::move(result));
        active.erase(std::find(active.begin(), active.end(), transfer));
        delete transfer;
    }
}

}  // namespace engine
