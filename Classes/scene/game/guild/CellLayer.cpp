/*
 * Draws one line of a list from the guild record, using four labels made once in init. updateCell
 * reads the member at the cell's fixed index each time it is called, so the row shows whoever
 * holds that position now. Without a record or a member at that index the labels are blanked.
 */
#include "scene/game/guild/CellLayer.h"

#include <string>

#include "dal/Character.h"
#include "engine/Label.h"
#include "entities/Enums.h"
#include "entities/GuildGameInfo.h"
#include "scene/game/guild/UIGuildStoryLayer.h"

namespace scene::game::guild {

namespace {

// Indexed by Column, so its order and length must match the enum and labels_.
constexpr float ColumnX[] = {0, 15, 150, 210};
const engine::Rgb Tan{200, 166, 130};

}  // namespace

CellLayer* CellLayer::create(std::uint8_t index) {
    auto* cell = new CellLayer(index);
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

CellLayer::CellLayer(std::uint8_t index) : index_(index) {}

bool CellLayer::init() {
    if (!engine::Node::init()) return false;
    setContentSize(engine::Size(250, 20));
    setAnchorPoint(engine::Point(0, 0.5f));
    for (std::size_t column = 0; column < labels_.size(); ++column) {
        engine::Label* label = engine::Label::create(column == Number ? "%u." : "", "HelveticaNeue", 20);
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setHorizontalAlignment(engine::TextHAlignment::Left);
        label->setPosition(engine::Point(ColumnX[column], 10));
        // Level and Profession stay tan; the name is coloured in updateCell.
        if (column >= Level) label->setColor(Tan);
        addChild(label);
        labels_[column] = label;
    }
    // Needs all four labels in place. It also replaces the "%u." placeholder at once, with a
    // number or with nothing.
    updateCell();
    return true;
}

void CellLayer::updateCell() {
    const entities::GuildGameInfo* guild = UIGuildStoryLayer::record();
    if (guild == nullptr || index_ >= guild->membersInState3.size()) return clearCell();
    const entities::GuildGameInfo::MemberStateInfo& member = guild->membersInState3[index_];
    const bool own = dal::gCharacter && member.uid == dal::gCharacter->selfInfo.uid;
    labels_[Number]->setText(std::to_string(index_ + 1));
    labels_[Name]->setText(member.name);
    // Set on each update, since another member may have moved into this row: green for the
    // player's own uid, white otherwise.
    labels_[Name]->setColor(own ? engine::Rgb{0, 255, 0} : engine::Rgb{255, 255, 255});
    labels_[Level]->setText("LV" + std::to_string(member.value4));
    labels_[Profession]->setText(entities::getNameFromEnum(static_cast<entities::ProfessionType>(member.byteValue1)));
    uid_ = member.uid;
}

void CellLayer::clearCell() {
    for (engine::Label* label : labels_) label->setText("");
}

}  // namespace scene::game::guild
