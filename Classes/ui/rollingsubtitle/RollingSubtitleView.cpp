#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace ui::rollingsubtitle {

RollingSubtitleView* RollingSubtitleView::s_instance = nullptr;

RollingSubtitleView* RollingSubtitleView::getInstance() {
    if (!s_instance) {
        s_instance = new RollingSubtitleView();
        s_instance->init();
    }
    return s_instance;
}

void RollingSubtitleView::destroyInstance() {
    if (!s_instance) return;
    s_instance->release();
    s_instance = nullptr;
}

}  // namespace ui::rollingsubtitle
