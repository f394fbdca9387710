#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class HttpRequest;

// The reply to one request, handed to its callback on the main thread.
class HttpResponse : public Object {
public:
    // The code reported when no HTTP status arrived (refused, unreachable, timed out).
    static constexpr int kNoStatus = -999;

    // Retains the request.
    HttpResponse(HttpRequest* request, int code, std::vector<char> body, std::string errorText);
    ~HttpResponse() override;

    HttpRequest* getRequest() const { return request_; }
    // A 2xx status and a complete transfer.
    bool ok() const;
    int getResponseCode() const { return code_; }
    const std::vector<char>& getResponseData() const { return body_; }
    const std::string& getErrorText() const { return errorText_; }

private:
    HttpRequest* request_;
    int code_;
    std::vector<char> body_;
    std::string errorText_;
};

}  // namespace engine
