#pragma once

#include <string>

#include "engine/TableCell.h"
#include "ui/combatreport/ReportType.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Scale9Button;
}

namespace ui::combatreport {

// One notice: its type, its text and the "more" button that leads to its screen.
class ReportItem : public engine::TableCell {
public:
    static ReportItem* create();

    bool init() override;
    void setData(ReportType type, const std::string& text);
    void onMenuClick(engine::Object* sender);

    ReportType getType() const { return type; }
    engine::Label* getTypeLabel() const { return typeLabel; }
    engine::Label* getTextLabel() const { return textLabel; }
    Scale9Button* getMoreButton() const { return moreButton; }

private:
    ReportType type = REPORT_SLAVE;
    engine::Label* typeLabel = nullptr;
    engine::Label* textLabel = nullptr;
    Scale9Button* moreButton = nullptr;
    engine::Sprite* line = nullptr;
};

}  // namespace ui::combatreport
