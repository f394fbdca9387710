#include "dal/Guild.h"

#include <string>
#include <vector>

#include "SentRequest.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "dal/Novice.h"

namespace {

struct FirstJoins {
    void onFirstJoin() { ++count; }
    int count = 0;
};

}  // namespace

class GuildTest : public support::ServiceFixture {};

TEST_F(GuildTest, TheFirstJoinGuideIsCompletedOnceInAGuild) {
    FirstJoins joins;
    dal::gGuild->guildFirstJoinEvent.attach(shared::bind(&FirstJoins::onFirstJoin, &joins));
    struct Case {
        const char* name;
        std::uint32_t guildId;
        int joins;
        std::vector<std::string> sent;
    } cases[] = {
        {"no guild", 0, 0, {}},
        {"joined", 12, 1, {sent(1203, "5100")}},
        {"already completed", 12, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dal::gGuild->guildInfo.guildId = c.guildId;
        dal::gGuild->checkIsFirstJoinGuild();
        EXPECT_EQ(joins.count, c.joins);
        EXPECT_EQ(deliver(""), c.sent);
    }
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_FIRST_JOIN));
}
