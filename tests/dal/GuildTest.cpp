#include "dal/Guild.h"

#include <string>
#include <vector>

#include "ServiceSession.h"
#include "dal/Novice.h"

namespace {

struct FirstJoins {
    void onFirstJoin() { ++count; }
    int count = 0;
};

}  // namespace

class GuildTest : public ServiceSession {};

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
        {"joined", 12, 1, {request(1203, "5100")}},
        {"already completed", 12, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dal::gGuild->guildInfo.guildId = c.guildId;
        dal::gGuild->checkIsFirstJoinGuild();
        EXPECT_EQ(joins.count, c.joins);
        EXPECT_EQ(requests(), c.sent);
    }
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_FIRST_JOIN));
}
