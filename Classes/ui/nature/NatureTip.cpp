/*
 * Stacks the labels of one talent and, where the entry allows it, an upgrade button from top to
 * bottom, then sizes the layer to what was stacked. Heights run from 0 into negative y, so each
 * step subtracts what it used and the total is negated at the end. The entry in dal::gNature gives
 * the current level, while the template tables give the texts for that level and the next. A press
 * on the button goes back to dal::gNature and then takes the bubble away.
 */
#include "ui/nature/NatureTip.h"

#include "GameUtils.h"
#include "dal/Nature.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"

namespace ui::nature {

namespace {

constexpr float kWidth = 250;
// Half of kWidth to the left of x 0, so the text column is centred on the content node.
constexpr float kLeft = -125;
const engine::Rgb kNameColour{10, 255, 255};
const engine::Rgb kHeading{255, 248, 132};
const engine::Rgb kNextColour{255, 159, 9};
const engine::Rgb kRed{255, 0, 0};

}  // namespace

// A failed init is followed by a plain delete, because the object has not been given to the
// autorelease pool yet.
NatureTip* NatureTip::create(std::uint16_t natureId, std::uint16_t group) {
    auto* tip = new NatureTip();
    if (!tip->init(natureId, group)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

engine::Label* NatureTip::addLabel(const std::string& text, const engine::Rgb& colour, float x, float y) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 16);
    // With the anchor at the top left corner, y is the label's upper edge, which the downward
    // stacking relies on.
    label->setAnchorPoint(engine::Point(0, 1));
    label->setColor(colour);
    label->setPosition(x, y);
    content->addChild(label);
    return label;
}

// Each position comes from the measured size of the label before it, so the order of creation
// matters: with top 0 and a name 20 high the heading starts at -50. A null template leaves name
// and description empty but still shows the level.
float NatureTip::addBlock(const entities::NatureTpl* tpl, std::uint16_t level, float top) {
    engine::Label* name = addLabel(tpl ? tpl->name : "", kNameColour, kLeft, top);
    addLabel(GameUtils::formatLocalized("spell_level", "d", static_cast<int>(level)), kNameColour,
             kLeft + name->getContentSize().width + 20, top);
    const float headingTop = top - name->getContentSize().height - 30;
    engine::Label* heading = addLabel(GameUtils::getLocalizedString("skill_tip_desciption"), kHeading, kLeft, headingTop);
    engine::Label* description = engine::Label::create(tpl ? tpl->description : "", "HelveticaNeue", 16,
                                                       engine::Size(260, 80), engine::TextHAlignment::Left,
                                                       engine::TextVAlignment::Top);
    description->setAnchorPoint(engine::Point(0, 1));
    const float descriptionTop = headingTop - heading->getContentSize().height - 20;
    description->setPosition(kLeft, descriptionTop);
    content->addChild(description);
    return descriptionTop - description->getContentSize().height - 20;
}

bool NatureTip::init(std::uint16_t natureId, std::uint16_t group) {
    if (!engine::Layer::init()) return false;
    groupId = group;
    // The pointer is kept and read again in onMenuClick, so the entry must outlive the bubble.
    entry = dal::gNature->findNatureItem(group);
    if (!entry) return false;
    setContentSize(engine::Size(kWidth, 260));
    setAnchorPoint(engine::Point(0, 1));
    content = engine::Node::create();
    addChild(content);
    const entities::TemplateLoader& tables = *entities::gTemplate;
    float y = addBlock(tables.findNatureTpl(natureId), entry->level, 0);
    // Null when the group has no row for the following level, which is how the last level is
    // recognised.
    const entities::NatureTpl* next = tables.findNatureTpl(group, static_cast<std::uint16_t>(entry->level + 1));
    if (entry->raisable) {
        engine::Sprite* line = fixedSprite("ui/spell/skill_bg_line.png");
        line->setScaleX(26);
        line->setAnchorPoint(engine::Point(0, 0));
        y -= 20;
        line->setPosition(kLeft, y);
        content->addChild(line);
        y -= 20;
        engine::Label* heading = addLabel(GameUtils::getLocalizedString("skill_tip_next_level"), kNextColour, kLeft, y);
        y -= heading->getContentSize().height + 30;
        if (next) {
            y = addBlock(next, next->level, y);
        } else {
            engine::Label* last = addLabel(GameUtils::getLocalizedString("skill_tip_max_level"), kRed, kLeft, y);
            y -= last->getContentSize().height;
        }
        y -= 30;
        upgradeButton = Scale9Button::create(GameUtils::getLocalizedString("btn.upgrade"),
                                             shared::bind(&NatureTip::onMenuClick, this), SCALE9_BUTTON_NORMAL);
        // The position is taken as the button's middle: with y at -300 and a height of 40 it goes
        // to -320, and the stack continues from -340.
        upgradeButton->setPosition(0, y - upgradeButton->getContentSize().height / 2);
        content->addChild(upgradeButton);
        y -= upgradeButton->getContentSize().height;
    } else if (!next) {
        engine::Label* last = addLabel(GameUtils::getLocalizedString("skill_tip_max_level"), kRed, kLeft, y);
        y -= last->getContentSize().height;
    } else if (group != dal::gNature->rootGroup && dal::gNature->naturePoints > 0) {
        engine::Label* heading = addLabel(GameUtils::getLocalizedString("skill_tip_condition"), kHeading, kLeft, y);
        addLabel(GameUtils::formatLocalized("skill_nature_need_level", "d", static_cast<int>(next->needNatureLevel)), kRed,
                 kLeft + heading->getContentSize().width + 10, y);
        y -= heading->getContentSize().height;
    }
    // A final y of -310 gives a height of 310 and puts content at 145, so its children span 145
    // down to -165 around the layer's origin.
    const float height = -y;
    setContentSize(engine::Size(kWidth, height));
    content->setContentSize(engine::Size(kWidth, height));
    content->setPosition(0, height / 2 - 10);
    return true;
}

void NatureTip::onMenuClick(engine::Object*) {
    if (entry->raisable) dal::gNature->natureSpellAddPoint(entry->nextNatureId);
    // Comes last, since removing the parent can destroy this layer too.
    if (engine::Node* bubble = getParent()) bubble->removeFromParent();
}

}  // namespace ui::nature
