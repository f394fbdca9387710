#pragma once

#include <string>

#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"

namespace dal {

// One tagged GET through the engine's client, answered on the main thread to target's handler.
class HttpGet {
public:
    template <class T>
    static void send(const std::string& url, const std::string& tag, T* target,
                     void (T::*handler)(engine::HttpClient*, engine::HttpResponse*)) {
        engine::HttpRequest* request = engine::HttpRequest::create();
        request->setUrl(url);
        request->setRequestType(engine::HttpRequest::Type::Get);
        request->setTag(tag);
        request->setResponseCallback(target, handler);
        engine::HttpClient::getInstance()->send(request);
    }
};

}  // namespace dal
