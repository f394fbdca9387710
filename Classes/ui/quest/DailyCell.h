#pragma once

#include <cstdint>

#include "engine/TableCell.h"
#include "shared/function.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Scale9Button;
}

namespace ui::quest {

// A row of the daily ladder: the activity, its progress and score, and a go button to the window
// where it is done, behind the activity's minimum level.
class DailyCell : public engine::TableCell {
public:
    static DailyCell* create(unsigned index);
    using engine::TableCell::init;
    bool init(unsigned index);
    void onEnter() override;

    void updateCell(unsigned index);
    // Called before the activity's window opens; it closes the quest window.
    void setBeforeOpenHandler(shared::function<void()> handler) { beforeOpen = std::move(handler); }

    engine::Label* getExplainLabel() const { return explainLabel; }
    engine::Label* getProgressLabel() const { return progressLabel; }
    engine::Label* getScoreLabel() const { return scoreLabel; }
    Scale9Button* getGoButton() const { return goButton; }
    std::uint32_t getQuestType() const { return questType; }

private:
    void onMenuClick(engine::Object* sender);
    engine::Label* addRowLabel(const char* words, const char* font, float x);

    engine::Sprite* background = nullptr;
    engine::Label* explainLabel = nullptr;
    engine::Label* progressLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    Scale9Button* goButton = nullptr;
    std::uint32_t questType = 0;
    shared::function<void()> beforeOpen;
};

}  // namespace ui::quest
