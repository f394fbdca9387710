#pragma once

#include "engine/TableCell.h"
#include "ui/ClickableNode.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dal {
struct ScoreAdvanceEntry;
}

namespace ui {
class Scale9Button;
}

namespace ui::scoreadvance {

// One advice row: the kind's icon, the fulfilment, what it means and the button leading there.
class ScoreAdvanceCell : public engine::TableCell {
public:
    static ScoreAdvanceCell* create(const ClickableNode::Handler& handler);
    virtual bool initWithClickHandler(const ClickableNode::Handler& handler);
    void setAdvanceEntry(const dal::ScoreAdvanceEntry* entry);

    // 1 below 50, 2 below 80, else 3.
    static unsigned bandOf(unsigned percentage);

    const dal::ScoreAdvanceEntry* getEntry() const { return entry; }
    engine::Sprite* getIcon() const { return icon; }
    engine::Label* getScoreLabel() const { return scoreLabel; }
    engine::Label* getDescriptionLabel() const { return descriptionLabel; }
    Scale9Button* getButton() const { return button; }

private:
    engine::Sprite* icon = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    Scale9Button* button = nullptr;
    const dal::ScoreAdvanceEntry* entry = nullptr;
};

}  // namespace ui::scoreadvance
