#pragma once

namespace ui::mail {

// The mail window's tabs; the index is also the box filter passed to the mail service.
enum MailTabs {
    MAIL_TAB_ALL = 0,
    MAIL_TAB_KIND_1 = 1,
    MAIL_TAB_KIND_2 = 2,
};

}  // namespace ui::mail
