#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::slave {

class SlaveCage;

// The capture mode's entry: the cage row or the slave's own panel over the mode's log, and the
// day's experience against the cap. Every way back to it builds a new one.
class SlaveWindow : public BigWindow {
public:
    static constexpr std::uint32_t kExperiencePerLevel = 10240;

    // Null when the module's assets are missing (the download window opened instead).
    static SlaveWindow* open();
    static SlaveWindow* create();

    bool init() override;
    void closeWindow(bool playSound) override;
    void onRefresh(unsigned char code);

    SlaveCage* getCage() const { return cage; }
    engine::Sprite* getExperienceCaption() const { return experienceCaption; }
    engine::Label* getExperienceLabel() const { return experienceLabel; }
    Button* getHelpButton() const { return helpButton; }
    unsigned char getLastRequest() const { return lastRequest; }

private:
    void onHelpClick(engine::Object* sender);
    void onSlaveInfo();
    void writeExperience();

    SlaveCage* cage = nullptr;
    engine::Sprite* experienceCaption = nullptr;
    engine::Label* experienceLabel = nullptr;
    Button* helpButton = nullptr;
    unsigned char lastRequest = 0;
    shared::AutoObserver observer;
};

}  // namespace ui::slave
