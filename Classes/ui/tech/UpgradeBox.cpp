/*
 * Shows one technology's current and next effect with the crystal cost, and starts its research or
 * offers to finish it. open passes type and level to initWithTypeAndLevel, which builds the nodes,
 * attaches to the cooldown and technology events and runs cdUpdate for the first fill. Both events
 * and the expiry timer end in uiUpdate, which reads level and cooldown anew from the dal objects
 * and sets the widgets from them. Clicks on either button meet in onMenuClick.
 */
#include "ui/tech/UpgradeBox.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/BuildingTpl.h"
#include "entities/CDListInfo.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/DigitLabel.h"
#include "ui/OpenWindow.h"
#include "ui/TipText.h"
#include "ui/tech/TechIcons.h"

namespace ui::tech {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
constexpr engine::Rgb kCaption{180, 136, 85};
constexpr engine::Rgb kReady{142, 230, 1};
constexpr engine::Rgb kRed{255, 0, 0};
// The building whose level caps the technology's level in uiUpdate.
constexpr entities::BuildingType kInstitute{2};

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

// Anchored at the left middle, so the position is where the text starts and a longer value set
// later grows to the right.
engine::Label* infoLabel(engine::Node* parent, const std::string& value, const engine::Rgb& colour,
                         const engine::Point& at) {
    engine::Label* label = engine::Label::create(value, kBold, 18);
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Gold alone gets a plus sign: an effect text of "5" reads as the name, then "+5", where another
// type has just a space before it.
std::string boxEffect(entities::TechnologyType type, std::int32_t value) {
    const std::string name = entities::getNameFromEnum(type);
    if (type == entities::TECHNOLOGY_GOLD) return name + " +" + techEffect(type, value);
    return name + " " + techEffect(type, value);
}

}  // namespace

void UpgradeBox::open(entities::TechnologyType type, std::uint16_t level) {
    openWindow<UpgradeBox>(&UpgradeBox::initWithTypeAndLevel, type, level);
}

bool UpgradeBox::initWithTypeAndLevel(entities::TechnologyType technology, std::uint16_t currentLevel) {
    windowsType = WINDOW_TECH_UPGRADE;
    SpriteFrameMgr* sheets = SpriteFrameMgr::getInstance();
    // The sheets come first, because the sprites below are looked up by frame name.
    sheets->addSpriteFrameFile(UI_MODULE_COMMON);
    sheets->addSpriteFrameFile(UI_MODULE_TECH);
    sheets->addSpriteFrameFile(UI_MODULE_UPGRADE);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/tipframe.png"), true, 32, 35))
        return false;
    // Must be set before initInfo, which picks the icon and the name by type.
    type = technology;
    level = currentLevel;
    title = engine::Label::create("", kBold, 28, engine::Size(480, 0), engine::TextHAlignment::Center);
    title->setColor(engine::Rgb{255, 190, 4});
    // Anchored at its top edge, so a title that wraps at 480 grows downward and stays 40 below the
    // window's top.
    title->setAnchorPoint(engine::Point(0.5f, 1));
    title->setPosition(0, background->getContentSize().height / 2 - 40);
    addChild(title);
    initInfo();
    initButtons();
    // Has to stand before the events are attached and cdUpdate runs, since uiUpdate uses these
    // pointers unchecked. limitLabel needs no test of its own: initButtons creates it whenever the
    // plate exists.
    if (!costLabel || !upgradeButton || !finishButton || !limitPlate) return false;
    dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&UpgradeBox::cdUpdate, this, observer));
    dal::gBuilding->technologyUpdateEvent.attach(shared::bind_observer(&UpgradeBox::uiUpdate, this, observer));
    cdUpdate();
    return true;
}

