/*
 * Draws the talent screen and keeps its figures in step with dal::gNature. init builds the labels
 * and buttons, fills them through onRefresh, places one icon per talent group and then subscribes
 * onRefresh to the update event. A refresh recomputes the figures from the character, the talents
 * and the level table, and passes the update on to the icons. Both buttons report to onMenuClick,
 * where an upgrade is sent directly while a reset passes through the diamond check and a
 * confirmation.
 */
#include "ui/nature/NatureWindow.h"

#include <string>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Nature.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/DiamondPrice.h"
#include "ui/DigitLabel.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"
#include "ui/TipBox.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/nature/NatureItem.h"

namespace ui::nature {

namespace {

// Looked up by the entry's index, so the order carries meaning: index 0 sits at (-138, -61), and
// swapping two points swaps two talents on screen.
const engine::Point kPlaces[] = {{-138, -61}, {-200, 87}, {-78, 87},   {7, 1},    {7, -123},
                                 {-78, -209}, {-200, -209}, {-285, -123}, {-285, 1}};
const engine::Rgb kRed{255, 0, 0};

engine::Label* costLabel(engine::Node* parent, float y) {
    engine::Label* label = leftLabel("0", "HelveticaNeue", 18, engine::colours::white);
    label->setPosition(245, y);
    parent->addChild(label);
    return label;
}

}  // namespace

NatureWindow* NatureWindow::create() { return engine::createAutoreleased<NatureWindow>(); }

bool NatureWindow::init() {
    if (!engine::Layer::init()) return false;
    engine::Sprite* background = fixedSprite("ui/spell/nature/bg.png");
    background->setPositionY(-60);
    addChild(background);
    engine::Sprite* value = fixedSprite("ui/spell/nature/nature_value.png");
    value->setAnchorPoint(engine::Point(0, 0.5f));
    value->setPosition(50, 215);
    addChild(value);
    pointLabel = leftLabel("", "HelveticaNeue-Bold", 20, engine::colours::white);
    // Starts 10 past the measured width of the caption picture: a picture 100 wide puts the number
    // at x 160.
    pointLabel->setPosition(50 + value->getContentSize().width + 10, 215);
    addChild(pointLabel);
    engine::Sprite* lv = fixedSprite("ui/spell/nature/Lv.png");
    lv->setPosition(300, 135);
    addChild(lv);
    levelNumber = DigitLabel::create("0", "ui/chars/level_number.png", 34, 35, '0');
    levelNumber->setAnchorPoint(engine::Point(0, 0.5f));
    levelNumber->setPosition(300 + lv->getContentSize().width / 2 + 20, 135);
    addChild(levelNumber);
    goldNeed = costLabel(this, 37);
    expNeed = costLabel(this, -18);
    ownGold = costLabel(this, -122);
    ownExp = costLabel(this, -172);
    resetButton = Scale9Button::create(GameUtils::getLocalizedString("spell_btn_txt_clear"), shared::bind(&NatureWindow::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    resetButton->setPosition(300, 215);
    addChild(resetButton);
    upgradeButton = Scale9Button::create(GameUtils::getLocalizedString("btn.upgrade"), shared::bind(&NatureWindow::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    upgradeButton->setPosition(280, -245);
    addChild(upgradeButton);
    // Must be filled before onItemsUI, which checks each index against its size.
    places.assign(std::begin(kPlaces), std::end(kPlaces));
    // The labels and the upgrade button have to exist by now, since the refresh writes to them.
    // The icon list is still empty, so this first run updates no icons.
    onRefresh();
    onItemsUI();
    // Attached last, so an update cannot reach a half-built window.
    dal::gNature->natureUpdateEvent.attach(shared::bind_observer(&NatureWindow::onRefresh, this, observer));
    return true;
}

void NatureWindow::onExit() {
    engine::Layer::onExit();
    // The list holds plain pointers to children. Emptying it keeps a later refresh from calling
    // icons that may be gone.
    items.clear();
}

// Appends to the children and to the list without clearing either, so it is meant to run once per
// window.
void NatureWindow::onItemsUI() {
    for (const auto& [group, entry] : dal::gNature->items) {
        if (entry->index >= places.size()) {
            // Nine places: the base talent and eight groups; a table with more has no room for them.
            if (!overflowLogged) engine::log("talent groups past the nine places left out");
            overflowLogged = true;
            continue;
        }
        NatureItem* item = NatureItem::create(group);
        // A group whose icon cannot be created leaves its place empty, and the rest go on.
        if (!item) continue;
        item->setPosition(places[entry->index]);
        addChild(item);
        items.push_back(item);
    }
}

// Sets the state for a talent at its last level first, with zero prices, white amounts and the
// button off, and overrides it when a next level exists. This also wipes the red left by an
// earlier refresh.
void NatureWindow::onRefresh() {
    const dal::Nature& nature = *dal::gNature;
    levelNumber->setText(std::to_string(nature.natureLevel));
    pointLabel->setText(std::to_string(nature.naturePoints));
    goldNeed->setText("0");
    expNeed->setText("0");
    ownGold->setColor(engine::colours::white);
    ownExp->setColor(engine::colours::white);
    upgradeButton->setEnabled(false);
    const std::uint64_t gold = dal::gCharacter->wallet.gold;
    const std::uint64_t experience = dal::gCharacter->selfInfo.experience;
    ownGold->setText(std::to_string(gold));
    ownExp->setText(std::to_string(experience));
    const auto& levels = entities::gTemplate->natureLevels();
    // The price is stored under the level being bought: at level 4 the row for 5 is read.
    auto record = levels.find(static_cast<std::uint16_t>(nature.natureLevel + 1));
    if (record != levels.end()) {
        const entities::NatureLevelTpl& next = *record->second;
        upgradeButton->setEnabled(true);
        goldNeed->setText(std::to_string(next.goldNeed));
        expNeed->setText(std::to_string(next.expNeed));
        // Holding exactly the price is enough: 500 against 500 passes, 499 turns the amount red.
        // Gold and experience are tested separately so that both can turn red at once.
        if (next.goldNeed > gold) {
            ownGold->setColor(kRed);
            upgradeButton->setEnabled(false);
        }
        if (next.expNeed > experience) {
            ownExp->setColor(kRed);
            upgradeButton->setEnabled(false);
        }
    }
    for (NatureItem* item : items) item->onUpdate();
}

// A sender other than the upgrade button is taken to be the reset button.
void NatureWindow::onMenuClick(engine::Object* sender) {
    if (sender == upgradeButton) {
        dal::gNature->natureSpellUpgrade();
        return;
    }
    // Checked before the question is asked, so a player short of diamonds gets the charge offer
    // instead of a confirmation.
    if (!hasDiamonds(kResetPrice)) {
        charge::ChargeWindow::offer();
    } else {
        TipBox::confirm(GameUtils::getLocalizedString("skill_nature_tip_clear"),
                        shared::bind_observer(&NatureWindow::onCheckClick, this, observer), true, 0, false);
    }
}

void NatureWindow::onCheckClick(TipBoxState state) {
    // Closing the box in another state leaves the talents as they are.
    if (state == TIPBOX_STATE_CONFIRM) dal::gNature->natureSpellRebuild();
}

}  // namespace ui::nature
