#include "ui/cdlist/FinishPrice.h"

#include <gtest/gtest.h>

namespace {

// The two prices of the same seconds differ: single precision against whole minutes.
TEST(FinishPriceTest, BothPricesForTheSameSeconds) {
    struct Case {
        std::int64_t seconds;
        unsigned single;
        unsigned buildQueue;
    } cases[] = {{1, 5, 5}, {30, 7, 5}, {59, 9, 5}, {60, 10, 10}, {90, 12, 10}, {3600, 305, 305}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ui::cdlist::finishPrice(c.seconds), c.single);
        EXPECT_EQ(ui::cdlist::buildQueuePrice(c.seconds), c.buildQueue);
    }
}

}  // namespace