void UpgradeBox::initInfo() {
    engine::Node* info = engine::Sprite::createWithFrameName("ui/tech/box/info_bg.png");
    // Without the picture a bare node carries the captions and values, so the texts still appear.
    if (!info) info = engine::Node::create();
    info->setPosition(0, 20);
    addChild(info);
    if (engine::Sprite* slot = engine::Sprite::createWithFrameName("ui/common/slot_bg.png")) {
        slot->setPosition(72, 69);
        info->addChild(slot);
        if (engine::Sprite* icon = engine::Sprite::createWithFrameName(techIcon(type, true))) {
            icon->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
            slot->addChild(icon);
        }
        engine::Label* name = engine::Label::create(entities::getNameFromEnum(type), kBold, 18);
        name->setColor(kCaption);
        name->setPosition(72, 69 - slot->getContentSize().height / 2 - 14);
        info->addChild(name);
    }
    const char* captions[] = {"tech_box_curr_level", "tech_box_next_level", "tech_box_cd_state"};
    engine::Label* values[3] = {};
    // Rows sit 32 apart, at heights 87, 55 and 23. Each value starts 8 past its caption's measured
    // width, so translations of different length don't run into it.
    for (int i = 0; i < 3; ++i) {
        engine::Label* caption = infoLabel(info, text(captions[i]), kCaption, engine::Point(190, 87 - 32.0f * i));
        values[i] = infoLabel(info, "", kReady,
                              engine::Point(190 + caption->getContentSize().width + 8, caption->getPositionY()));
    }
    currentEffect = values[0];
    nextEffect = values[1];
    stateLabel = values[2];
    stateLabel->setText(text("tech_box_cd_ready"));

    engine::Label* cost = engine::Label::create(text("workshop.strength_cost"), kBold, 24);
    cost->setColor(engine::Rgb{255, 208, 20});
    cost->setAnchorPoint(engine::Point(1, 0.5f));
    cost->setPosition(-40, -65);
    addChild(cost);
    // The left edge of the next piece: with a crystal picture 30 wide the cost starts at -35 + 30
    // + 5 = 0, without one it starts at -35.
    float x = -35;
    if (engine::Sprite* crystal = engine::Sprite::createWithFrameName("ui/common/icon_crystal_n.png")) {
        crystal->setAnchorPoint(engine::Point(0, 0.5f));
        crystal->setPosition(x, -65);
        addChild(crystal);
        x += crystal->getContentSize().width + 5;
    }
    costLabel = DigitLabel::create("0", "ui/chars/tech_btn_num.png", 22, 28, '0');
    costLabel->setAnchorPoint(engine::Point(0, 0.5f));
    costLabel->setPosition(x, -65);
    addChild(costLabel);
}

void UpgradeBox::initButtons() {
    // A bound call moves on copy: each button gets its own.
    const auto handler = [this] { return shared::bind(&UpgradeBox::onMenuClick, this); };
    // Both buttons call onMenuClick, which tells them apart by comparing the sender with the
    // stored pointers.
    upgradeButton = Button::create(engine::Sprite::createWithFrameName("ui/upgrade/btn_upgrade_n.png"),
                                   engine::Sprite::createWithFrameName("ui/upgrade/btn_upgrade_p.png"),
                                   engine::Sprite::createWithFrameName("ui/upgrade/btn_upgrade_d.png"), handler());
    upgradeButton->setPosition(0, -125);
    addChild(upgradeButton);
    finishButton = Button::create(engine::Sprite::createWithFrameName("ui/tech/btn_speedup_n.png"),
                                  engine::Sprite::createWithFrameName("ui/tech/btn_speedup_p.png"), handler());
    finishButton->setPosition(0, -105);
    finishButton->setVisible(false);
    addChild(finishButton);
    limitPlate = engine::Sprite::createWithFrameName("ui/common/text_bg.png");
    if (!limitPlate) return;
    // Shares its place with the finish button; uiUpdate shows at most one of the two.
    limitPlate->setPosition(0, -105);
    addChild(limitPlate);
    limitLabel = engine::Label::create(GameUtils::formatLocalized("tech_box_level_limits", "d", 1), kBold, 22);
    limitLabel->setColor(kRed);
    limitLabel->setPosition(limitPlate->getContentSize().width / 2, limitPlate->getContentSize().height / 2);
    limitPlate->addChild(limitLabel);
}

