/*
 * Checks how a friend list is split into triples, how an invitation check becomes a query URL, and
 * that a gift sent with no session ends in a log line.
 */
#include "FBInterface.h"

#include <gtest/gtest.h>

#include "CheckInvite.h"
#include "dal/Facebook.h"
#include "support/LogLines.h"

namespace {

TEST(FBInterfaceTest, FriendListsAreReadInTriples) {
    struct Case {
        const char* list;
        size_t friends;
    };
    // Five fields give no friend rather than one, so a list that does not divide by three is
    // refused whole. An empty field still counts as one.
    const std::vector<Case> cases = {{"a,b,c,d,e,f", 2}, {"a,b,c,d,e", 0}, {"", 0}, {"a,,c", 1}};
    for (const Case& c : cases) EXPECT_EQ(FBInterface::readFriends(c.list).size(), c.friends) << c.list;
    EXPECT_EQ(FBInterface::readFriends("1,Ann,pic")[0], (entities::FbFriendInfo{"1", "Ann", "pic"}));
}

TEST(FBInterfaceTest, InvitationQueryValuesAreEncoded) {
    CheckInvite check("r 1", "id&2", "t=3");
    const std::string url = FBInterface::checkInviteUrl("http://site", check, "user name", "Zoë", 7);
    EXPECT_EQ(url,
              "http://site/fb/CheckInvite.php?requestid=r+1&uid=user+name&username=Zo%C3%AB&fromid=id%262"
              "&type=t%3D3&serverId=7");
}

TEST(FBInterfaceTest, AGiftWithoutASessionIsDroppedWithALogLine) {
    ASSERT_EQ(dal::gFacebook, nullptr);
    FBInstance()->sendGiftToServer("1,2");
    EXPECT_TRUE(support::logged("facebook gift not sent: no game session"));
}

}  // namespace
