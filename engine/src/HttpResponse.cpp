/*
 * Holds a finished reply and retains its request; success needs both a 2xx status and no error
 * text, so a 200 that broke off midway fails.
 */
#include "engine/HttpResponse.h"

#include "engine/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, int code, std::vector<char> body, std::string errorText)
    : request_(request), code_(code), body_(std::move(body)), errorText_(std::move(errorText)) {
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_) request_->release();
}

bool HttpResponse::ok() const { return code_ >= 200 && code_ < 300 && errorText_.empty(); }

}  // namespace engine
