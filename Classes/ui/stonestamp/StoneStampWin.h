#pragma once

namespace ui::stonestamp {

// The stamp-stone window; only its opening so far.
class StoneStampWin {
public:
    static void open();
};

}  // namespace ui::stonestamp
