#include "shared/Retainer.h"

namespace shared {

Retainer::Retainer(engine::Object* object) : object_(object) {
    if (object_) object_->retain();
}

Retainer::Retainer(const Retainer& other) : Retainer(other.object_) {}

Retainer& Retainer::operator=(const Retainer& other) {
    // Retain first so that assigning a retainer of the same object never frees it.
    if (other.object_) other.object_->retain();
    if (object_) object_->release();
    object_ = other.object_;
    return *this;
}

Retainer::~Retainer() {
    if (object_) object_->release();
    object_ = nullptr;
}

}  // namespace shared
