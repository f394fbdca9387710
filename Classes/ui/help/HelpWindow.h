#pragma once

#include "engine/Layer.h"
#include "ui/help/HelpType.h"

namespace engine {
class Label;
class Object;
}  // namespace engine
namespace ui {
class Button;
}

namespace ui::help {

// One help picture with its title and an OK button; swallows every touch while shown.
class HelpWindow : public engine::Layer {
public:
    static HelpWindow* open(HelpType type);
    ~HelpWindow() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    virtual bool initWithType(HelpType type);

    void onMenuClick(engine::Object* sender);

    HelpType getHelpType() const { return helpType; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    Button* getOkButton() const { return okButton; }

private:
    void buildPage();

    HelpType helpType = HELP_ENERGY;
    engine::Label* titleLabel = nullptr;
    Button* okButton = nullptr;
};

}  // namespace ui::help
