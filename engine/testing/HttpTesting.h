#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/HttpClient.h"

namespace engine {
class HttpRequest;
}

namespace engine::testing {

// Every request the current client was given, in sending order.
std::vector<HttpClient::LogEntry> httpLog();

// Runs frames of the frame interval until no request is outstanding or maxSeconds of real time
// have passed; answers whether all replies were delivered.
bool waitForHttp(double maxSeconds);

// Scripted replies on the current client: a request that a matcher accepts is not sent, and its
// reply is delivered at the next frame as a real one would be. The first matching script wins.
using HttpMatcher = std::function<bool(const HttpRequest&)>;
void respondHttp(HttpMatcher matcher, int code, const std::string& body);
// Matches requests whose URL contains urlPart.
void respondHttp(const std::string& urlPart, int code, const std::string& body);
void clearHttpResponders();

}  // namespace engine::testing
