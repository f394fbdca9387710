/*
 * Hands store requests to Java and turns the product text that comes back into a short sorted
 * list. OnupdateProductsList splits the text, readProduct checks each entry, and listeners are
 * told once the new list is in place.
 */
#include "SDKGAB.h"

#include <algorithm>
#include <cstdlib>

#include "AppJavaClass.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "shared/StringUtils.h"

namespace {

constexpr size_t kListLimit = 1023;
constexpr size_t kMinEntry = 4;
constexpr size_t kMaxEntry = 98;
constexpr size_t kMaxLabel = 99;

}  // namespace

// Strictly less, as std::stable_sort requires; products of equal value keep their order from the
// text.
bool cmp(const ProductItemInfo& a, const ProductItemInfo& b) { return a.value < b.value; }

bool SDKGAB::init() {
    engine::JavaBridge::callStaticVoid(kAppJavaClass, "sdk_gab_init", "()V");
    return true;
}

bool SDKGAB::doPayment(int a, unsigned int b, const char* first, const char* second, int c) {
    return engine::JavaBridge::tryCallStaticVoid(kAppJavaClass, "sdk_gab_switchToChargeView",
                                                 "(IILjava/lang/String;Ljava/lang/String;I)V", a, static_cast<int>(b),
                                                 first, second, c);
}

// For example, "Gold:499" gives the label Gold, the code 499 and the value 499. A code without
// leading digits gets the value 0.
std::optional<ProductItemInfo> SDKGAB::readProduct(const std::string& entry) {
    if (entry.size() < kMinEntry || entry.size() > kMaxEntry) return std::nullopt;
    const size_t colon = entry.find(':');
    // Text must follow the first colon, while the label before it may be empty.
    if (colon == std::string::npos || colon + 1 >= entry.size()) return std::nullopt;
    ProductItemInfo product;
    product.label = entry.substr(0, std::min(colon, kMaxLabel));
    product.code = entry.substr(colon + 1);
    product.value = std::atoi(product.code.c_str());
    return product;
}

void SDKGAB::OnupdateProductsList(const char* text) {
    if (!text) return;
    std::string list(text);
    if (list.size() > kListLimit) list.resize(kListLimit);
    std::vector<ProductItemInfo> kept;
    for (const std::string& entry : shared::stringSplit(list, '|')) {
        if (auto product = readProduct(entry)) kept.push_back(*product);
        // Refused entries take no place: the first six usable ones are kept in text order, and
        // only then sorted.
        if (kept.size() == kMaxProducts) break;
    }
    if (kept.empty()) {
        engine::log("product list without a usable entry, kept the previous one");
        return;
    }
    std::stable_sort(kept.begin(), kept.end(), cmp);
    products = std::move(kept);
    productListEvent.trigger();
}

namespace {
SDKGAB* gPayment = nullptr;
}

PaymentInterface* paymentInstance() {
    if (gPayment) return gPayment;
    gPayment = new SDKGAB();
    // A failed init resets gPayment, so null is returned and the next call tries again.
    if (!gPayment->init()) destroyPaymentInstance();
    return gPayment;
}

void destroyPaymentInstance() {
    delete gPayment;
    gPayment = nullptr;
}
