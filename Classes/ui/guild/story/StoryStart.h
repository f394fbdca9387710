#pragma once

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace ui {
class Scale9Button;
}

namespace ui::guild::story {

// Offered once the guild battle has started for the player: go enters the battle, the close button
// leaves it on the server.
class StoryStart : public BigWindow {
public:
    static constexpr int kGuildBattleType = 11;

    static StoryStart* open();
    static StoryStart* create();
    using BigWindow::initWithTitle;
    bool init() override;
    void closeWindow(bool playSound) override;

    void onMenuClick(engine::Object* sender);
    void onRefresh();
    Scale9Button* getGoButton() const { return goButton; }

private:
    void addFire();

    Scale9Button* goButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::guild::story
