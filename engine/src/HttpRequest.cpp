#include "engine/HttpRequest.h"

namespace engine {

namespace {

// Retains next before releasing held, so setting the same object again is safe.
void replaceHeld(Object*& held, Object* next) {
    if (next) next->retain();
    if (held) held->release();
    held = next;
}

}  // namespace

HttpRequest* HttpRequest::create() { return autoreleased(new HttpRequest()); }

HttpRequest::~HttpRequest() { releaseHeldObjects(); }

void HttpRequest::setUserData(Object* data) { replaceHeld(userData_, data); }

void HttpRequest::setResponseCallback(Object* target, HttpResponseHandler handler) {
    replaceHeld(target_, target);
    handler_ = handler;
}

void HttpRequest::releaseHeldObjects() {
    replaceHeld(userData_, nullptr);
    replaceHeld(target_, nullptr);
    handler_ = nullptr;
}

}  // namespace engine
