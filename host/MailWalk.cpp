/*
 * Walks the mailbox and then the bulletins, in steps that answer false until what they wait for is
 * on the screen. The server's answers are not observed directly but read off the widgets: a title
 * that has text, a take button that is enabled, a delete button that is enabled again. Windows are
 * looked up afresh in each step, so no pointer is kept between calls. The mailbox is closed before
 * the bulletins are opened.
 */
#include "MailWalk.h"

#include <iterator>
#include <vector>

#include "SceneWalk.h"
#include "dal/Mail.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TableCell.h"
#include "engine/TableView.h"
#include "entities/MailInfo.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/bulletin/BulletinWindow.h"
#include "ui/mail/MailTable.h"
#include "ui/mail/MailView.h"
#include "ui/mail/MailWindow.h"

namespace {

namespace mail = ui::mail;

// The start state's gift mail, with an attachment.
constexpr std::uint32_t kGiftMail = 2;

mail::MailWindow* mailbox() { return SceneWalk::shown<mail::MailWindow>(); }

}  // namespace

MailWalk* MailWalk::create() { return engine::createAutoreleased<MailWalk>(); }

// Turns the index into a step: 0 to 4 pick from the table, 5 is past the end. A step that answers
// false is reported as Waiting, so the steps must bear being called again.
StepWalk::Beat MailWalk::takeStep(int index) {
    using Step = bool (MailWalk::*)();
    static constexpr Step steps[] = {&MailWalk::openMailbox, &MailWalk::openAttachment, &MailWalk::afterTaking,
                                     &MailWalk::readBulletins, &MailWalk::closeBulletins};
    if (index >= int(std::size(steps))) return Beat::PastTheEnd;
    return (this->*steps[index])() ? Beat::Taken : Beat::Waiting;
}

bool MailWalk::openMailbox() {
    // Opened only when not already showing, since this step repeats while the title is empty and
    // would otherwise open another window on each call.
    if (!mailbox()) mail::MailWindow::open(mail::MAIL_TAB_ALL);
    mail::MailWindow* window = mailbox();
    // the first mail's title comes with its detail, from the server
    if (!window || window->getMailView()->getTitleLabel()->getText().empty()) return false;
    engine::log("demo: mailbox: %zu mails, the first opened: \"%s\"", dal::gMail->getMails(mail::MAIL_TAB_ALL).size(),
                window->getMailView()->getTitleLabel()->getText().c_str());
    picture("mailbox");
    return true;
}

// The gift's row tapped, until its detail (the server's) shows the take button.
bool MailWalk::openAttachment() {
    mail::MailWindow* window = mailbox();
    if (!window) return false;
    mail::MailView* view = window->getMailView();
    if (view->getMailId() != kGiftMail) {
        // the next row a beat, until the gift's shows
        const std::vector<unsigned> rows = window->getTable(mail::MAIL_TAB_ALL)->getTableView()->visibleIndices();
        if (!rows.empty()) {
            // tapped_ grows by one a tap and the remainder wraps it round the rows: with rows 0, 1
            // and 2 showing, the taps go 0, 1, 2, 0 and so on until the view holds the gift mail.
            // The check for empty rows also keeps the remainder from dividing by zero. Only rows
            // in view are tried; the table is not scrolled.
            engine::testing::TouchInput::tapNode(
                window->getTable(mail::MAIL_TAB_ALL)->getTableView()->visibleCellAt(rows[tapped_++ % rows.size()]));
        }
        return false;
    }
    // The right mail can be open before its attachment can be taken, so the step waits here
    // without tapping further rows.
    if (!view->getTakeButton()->isEnabled()) return false;
    engine::log("demo: mail \"%s\": \"%s\", %zu attachments, taking them", view->getTitleLabel()->getText().c_str(),
                view->getContentLabel()->getText().c_str(), view->getAttachmentBox()->getChildren().size());
    picture("attachment");
    // Pressed once: the step then answers true and the wait for the result belongs to
    // afterTaking().
    view->getTakeButton()->activate(nullptr);
    return true;
}

bool MailWalk::afterTaking() {
    mail::MailWindow* window = mailbox();
    if (!window) return false;
    mail::MailView* view = window->getMailView();
    // the delete button comes back with the server's answer
    if (!view->getDeleteButton()->isEnabled()) return false;
    engine::log("demo: the attachment is taken: %zu left on the mail", view->getAttachmentBox()->getChildren().size());
    picture("attachment-taken");
    window->closeWindow(false);
    return true;
}

bool MailWalk::readBulletins() {
    if (!SceneWalk::shown<ui::bulletin::BulletinWindow>()) ui::bulletin::BulletinWindow::open(nullptr);
    auto* bulletins = SceneWalk::shown<ui::bulletin::BulletinWindow>();
    if (!bulletins) return false;
    engine::log("demo: the bulletins, opened as the settings open them");
    picture("bulletin");
    return true;
}

bool MailWalk::closeBulletins() {
    auto* bulletins = SceneWalk::shown<ui::bulletin::BulletinWindow>();
    // Bulletins that are already gone count as closed, so this last step does not wait.
    if (bulletins && bulletins->getKnownButton()) bulletins->getKnownButton()->activate(nullptr);
    return true;
}
