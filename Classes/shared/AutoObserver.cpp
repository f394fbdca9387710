#include "shared/AutoObserver.h"

namespace shared {

// A new observer starts with the one reference this holder owns.
AutoObserver::AutoObserver() : observer_(new Observer()) {}

AutoObserver::~AutoObserver() {
    observer_->alive = false;
    observer_->release();
}

}  // namespace shared
