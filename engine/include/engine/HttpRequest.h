#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

class HttpClient;
class HttpResponse;

// Member function of a callback target that receives a delivered reply.
using HttpResponseHandler = void (Object::*)(HttpClient* client, HttpResponse* response);

// One GET request. Retains its user data and its callback target until it dies, so both outlive
// the delivery of its reply.
class HttpRequest : public Object {
public:
    enum class Type { Get };

    static constexpr float kDefaultConnectTimeout = 30;
    static constexpr float kDefaultTransferTimeout = 60;

    // Autoreleased, like every create.
    static HttpRequest* create();
    HttpRequest() = default;
    ~HttpRequest() override;

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    void setUserData(Object* data);
    Object* getUserData() const { return userData_; }

    void setResponseCallback(Object* target, HttpResponseHandler handler);
    template <class T>
    void setResponseCallback(T* target, void (T::*handler)(HttpClient*, HttpResponse*)) {
        setResponseCallback(static_cast<Object*>(target), static_cast<HttpResponseHandler>(handler));
    }
    Object* getCallbackTarget() const { return target_; }
    HttpResponseHandler getCallbackHandler() const { return handler_; }

    // In seconds of real time.
    void setConnectTimeout(float seconds) { connectTimeout_ = seconds; }
    float getConnectTimeout() const { return connectTimeout_; }
    void setTransferTimeout(float seconds) { transferTimeout_ = seconds; }
    float getTransferTimeout() const { return transferTimeout_; }

    // Releases the callback target and the user data; the client calls it after delivery.
    void releaseHeldObjects();

private:
    std::string url_;
    Type type_ = Type::Get;
    std::string tag_;
    Object* userData_ = nullptr;
    Object* target_ = nullptr;
    HttpResponseHandler handler_ = nullptr;
    float connectTimeout_ = kDefaultConnectTimeout;
    float transferTimeout_ = kDefaultTransferTimeout;
};

}  // namespace engine
