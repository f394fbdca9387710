#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MissLog.h"
#include "testing/EngineFixture.h"

using engine::MissLog;

namespace {

// A fresh engine, so that the miss log starts empty and is left empty.
class MissLogTest : public ::testing::Test {
protected:
    engine::testing::EngineFixture engine;
};

std::vector<std::string> names(const std::vector<MissLog::Miss>& misses) {
    std::vector<std::string> result;
    for (const auto& miss : misses) result.push_back(miss.kind + " " + miss.name);
    return result;
}

TEST_F(MissLogTest, DistinctListsEachKindAndNameOnceInFirstMissedOrder) {
    // The same name under two kinds is two misses; repeats of one pair are one.
    MissLog::record("frame", "ui/b.png");
    MissLog::record("image", "ui/a.png");
    MissLog::record("frame", "ui/b.png");
    MissLog::record("frame", "ui/a.png");
    MissLog::record("image", "ui/a.png");
    EXPECT_EQ(MissLog::misses().size(), 5u);
    EXPECT_EQ(names(MissLog::distinct()), (std::vector<std::string>{"frame ui/b.png", "image ui/a.png", "frame ui/a.png"}));
}

TEST_F(MissLogTest, DistinctIsEmptyWhenNothingWasMissed) { EXPECT_TRUE(MissLog::distinct().empty()); }

}  // namespace
