/*
 * Builds a list row from a single centred label and shows selection purely by switching that
 * label's colour, so the owning list has to reset the colour when it reuses a row.
 */
#include "ui/quest/QuestNameCell.h"

#include "engine/Label.h"

namespace ui::quest {

QuestNameCell* QuestNameCell::create() { return engine::createAutoreleased<QuestNameCell>(); }

bool QuestNameCell::init() {
    if (!engine::TableCell::init()) return false;
    nameLabel = engine::Label::create("itemitem", "HelveticaNeue-Bold", 20, engine::Size(190, 0),
                                      engine::TextHAlignment::Center);
    nameLabel->setPosition(113, 35.5f);
    addChild(nameLabel);
    // Sets the resting colour at once; it needs nameLabel, so it comes after the label is created.
    unSelected();
    setContentSize(engine::Size(200, 70));
    return true;
}

void QuestNameCell::setQuestCellName(const std::string& name) { nameLabel->setText(name); }

void QuestNameCell::selected() { nameLabel->setColor(engine::Rgb{250, 255, 170}); }

void QuestNameCell::unSelected() { nameLabel->setColor(engine::Rgb{200, 166, 130}); }

}  // namespace ui::quest
