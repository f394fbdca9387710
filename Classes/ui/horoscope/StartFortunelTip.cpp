/*
 * Builds a tip for one star of the bag and lets the player flip its lock. initWithData looks the
 * star up by place, copies it and stacks its texts and a button in a box. The place and lock state
 * it stores are what onLockClick later works from, before it takes down the bubble around the tip.
 */
#include "ui/horoscope/StartFortunelTip.h"

#include <string>

#include "GameUtils.h"
#include "dal/Horoscope.h"
#include "engine/Label.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/TipInfo.h"
#include "ui/horoscope/HoroscopeUtils.h"

namespace ui::horoscope {

StartFortunelTip* StartFortunelTip::create(std::uint16_t place) {
    auto* tip = new StartFortunelTip();
    if (!tip->initWithData(place)) {
        // The tip is not in the autorelease pool yet, so a failed one has to be deleted here.
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool StartFortunelTip::initWithData(std::uint16_t shownPlace) {
    if (!engine::Node::init()) return false;
    const auto found = dal::gHoroscope->bag.find(shownPlace);
    if (found == dal::gHoroscope->bag.end() || !found->second->tpl) return false;
    const dal::Horoscope::BagStone star = *found->second;
    place = shownPlace;
    locked = star.locked;
    const auto quality = static_cast<entities::HoroscopeQualityType>(star.tpl->quality);
    const entities::HoroscopeLevelTpl* next = entities::gTemplate->findHoroscopeLevel(quality, star.level + 1u);
    // The star's own row is needed only when no next one exists, and then supplies the number for
    // the maximum text. A level 4 star with a row for level 5 shows its experience against the
    // need of row 5.
    const entities::HoroscopeLevelTpl* current = next ? nullptr : entities::gTemplate->findHoroscopeLevel(quality, star.level);
    if (!next && !current) return false;
    LayoutBox* box = LayoutBox::create();
    engine::Label* name = engine::Label::create(star.tpl->name + " LV." + std::to_string(star.level), "HelveticaNeue", 16);
    name->setColor(HoroscopeUtils::getColorByQualityType(quality));
    box->addChild(name, LAYOUT_ALIGN_LEFT, 0.0f);
    const std::string experience =
        next ? GameUtils::formatLocalized("horoscope_exp", "dd", static_cast<int>(star.experience), next->expNeed)
             : GameUtils::formatLocalized("horoscope_exp_max", "d", current->expNeed);
    box->addChild(engine::Label::create(experience, "HelveticaNeue", 16), LAYOUT_ALIGN_LEFT, 0.0f);
    const char* attributes = HoroscopeUtils::getAttributeStr(star.tpl->attributes, star.level);
    // Two or more attributes get a left-aligned area of 210 by 60; fewer get a label without a set
    // size.
    if (star.tpl->attributes.size() >= 2) {
        box->addChild(engine::Label::create(attributes, "HelveticaNeue", 16, engine::Size(210, 60), engine::TextHAlignment::Left),
                      LAYOUT_ALIGN_LEFT, 80.0f);
    } else {
        box->addChild(engine::Label::create(attributes, "HelveticaNeue", 16), LAYOUT_ALIGN_LEFT, 0.0f);
    }
    // The caption names what a press will do, so a locked star offers to unlock.
    auto* lock = Scale9Button::create(GameUtils::getLocalizedString(locked ? "guild_btn_txt_unlock" : "guild_btn_txt_lock"),
                                      SCALE9_BUTTON_NORMAL);
    lock->setTag(kLockTag);
    lock->setBeforeClickHandler(shared::bind(&StartFortunelTip::onLockClick, this));
    box->addChild(lock, LAYOUT_ALIGN_LEFT, 0.0f);
    box->layoutVertically(1);
    // This shift has to follow the layout, which places the children of the box.
    lock->setPositionY(lock->getPositionY() + 20);
    addChild(box);
    setContentSize(box->getContentSize());
    return true;
}

bool StartFortunelTip::onLockClick(engine::Object*) {
    // The request asks for the opposite of the lock state read when the tip was built, not of the
    // star's state at the press.
    dal::gHoroscope->horoscopeSetLock(place, !locked);
    // A tip without a parent just sends the request. Otherwise the climb ends at the nearest
    // ancestor with the bubble's tag, or at null, and then nothing is removed.
    if (engine::Node* bubble = getParent()) {
        while (bubble && bubble->getTag() != TipInfo::kTag) bubble = bubble->getParent();
        // The pressed button lives in the bubble: keep it until the frame's pool drains.
        if (bubble) {
            bubble->retain();
            bubble->autorelease();
            bubble->removeFromParent();
        }
    }
    return false;
}

}  // namespace ui::horoscope
