/*
 * Covers renaming a guild: when the confirm button is enabled, what onConfirm refuses before
 * sending, and what onRename does with the server's result. The name is read from the name box and
 * the price is checked against dal::gCharacter's wallet, which the tests set directly.
 */
#include "ui/guild/admin/RenameWindow.h"

#include <string>

#include "dal/Character.h"
#include "engine/EditBox.h"
#include "support/GoldenRequests.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/guild/GuildFixture.h"

namespace {

using ui::guild::RenameWindow;

class RenameWindowTest : public guildtest::GuildFixture {};

TEST_F(RenameWindowTest, TheConfirmButtonWantsMoreThanThreeBytes) {
    RenameWindow* window = RenameWindow::open();
    // The limit counts bytes, not characters: "Owl" has 3 and is too short, while two accented
    // letters take 4 and pass.
    const struct {
        const char* text;
        bool enabled;
    } cases[] = {{"Owl", false}, {"Owls", true}, {"\xC3\xA9\xC3\xA9", true}, {"", false}};
    for (const auto& c : cases) {
        window->editBoxTextChanged(window->getNameBox(), c.text);
        EXPECT_EQ(window->getConfirmButton()->isEnabled(), c.enabled) << c.text;
    }
}

TEST_F(RenameWindowTest, NineHundredNinetyNineDiamondsOfferTheChargeAndAThousandSend) {
    RenameWindow* window = RenameWindow::open();
    window->getNameBox()->setText("Hawks");
    // Both balances count together: 500 + 499 = 999 is one short of the price, and the 500 bound
    // diamonds set below make exactly 1000, which is enough.
    dal::gCharacter->wallet.diamonds = 500;
    dal::gCharacter->wallet.boundDiamonds = 499;
    support::expectGoldenRequests(server, {{"999", [&] { window->onConfirm(nullptr); }, support::NoRequest, ""}});
    EXPECT_EQ(open<ui::TipBox>().size(), 1u) << "the charge prompt";
    // The charge prompt is dismissed before the second try, which then starts with the rename
    // window alone.
    open<ui::TipBox>().front()->getCancelButton()->activate(nullptr);
    dal::gCharacter->wallet.boundDiamonds = 500;
    // The name's length in two bytes, lowest first, then its 5 bytes.
    support::expectGoldenRequests(server, {{"1000", [&] { window->onConfirm(nullptr); }, 1737, "0500 4861776B73"}});
    ASSERT_TRUE(server.runUntil([] { return open<RenameWindow>().empty(); }));
    EXPECT_EQ(toasts().back(), localized("guild.renamed.success"));
}

TEST_F(RenameWindowTest, RefusalsAndResults) {
    RenameWindow* window = RenameWindow::open();
    window->onConfirm(nullptr);
    EXPECT_EQ(toasts().back(), localized("guild.create.name.empty"));
    // onConfirm checks the name again by itself, so calling it past the disabled button still
    // gives a refusal.
    window->getNameBox()->setText("O");
    window->onConfirm(nullptr);
    EXPECT_EQ(toasts().back(), localized("guild.create.name.illegal"));
    const struct {
        int code;
        const char* key;
    } cases[] = {{1, "guild.create.name.illegal"}, {2, "diamond_not_enough_charge"}, {3, "guild.create.named.exist"}};
    for (const auto& c : cases) {
        window->onRename(static_cast<std::uint8_t>(c.code));
        EXPECT_EQ(toasts().back(), localized(c.key)) << c.code;
    }
    // An unknown result must add no toast and leave the window open, so the number of toasts is
    // compared, not the last text.
    const std::size_t shown = toasts().size();
    window->onRename(7);
    EXPECT_EQ(toasts().size(), shown);
    EXPECT_EQ(open<RenameWindow>().size(), 1u);
}

}  // namespace
