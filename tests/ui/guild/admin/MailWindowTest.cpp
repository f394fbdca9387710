/*
 * Walks the guild mail form from empty fields to a sent mail and checks the toast at each stop.
 * onSend tests the title, then the content, then whether there is anyone else in the guild, and
 * sends when all three pass. The content is typed in a separate TextBox and comes back through its
 * confirm button. The result decides whether the window closes or stays.
 */
#include "ui/guild/admin/MailWindow.h"

#include <string>

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "support/GoldenRequests.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TextBox.h"
#include "ui/guild/GuildFixture.h"

namespace {

using ui::guild::MailWindow;

class GuildMailWindowTest : public guildtest::GuildFixture {};

TEST_F(GuildMailWindowTest, ChecksComeInOrderAndTheTitleIsFramed) {
    joinAs(0);
    MailWindow* window = MailWindow::open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getRecipientBox()->getText(), localized("guild.mail.sender"));
    window->onSend(nullptr);
    EXPECT_EQ(toasts().back(), localized("guild.mail.title.empty"));
    window->getTitleBox()->setText("Dues");
    window->onSend(nullptr);
    // The content label already shows the placeholder here, so its text alone can't tell whether
    // something was written.
    EXPECT_EQ(toasts().back(), localized("guild.mail.content.empty")) << "the placeholder is no content";

    window->getContentButton()->activate(nullptr);
    ui::TextBox* box = window->getTextBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->editBox->getText(), "") << "not the placeholder";
    box->editBox->setText("Pay");
    box->getConfirmButton()->activate(nullptr);
    // Confirming ends the text box and the window lets go of it, so box must not be used after
    // this.
    EXPECT_EQ(window->getTextBox(), nullptr);
    EXPECT_EQ(window->getContentLabel()->getText(), "Pay");
    EXPECT_EQ(window->getContentLabel()->getColor(), (engine::Rgb{255, 255, 255}));
    window->onSend(nullptr);
    EXPECT_EQ(toasts().back(), localized("guild.mail.enbale")) << "a lone member";

    // A second member lifts the last refusal; title and content are still those entered above.
    joinAs(0, member(2, 3, "Bob"));
    const std::string title = GameUtils::formatLocalized("guild.txt", "s", "Dues");
    ASSERT_EQ(title, "[Guild] Dues");
    // Each text follows its length in two bytes, lowest first: "[Guild] Dues" has 12 bytes, so
    // 0C00, and "Pay" has 3, so 0300. The frame counts towards the title's length.
    support::expectGoldenRequests(server, {{"mail", [&] { window->onSend(nullptr); }, 1739,
                                            "0C00 5B4775696C645D2044756573 0300 506179"}});
    ASSERT_TRUE(server.runUntil([] { return open<MailWindow>().empty(); }));
    EXPECT_EQ(toasts().back(), localized("guild.mail.send.success"));
}

TEST_F(GuildMailWindowTest, AnEmptyTextPutsThePlaceholderBackAndAFailureKeepsTheWindow) {
    joinAs(0, member(2, 3, "Bob"));
    MailWindow* window = MailWindow::open();
    // A real text comes first, so that the placeholder and its grey must be restored and aren't
    // just left from opening.
    window->onMailContent("x");
    window->onMailContent("");
    EXPECT_EQ(window->getContentLabel()->getText(), localized("guild.mail.edit.placeholder"));
    EXPECT_EQ(window->getContentLabel()->getColor(), (engine::Rgb{166, 166, 166}));
    window->onMail(1);
    EXPECT_EQ(toasts().back(), localized("guild.mail.send.fail"));
    EXPECT_EQ(open<MailWindow>().size(), 1u);
}

}  // namespace
