#pragma once

#include <cstdint>
#include <string>

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace entities {
struct SubjectTpl;
}

namespace ui::subject {

// One event of the list: its name, whether it is opened, and a ring when a tier is ready.
class SubjectNameCell : public engine::TableCell {
public:
    static SubjectNameCell* create();
    ~SubjectNameCell() override;

    bool init() override;
    void setSubject(entities::SubjectTpl* subject);
    void setFocus(bool focus);
    void selected();
    void unSelected();

    // The shown event as the service holds it now; null once its list no longer has it.
    entities::SubjectTpl* getSubject() const;
    bool isOpened() const { return opened; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Sprite* getFocusRing() const { return focusRing; }
    // The frames shown now, and whether the background is the grey copy.
    const std::string& getBackgroundName() const { return backgroundName; }
    const std::string& getIconName() const { return iconName; }
    bool isGrey() const { return grey; }

private:
    void showLook(bool isSelected);
    void showBackground(const std::string& name, bool greyCopy);
    void showIcon(const std::string& name);

    // An id, not a pointer: the service replaces its list while cells stay queued.
    std::uint32_t subjectId = 0;
    bool opened = false;
    bool grey = false;
    std::string backgroundName;
    std::string iconName;
    engine::Label* nameLabel = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Sprite* focusRing = nullptr;
};

}  // namespace ui::subject
