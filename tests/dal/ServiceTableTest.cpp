/*
 * Checks that the progress services exist while a session does and that their replies find a
 * handler. The fixture provides the session, each listed opcode is delivered to it, and the log is
 * searched for the unhandled packet message. Destroying the session must then reset the global
 * service pointers.
 */
#include <string>

#include "dal/Army.h"
#include "dal/Horoscope.h"
#include "dal/Maze.h"
#include "dal/Nature.h"
#include "dal/ScoreAdvance.h"
#include "dal/Spell.h"
#include "dal/Story.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

using ServiceTableTest = support::ServiceFixture;

// The replies of the story, army, skill, maze, horoscope, talent and advice services.
constexpr std::uint16_t ProgressReplies[] = {35,   36,   43,   200,  201,  210,  700,  702,  703,  704,  711,  1500,
                                             1501, 1506, 1508, 1520, 1600, 1602, 1621, 1636, 1641, 1801, 1802, 2100};

}  // namespace

// The fixture fails any test in which a reply handler was registered twice.
TEST_F(ServiceTableTest, TheProgressServicesAreInTheSessionAndHandleTheirReplies) {
    EXPECT_NE(dal::gStory, nullptr);
    EXPECT_NE(dal::gArmy, nullptr);
    EXPECT_NE(dal::gSpell, nullptr);
    EXPECT_NE(dal::gMaze, nullptr);
    EXPECT_NE(dal::gHoroscope, nullptr);
    EXPECT_NE(dal::gNature, nullptr);
    EXPECT_NE(dal::gScoreAdvance, nullptr);
    for (std::uint16_t opcode : ProgressReplies) {
        // The message carries an opcode and no fields, so this checks that a handler is found, not
        // what it reads.
        deliver(R"({"opcode": )" + std::to_string(opcode) + "}");
        EXPECT_FALSE(support::loggedStartingWith("unhandled packet received")) << opcode;
    }
    // The pointers are globals that outlive the session, so each one left set would dangle after
    // this call.
    dal::FrontServer::destroyInstance();
    EXPECT_EQ(dal::gStory, nullptr);
    EXPECT_EQ(dal::gArmy, nullptr);
    EXPECT_EQ(dal::gSpell, nullptr);
    EXPECT_EQ(dal::gMaze, nullptr);
    EXPECT_EQ(dal::gHoroscope, nullptr);
    EXPECT_EQ(dal::gNature, nullptr);
    EXPECT_EQ(dal::gScoreAdvance, nullptr);
}
