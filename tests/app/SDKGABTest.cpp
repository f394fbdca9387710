/*
 * Checks how a product list is read: entries are split at the bar, and label and code at the
 * colon. Usable entries are cut to six, sorted by value and put in place of the old ones, with one
 * event. If none is usable, the old products stay and no event fires.
 */
#include "SDKGAB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> valuesOf(const std::vector<ProductItemInfo>& products) {
    std::vector<int> values;
    for (const ProductItemInfo& p : products) values.push_back(p.value);
    return values;
}

TEST(SDKGABTest, ProductListsReplaceTheProducts) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<int> values;
        int events;
    };
    // The entry has a colon and a number, so only its length can rule it out.
    const std::string longEntry = std::string(110, 'x') + ":5";
    // With seven entries the cut comes before the sort: a:11 has the lowest value but stands last
    // in the list, so it is the one dropped.
    const std::vector<Case> cases = {
        {"six sorted", "a:499|b:999|c:1999|d:4999|e:9999|f:19999", {499, 999, 1999, 4999, 9999, 19999}, 1},
        {"six reversed", "f:19999|e:9999|d:4999|c:1999|b:999|a:499", {499, 999, 1999, 4999, 9999, 19999}, 1},
        {"seven keep the first six", "g:17|f:16|e:15|d:14|c:13|b:12|a:11", {12, 13, 14, 15, 16, 17}, 1},
        {"fewer than six are shown", "b:999|a:499", {499, 999}, 1},
        {"unusable entries skipped", "nocolon|ends:|" + longEntry + "|ok:12", {12}, 1},
        {"nothing usable keeps the old list", "nocolon|x:", {1}, 0},
    };
    for (const Case& c : cases) {
        SDKGAB store;
        store.products = {ProductItemInfo{0, "old", "1", 1, "", ""}};
        int events = 0;
        struct Counter {
            int* n;
            void onList() { ++*n; }
        } counter{&events};
        store.productListEvent.attach(shared::bind(&Counter::onList, &counter));
        store.OnupdateProductsList(c.list.c_str());
        EXPECT_EQ(valuesOf(store.products), c.values) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
    }
}

TEST(SDKGABTest, EntrySplitsLabelAndCode) {
    auto product = SDKGAB::readProduct("100 gems:1999abc");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->label, "100 gems");
    EXPECT_EQ(product->code, "1999abc");
    // The value is the number the code starts with, while the code keeps its tail.
    EXPECT_EQ(product->value, 1999);
}

}  // namespace
