/*
 * Marks the shared observer dead before dropping its own reference, so whoever still holds it can
 * see the account is gone.
 */
#include "dal/AccountInstanceImpl.h"

#include "dal/AccountInstance.h"

namespace dal {

AccountInstanceImpl::AccountInstanceImpl(AccountInstance& account)
    : account_(account), observer_(new shared::Observer()) {}

AccountInstanceImpl::~AccountInstanceImpl() {
    observer_->alive = false;
    observer_->release();
}

void AccountInstanceImpl::onLoginTimeout(float) { account_.onLoginTimeout(); }

}  // namespace dal
