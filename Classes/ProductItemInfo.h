#pragma once

#include <string>

// One purchasable product of the store.
struct ProductItemInfo {
    int kind = 0;
    // What the store shows for the product.
    std::string label;
    // The product code; its leading digits are the sort value.
    std::string code;
    int value = 0;
    std::string extra1;
    std::string extra2;
};

// The sort order of the product list: ascending value.
bool cmp(const ProductItemInfo& a, const ProductItemInfo& b);
