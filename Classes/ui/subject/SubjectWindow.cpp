#include "ui/subject/SubjectWindow.h"

#include <string>

namespace ui::subject {

PlainFeatureWindow* SubjectWindow::open() {
    return openKind(WINDOW_SUBJECT, std::string("SubjectWindow::open()"));
}

}  // namespace ui::subject
