#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/TipBox.h"

namespace engine {
class CharMapLabel;
class Label;
}  // namespace engine

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::slave {

// A slave's own panel: the master, the servitude countdown and the work, resist and ransom
// actions. The servitude's end is announced once per slave window.
class SlaveInfo : public engine::Node {
public:
    using ReportHandler = shared::function<void(unsigned char, unsigned int)>;

    static SlaveInfo* create();
    // Builds the panel from the own record.
    void initWithItem();
    void updateItem();
    void setReportHandler(ReportHandler handler) { reportHandler = std::move(handler); }
    // What the servitude-end alert calls when it closes; it may outlive this panel.
    void setEndHandler(TipBox::StateHandler handler) { endHandler = std::move(handler); }
    void onExit() override;
    void onMenuClick(engine::Object* sender);
    void updateCountdown(float dt);

    engine::CharMapLabel* getCountdown() const { return countdown; }
    Scale9Button* getWorkButton() const { return workButton; }
    Scale9Button* getResistButton() const { return resistButton; }
    Scale9Button* getRansomButton() const { return ransomButton; }
    Button* getAvatarButton() const { return avatarButton; }
    engine::Label* getResistCounter() const { return resistCounter; }

private:
    void buildCaptions();
    void buildButtons();
    void report(unsigned char code);
    void onBuyResistConfirmed(TipBoxState state);
    void onRansomConfirmed(TipBoxState state);

    std::uint32_t masterUid = 0;
    engine::CharMapLabel* countdown = nullptr;
    Scale9Button* workButton = nullptr;
    Scale9Button* resistButton = nullptr;
    Scale9Button* ransomButton = nullptr;
    Button* avatarButton = nullptr;
    engine::Label* resistCaption = nullptr;
    engine::Label* resistCounter = nullptr;
    engine::Label* closingMark = nullptr;
    ReportHandler reportHandler;
    TipBox::StateHandler endHandler;
    shared::AutoObserver observer;
};

}  // namespace ui::slave
