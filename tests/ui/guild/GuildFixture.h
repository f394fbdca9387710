/*
 * Gives the guild window tests a logged-in player, a small guild table and an empty window
 * registry, all set up before the test body runs. Derived fixtures change the player through
 * characterJson and the table through guildTable, and both must be in place before SetUp is
 * called. In a test, joinAs delivers the guild and its members as server packets, and open and
 * first then find the resulting windows in the running scene. The registry and the toast record
 * are shared between tests, so they are cleared here.
 */
#pragma once

#include <string>
#include <vector>

#include "dal/Guild.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/ServiceSceneFixture.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "ui/guild/GuildUtils.h"

namespace guildtest {

// A logged-in player (uid 1001, "hero") with the guild windows' tables; each test starts with an
// empty window registry. Guild 7 "Owls" at level 2: the hall holds 30 and costs 800 a week.
class GuildFixture : public support::ServiceSceneFixture {
protected:
    // need_building holds the id of another row. The gaps are used by tests: type 1 ends at level
    // 3, so a level 9 guild has no hall size, and type 2 ends at level 2, so a level 3 mall has no
    // row. The altar tests search for the text of row 301, so changing it means changing it there
    // too.
    static constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<guild><levels>
<level id="101" level="1" type="1" need_building="0" param1="500" param2="20"/>
<level id="102" level="2" type="1" need_building="101" param1="800" param2="30"/>
<level id="103" level="3" type="1" need_building="102" param1="1200" param2="40" consume="9000" description="hall 3"/>
<level id="201" level="1" type="2" need_building="0" description="mall 1"/>
<level id="202" level="2" type="2" need_building="103" consume="9001" description="mall 2"/>
<level id="301" level="1" type="3" need_building="102"/>
<level id="302" level="2" type="3" need_building="77"/>
<level id="303" level="3" type="3" need_building="0"/>
<level id="401" level="1" type="4" need_building="103"/>
<level id="501" level="1" type="5" need_building="101"/>
<level id="609" level="9" type="6" name="Might" param1="40" description="might 9"/>
<level id="610" level="10" type="6" name="Might" param1="50" description="might 10"/>
<level id="710" level="10" type="7" name="Guard" param1="50" description="guard 10"/>
<level id="803" level="3" type="8" name="Haste" param1="30" description="haste 3"/>
<level id="804" level="4" type="8" name="Haste" param1="40" description="haste 4"/>
<level id="901" level="1" type="9" name="Luck" param1="500" description="luck 1"/>
</levels><markets/><blessings/></guild>)";

    std::string character() const override { return characterJson; }
    // The guild table the test parses.
    virtual std::string guildTable() const { return kTable; }
    void SetUp() override {
        // Written before the base set-up, so that the file is there by the time the tables are
        // read.
        tables.write("tpl/guild.xml", guildTable());
        support::ServiceSceneFixture::SetUp();
        engine::testing::setLenientResources(engine::Size(120, 60));
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
        ui::TipText::clearShownRecord();
    }
    void TearDown() override {
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
        support::ServiceSceneFixture::TearDown();
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // Searches below the running scene, so a closed window is not found even if a test still holds
    // it.
    template <class T>
    static std::vector<T*> open() {
        return engine::testing::findAll<T>(running());
    }
    template <class T>
    static T* first() {
        // Gives null when no such window is open, which lets tests use it as a check for absence.
        std::vector<T*> found = open<T>();
        return found.empty() ? nullptr : found.front();
    }
    // A member row of the list reply.
    static std::string member(std::uint32_t uid, int duty, const std::string& nickname, std::uint64_t stateTime = 0) {
        // The nickname goes in unescaped, so it must not contain quotes or backslashes.
        return R"({"uid": )" + std::to_string(uid) + R"(, "nickname": ")" + nickname + R"(", "duty": )" +
               std::to_string(duty) + R"(, "level": 30, "state_time": )" + std::to_string(stateTime) + "}";
    }
    // The own guild with the player at that duty and the others listed after him.
    void joinAs(int duty, const std::string& others = "", const std::string& infoFields = "") {
        // infoFields is appended after the funds and must begin with its own comma, as in ",
        // \"altar\": 1". The others get their comma here and are passed without a leading one.
        deliver(R"({"message": "guild_info", "id": 7, "name": "Owls", "leader": "Ann", "notice": "hi", "level": 2,
                    "funds": 9000)" + infoFields + "}");
        deliver(R"({"message": "guild_members", "members": [)" + member(1001, duty, "hero") +
                (others.empty() ? "" : "," + others) + "]}");
    }

    // Without a guild by default; a fixture that needs one replaces the text before calling SetUp.
    std::string characterJson = R"({"level": 30, "guild_id": 0, "gold": 600000})";
};

}  // namespace guildtest
