#pragma once

#include <cstdint>
#include <string>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
}

namespace ui {
class Button;
}

namespace ui::guild::story {

// A guild leader spends guild funds on the attack bonus of the coming battle, ten inspires at most.
class InspireTip : public BaseWindow {
public:
    static constexpr std::uint16_t kMaxInspires = 10;
    static constexpr std::uint32_t kInspirePrice = 800;

    static InspireTip* open();
    static InspireTip* create();
    bool init() override;
    void onEnter() override;

    void onRefresh();
    void onMenuClick(engine::Object* sender);

    Button* getInspireButton() const { return inspireButton; }
    engine::Label* getPercentLabel() const { return percentLabel; }
    engine::Label* getRemainingLabel() const { return remainingLabel; }

private:
    // A white caption left-anchored at the point; with a value, the green value 10 px after it.
    engine::Label* addLine(const char* key, float x, float y, const char* font);
    engine::Label* addValue(engine::Label* caption, const std::string& text, const char* font);

    Button* inspireButton = nullptr;
    engine::Label* percentLabel = nullptr;
    engine::Label* remainingLabel = nullptr;
    engine::Label* countTail = nullptr;
    bool waiting = false;
    shared::AutoObserver observer;
};

}  // namespace ui::guild::story
