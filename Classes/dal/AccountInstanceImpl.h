#pragma once

#include "engine/Object.h"
#include "shared/Observer.h"

namespace dal {

class AccountInstance;

// Guards the account's connect and login callbacks and carries its login time-out timer.
class AccountInstanceImpl : public engine::Object {
public:
    explicit AccountInstanceImpl(AccountInstance& account);
    ~AccountInstanceImpl() override;

    shared::Observer* observer() const { return observer_; }
    void onLoginTimeout(float dt);

private:
    AccountInstance& account_;
    shared::Observer* observer_;
};

}  // namespace dal
