#pragma once

#include <string>

#include "engine/TableCell.h"

namespace engine {
class Label;
}

namespace ui::quest {

// A row of the quest title list: the quest's name.
class QuestNameCell : public engine::TableCell {
public:
    static QuestNameCell* create();
    bool init() override;

    void setQuestCellName(const std::string& name);
    void selected();
    void unSelected();

    engine::Label* getNameLabel() const { return nameLabel; }

private:
    engine::Label* nameLabel = nullptr;
};

}  // namespace ui::quest
