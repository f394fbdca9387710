#pragma once

#include "engine/Node.h"

namespace ui::rollingsubtitle {

// The rolling announcement banner; one instance for the process.
class RollingSubtitleView : public engine::Node {
public:
    static RollingSubtitleView* getInstance();
    // Releases the banner and forgets it.
    static void destroyInstance();

private:
    static RollingSubtitleView* s_instance;
};

}  // namespace ui::rollingsubtitle
