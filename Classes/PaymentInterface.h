#pragma once

#include <vector>

#include "ProductItemInfo.h"
#include "shared/Event.h"

// The native face of the app's store: initialisation, purchases and the list of products.
class PaymentInterface {
public:
    virtual bool init() = 0;
    virtual void updateProductList() = 0;
    virtual bool doPayment(int a, unsigned int b, const char* first, const char* second, int c) = 0;

    // Raised when a new product list was stored.
    shared::Event<void()> productListEvent;
    // Sorted by value, ascending.
    std::vector<ProductItemInfo> products;

protected:
    ~PaymentInterface() = default;
};

// The store bridge, created and initialised on first call; null when its init fails.
PaymentInterface* paymentInstance();
void destroyPaymentInstance();
