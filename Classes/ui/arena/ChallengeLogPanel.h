#pragma once

#include "ui/BaseWindow.h"

namespace ui::arena {

class LogListPanel;

// The framed popup of the arena's fight log.
class ChallengeLogPanel : public BaseWindow {
public:
    static ChallengeLogPanel* open();
    static ChallengeLogPanel* create();

    bool init() override;

    LogListPanel* getList() const { return list; }

private:
    LogListPanel* list = nullptr;
};

}  // namespace ui::arena
