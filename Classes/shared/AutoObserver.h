#pragma once

#include "shared/Observer.h"

namespace shared {

// Member of every object that binds callbacks: its death makes those callbacks do nothing.
class AutoObserver {
public:
    AutoObserver();
    ~AutoObserver();
    AutoObserver(const AutoObserver&) = delete;
    AutoObserver& operator=(const AutoObserver&) = delete;

    Observer* observer() const { return observer_; }

private:
    Observer* observer_;
};

}  // namespace shared
