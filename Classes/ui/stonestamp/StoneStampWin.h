#pragma once

#include <cstdint>
#include <string>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
}

namespace ui {
class InputBox;
namespace bag {
class ItemSlot;
}
}  // namespace ui

namespace ui::stonestamp {

class ProgressLine;

// The hero's stamp: its level, progress and effect, the stamp stones owned and the box to feed
// a number of them.
class StoneStampWin : public BaseWindow {
public:
    static constexpr std::uint32_t kStampStone = 103;

    static StoneStampWin* create();
    static StoneStampWin* open();
    // Decimal digits (spaces around allowed) within 32 bits; anything else is 0.
    static std::uint32_t parseCount(const std::string& text);

    bool init() override;
    virtual void layoutUI();
    virtual void addListener();
    void refresh();

    engine::Label* getLevelLabel() const { return levelLabel; }
    ProgressLine* getProgressLine() const { return progressLine; }
    engine::Label* getProgressText() const { return progressText; }
    engine::Label* getCurrentEffect() const { return currentEffect; }
    engine::Label* getNextEffect() const { return nextEffect; }
    engine::Label* getCountLabel() const { return countLabel; }
    InputBox* getNumberBox() const { return numberBox; }
    Button* getStampButton() const { return stampButton; }

private:
    void clickStamp(engine::Object* sender);
    void clickIcon(engine::Object* sender);
    void updataStamp();
    engine::Label* addText(const char* text, const char* font, float size, const engine::Rgb& colour,
                           const engine::Point& position);

    engine::Label* levelLabel = nullptr;
    ProgressLine* progressLine = nullptr;
    engine::Label* progressText = nullptr;
    engine::Label* currentEffect = nullptr;
    engine::Label* nextEffect = nullptr;
    engine::Label* countLabel = nullptr;
    InputBox* numberBox = nullptr;
    Button* stampButton = nullptr;
    bag::ItemSlot* stoneSlot = nullptr;
    std::uint32_t sentCount = 0;  // stones of the request waiting for its reply
    shared::AutoObserver observer;
};

}  // namespace ui::stonestamp
