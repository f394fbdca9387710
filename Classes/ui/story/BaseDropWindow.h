#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/DropItem.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
}

namespace ui::story {

// The small stage popup's shared body: title, energy cost, runs left and the drop row.
class BaseDropWindow : public BaseWindow {
public:
    using BaseWindow::init;
    // Negative purchases: the stage has none. Centred lays the head out for the activity stages.
    virtual bool initWithDropList(const std::string& title, std::uint16_t cost, int runsLeft, int buysLeft,
                                  const std::vector<entities::DropItem>& drops, bool centred);
    // Negative runs (unlimited) leave the line as it is.
    void updateLeftAndBuyTime(int runsLeft, int buysLeft);
    void onItemSlotClick(engine::Object* sender);

    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getCostLabel() const { return costLabel; }
    engine::Label* getRunsLabel() const { return runsLabel; }

private:
    void layoutHead(bool centred);
    void addDropRow(const std::vector<entities::DropItem>& drops);

    engine::Label* titleLabel = nullptr;
    engine::Label* costLabel = nullptr;
    engine::Label* runsLabel = nullptr;
};

}  // namespace ui::story
