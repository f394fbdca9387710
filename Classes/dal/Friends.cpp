#include "dal/Friends.h"

#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace dal {

Friends* gFriends = nullptr;

Friends::Friends() {
    gFriends = this;
    // A new banner, so that it listens to this service's notices.
    ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
    ui::rollingsubtitle::RollingSubtitleView::instance();
}

Friends::~Friends() {
    if (gFriends == this) gFriends = nullptr;
}

}  // namespace dal
