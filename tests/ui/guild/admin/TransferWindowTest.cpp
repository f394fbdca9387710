/*
 * Checks handing the guild over to a named player: an empty name and the player's own are refused
 * without a request, another name is sent, and the result closes the window or keeps it.
 */
#include "ui/guild/admin/TransferWindow.h"

#include <string>

#include "engine/EditBox.h"
#include "support/GoldenRequests.h"
#include "ui/guild/GuildFixture.h"

namespace {

using ui::guild::TransferWindow;

class GuildTransferWindowTest : public guildtest::GuildFixture {};

TEST_F(GuildTransferWindowTest, TheOwnNicknameIsRefusedExactly) {
    TransferWindow* window = TransferWindow::open();
    window->onConfirm(nullptr);
    EXPECT_EQ(toasts().back(), localized("novice_input_tip1"));
    window->getNameBox()->setText("hero");
    support::expectGoldenRequests(server, {{"to oneself", [&] { window->onConfirm(nullptr); }, support::NoRequest, ""}});
    EXPECT_EQ(toasts().back(), localized("guild.transfer.no.myself"));
    // The comparison with the own nickname "hero" is exact, so a capital H makes it another player
    // and the request goes out.
    window->getNameBox()->setText("Hero");
    server.command(R"({"cmd": "on", "opcode": 1735, "packets": [{"message": "guild_transfer_result", "result": 2}]})");
    support::expectGoldenRequests(server, {{"case counts", [&] { window->onConfirm(nullptr); }, 1735, "0400 4865726F"}});
    // Nothing new is delivered; the call lets the scripted result 2 take effect before the toast
    // is read.
    deliver("");
    EXPECT_EQ(toasts().back(), localized("guild.transfer.failed"));
    EXPECT_EQ(open<TransferWindow>().size(), 1u);
    window->onTransfer(0);
    EXPECT_EQ(toasts().back(), localized("guild.transfer.success"));
    EXPECT_TRUE(open<TransferWindow>().empty());
}

}  // namespace
