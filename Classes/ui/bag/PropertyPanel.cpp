/*
 * Shows the player's own record as text labels over a background image. init() creates the labels,
 * attaches refresh() to the character's info update event and calls it once for the first fill.
 * Each refresh rereads dal::gCharacter->selfInfo, so the panel keeps no copy of the record.
 * dal::gCharacter must exist before init() runs, since both methods read through it.
 */
#include "ui/bag/PropertyPanel.h"

#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/PropertyLabels.h"
#include "ui/help/HelpWindow.h"

namespace ui::bag {

PropertyPanel* PropertyPanel::create() { return engine::createAutoreleased<PropertyPanel>(); }

PropertyPanel::~PropertyPanel() = default;

PropertyPanel::Values PropertyPanel::propertyValues(const entities::PlayerPublicInfo::Property& p) {
    // The order fixes the numbering the labels rely on: blood takes place 12, between value11 and
    // value13.
    return {p.value1, p.value2, p.value3, p.value4, p.value5, p.value6, p.value7,
            p.value8, p.value9, p.value10, p.value11, p.blood, p.value13};
}

std::string PropertyPanel::fameText(const entities::PlayerPublicInfo& info) {
    const entities::RankLevelTpl* tpl =
        entities::gTemplate ? entities::gTemplate->findRankLevelTpl(info.rankLevel) : nullptr;
    // With 120 experience and a need of 500 the text is "120 / 500"; a need of 0 or a missing
    // template leaves just "120".
    if (tpl && tpl->expNeed != 0) {
        return unsignedText(info.rankExperience) + " / " + unsignedText(static_cast<std::uint32_t>(tpl->expNeed));
    }
    return unsignedText(info.rankExperience);
}

bool PropertyPanel::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    engine::Sprite* background = bagSprite("ui/bag/bg_property.png");
    addChild(background);
    setContentSize(background->getContentSize());
    nickname = addPropertyLabel(*this, {-45, 203}, 16);
    profession = addPropertyLabel(*this, {-45, 175}, 16);
    level = addPropertyLabel(*this, {110, 175}, 14);
    guild = addPropertyLabel(*this, {-45, 118}, 16);
    addPropertyLabel(*this, {-45, 89}, 16);
    fame = addPropertyLabel(*this, {-45, 59}, 16);
    // The x of 0 is provisional; refresh() moves this label behind the fame text.
    rank = addPropertyLabel(*this, {0, 59}, 16);
    score = addPropertyLabel(*this, {-45, 31}, 16);
    values = addPropertyValueLabels(*this, -70, -70);
    Button* help = Button::create(bagSprite("ui/common/btn_help.png"), nullptr,
                                  Button::Handler(shared::bind(&PropertyPanel::onMenuClick, this)));
    help->setPosition(145, 35);
    addChild(help);
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&PropertyPanel::refresh, this, autoObserver));
    refresh();
    return true;
}

void PropertyPanel::refresh() {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    nickname->setText(self.nickname);
    profession->setText(entities::getNameFromEnum(static_cast<entities::ProfessionType>(self.profession)));
    level->setText(unsignedText(self.level));
    guild->setText(self.guildName);
    fame->setText(fameText(self));
    rank->setText(rankName(self.rankLevel));
    // Must follow fame->setText(), because the width depends on the new text. The fame label is
    // anchored at its left edge, so at x -45 with a width of 80 the rank starts at -45 + 80 + 10 =
    // 45.
    rank->setPositionX(fame->getPositionX() + fame->getContentSize().width + 10);
    score->setText(unsignedText(self.property.score));
    showPropertyValues(values, propertyValues(self.property));
}

void PropertyPanel::onMenuClick(engine::Object*) {
    playClickSound();
    help::HelpWindow::open(help::HELP_PROPERTY);
}

}  // namespace ui::bag
