#include "ui/mail/MailWindow.h"

#include <string>

namespace ui::mail {

PlainFeatureWindow* MailWindow::open(int tab) {
    return openKind(WINDOW_MAIL, "MailWindow::open(" + std::to_string(tab) + ")");
}

}  // namespace ui::mail
