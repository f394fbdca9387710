#pragma once

#include <optional>
#include <string>

#include "PaymentInterface.h"

// The store of the app's Java side.
class SDKGAB final : public PaymentInterface {
public:
    // At most this many products are kept from one list.
    static constexpr size_t kMaxProducts = 6;

    bool init() override;
    void updateProductList() override {}
    bool doPayment(int a, unsigned int b, const char* first, const char* second, int c) override;

    // Reads the Java side's list "label:code|label:code|..."; a list with a usable entry replaces
    // the products and raises the event.
    void OnupdateProductsList(const char* text);

    // One entry of the list, or nothing when it is not usable.
    static std::optional<ProductItemInfo> readProduct(const std::string& entry);
};