// Reads the cost from the current level's row, the same row showEffects prints, so the label and
// the test agree. Having exactly the cost is enough.
bool UpgradeBox::checkCrystalEnough() const {
    const entities::TechnologyTpl* row = techRow(type, level);
    return row && dal::gCharacter->wallet.crystal >= row->cost;
}

// Runs at start and on each cooldown event. Expiry is caught by a one-shot timer set a second
// late, so the research counts as expired when it fires: with 60 seconds left, timeUpdate comes
// after 61.
void UpgradeBox::cdUpdate() {
    if (const entities::CDListInfo* research = dal::gCDList->findCDList(entities::CDLIST_TECHNOLOGY)) {
        if (!research->isExpired()) scheduleOnce(&UpgradeBox::timeUpdate, static_cast<float>(research->getExpireSec() + 1));
    }
    uiUpdate();
}

void UpgradeBox::timeUpdate(float) { uiUpdate(); }

// Order matters: the level is refreshed first because the rows and the cap depend on it, and the
// cap comes last because it overrides the button choice made before it.
void UpgradeBox::uiUpdate() {
    // Picks up the new level after an upgrade. A technology missing from the list keeps the level
    // given to open.
    for (const entities::TechnologyTpl* row : dal::gBuilding->technologies)
        if (static_cast<entities::TechnologyType>(row->type) == type) level = row->level;
    const entities::TechnologyTpl* current = techRow(type, level);
    const entities::TechnologyTpl* next = techRow(type, level + 1u);
    // At the last level there is no next row, and the title, effects and cost keep their earlier
    // text.
    if (current && next) showEffects(*current, *next);
    limitPlate->setVisible(false);
    const entities::CDListInfo* research = dal::gCDList->findCDList(entities::CDLIST_TECHNOLOGY);
    const bool running = research && !research->isExpired();
    upgradeButton->setVisible(!running);
    finishButton->setVisible(running);
    stateLabel->setText(text(running ? "tech_box_cd_waiting" : "tech_box_cd_ready"));
    stateLabel->setColor(running ? kRed : kReady);
    const entities::BuildingTpl* institute = dal::gBuilding->findBuilding(kInstitute);
    // A technology can't pass the institute. With both at level 5 the two buttons go and the plate
    // names level 6; at technology level 4 the upgrade stays on offer.
    if (institute && level >= institute->level) {
        upgradeButton->setVisible(false);
        finishButton->setVisible(false);
        limitPlate->setVisible(true);
        limitLabel->setText(GameUtils::formatLocalized("tech_box_level_limits", "d", level + 1));
    }
}

// The title names the level to be reached, while the cost comes from the row being left: going
// from 3 to 4 costs what row 3 says.
void UpgradeBox::showEffects(const entities::TechnologyTpl& current, const entities::TechnologyTpl& next) {
    title->setText(GameUtils::formatLocalized("tech_box_title", "su", entities::getNameFromEnum(type),
                                                unsigned{next.level}));
    currentEffect->setText(boxEffect(type, current.value));
    nextEffect->setText(boxEffect(type, next.value));
    costLabel->setText(std::to_string(current.cost));
}

void UpgradeBox::onMenuClick(engine::Object* sender) {
    if (sender == upgradeButton) {
        if (checkCrystalEnough()) {
            // Reads the member type, so it has to come before the close.
            dal::gBuilding->technologyUpgrade(type);
            closeWindow(false);  // the box may be gone from here on
        } else {
            TipText::showStandard(text("crystal_not_enough"));
        }
    } else if (sender == finishButton) {
        // Only asks; the cooldown is finished in confirmFinishCD once the player agrees.
        offerFinishOf(entities::CDLIST_TECHNOLOGY,
                              shared::bind_observer(&UpgradeBox::confirmFinishCD, this, observer));
    }
    // Reached after closeWindow too, so nothing added here may use the box's members.
    playClickSound();
}

// Any answer but confirm leaves the research running. The widgets are left alone here and change
// through uiUpdate.
void UpgradeBox::confirmFinishCD(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gCDList->finish(entities::CDLIST_TECHNOLOGY);
}

}  // namespace ui::tech
