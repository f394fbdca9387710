/*
 * Shows the tax yield, the collections left and the cooldown, and sends the requests to collect or
 * to finish the cooldown early. A press only records that a collection is pending and asks for it;
 * the result is recognised later, when cdUpdate sees the count of the tax entry drop. Cooldown
 * events go through cdUpdate, which also repaints, while building events and the timer only
 * repaint through uiUpdate. The labels and buttons must exist before either runs, so init builds
 * the panel first.
 */
#include "ui/impose/ImposeWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/CDListInfo.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/OpenOnLevel.h"
#include "ui/OpenWindow.h"
#include "ui/TipText.h"

namespace ui::impose {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
constexpr engine::Rgb kCaption{180, 136, 85};
constexpr entities::BuildingType kCouncil{0};
constexpr entities::BuildingType kWarehouse{3};

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

// A building that is not found counts as level 0, so it simply adds nothing to the yield.
std::uint16_t levelOf(entities::BuildingType type) {
    const entities::BuildingTpl* row = dal::gBuilding->findBuilding(type);
    return row ? row->level : 0;
}

engine::Label* captionLabel(engine::Node* panel, const char* key, float y) {
    engine::Label* label = engine::Label::create(text(key), kBold, 16);
    label->setColor(kCaption);
    // Anchored at the middle of the left edge, so captions and values given the same y line up in
    // a row.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(10, y);
    panel->addChild(label);
    return label;
}

engine::Label* valueLabel(engine::Node* panel, const char* value, float x, float y) {
    engine::Label* label = engine::Label::create(value, kBold, 16);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(x, y);
    panel->addChild(label);
    return label;
}

}  // namespace

void ImposeWindow::open() {
    openWindow<ImposeWindow>();
}

ImposeWindow* ImposeWindow::create() { return engine::createAutoreleased<ImposeWindow>(); }

std::uint32_t ImposeWindow::imposeGoldYield() {
    // Council level 10 and warehouse level 8 give 18, and so a yield of 18000.
    const auto levels = static_cast<std::uint16_t>(levelOf(kCouncil) + levelOf(kWarehouse));
    return std::uint32_t{levels} * 1000;
}

std::uint32_t ImposeWindow::goldCapacity() {
    const entities::BuildingTpl* warehouse = dal::gBuilding->findBuilding(kWarehouse);
    return warehouse ? static_cast<std::uint32_t>(warehouse->value) : kCapacityWithoutWarehouse;
}

// The result can be null, and callers have to check it before use.
const entities::CDListInfo* ImposeWindow::taxEntry() { return dal::gCDList->findCDList(entities::CDLIST_TAX); }

bool ImposeWindow::init() {
    windowsType = WINDOW_IMPOSE;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_IMPOSE);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/impose/window_bg.png"), true, 22, 46))
        return false;
    if (engine::Sprite* title = engine::Sprite::createWithFrameName("ui/impose/title.png")) {
        // A background 400 high puts the title at y 164.
        title->setPosition(0, background->getContentSize().height / 2 - 36);
        addChild(title);
    }
    initPanel();
    if (!imposeButton || !speedUpButton) return false;
    dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&ImposeWindow::cdUpdate, this, observer));
    dal::gBuilding->buildingUpdateEvent.attach(shared::bind_observer(&ImposeWindow::uiUpdate, this, observer));
    // The first call fills the labels, picks the visible button and starts the timer for a
    // cooldown already running, without waiting for an event.
    cdUpdate();
    return true;
}

void ImposeWindow::initPanel() {
    if (engine::Sprite* icon = engine::Sprite::createWithFrameName("ui/impose/icon_impose.png")) {
        icon->setPosition(-145, 3);
        addChild(icon);
    }
    engine::Node* panel = engine::Sprite::createWithFrameName("ui/impose/panel.png");
    if (!panel) panel = engine::Node::create();
    panel->setPosition(40, 3);
    addChild(panel);
    engine::Label* gold = captionLabel(panel, "impose.gold", 68);
    captionLabel(panel, "impose.count", 43);
    captionLabel(panel, "impose.state", 18);
    // The values share one column that starts right of the gold caption. With a caption 60 wide it
    // begins at 10 + 60 + 20 = 90; an icon 24 wide and the gap of 10 move the texts to 124.
    float valueX = gold->getPositionX() + gold->getContentSize().width + 20;
    if (engine::Sprite* icon = engine::Sprite::createWithFrameName("ui/common/icon_gold_n.png")) {
        icon->setAnchorPoint(engine::Point(0, 0.5f));
        icon->setPosition(valueX, 68);
        panel->addChild(icon);
        valueX += icon->getContentSize().width;
    }
    valueX += 10;
    yieldLabel = valueLabel(panel, "0", valueX, 68);
    countLabel = valueLabel(panel, "0/0", valueX, 43);
    stateLabel = valueLabel(panel, text("impose.ready"), valueX, 18);

    // A bound call moves on copy: each button gets its own.
    const auto handler = [this] { return shared::bind(&ImposeWindow::onMenuClick, this); };
    // The disabled look needs a sprite of its own, since the normal one is handed to the button as
    // well.
    engine::Sprite* grey = engine::Sprite::createWithFrameName("ui/impose/btn_impose_n.png");
    imposeButton = Button::create(engine::Sprite::createWithFrameName("ui/impose/btn_impose_n.png"),
                                  engine::Sprite::createWithFrameName("ui/impose/btn_impose_p.png"),
                                  grey ? GameUtils::spriteBecomeGray(grey) : nullptr, handler());
    speedUpButton = Button::create(engine::Sprite::createWithFrameName("ui/impose/btn_speedup_n.png"),
                                   engine::Sprite::createWithFrameName("ui/impose/btn_speedup_p.png"), handler());
    // Both buttons take the same spot because uiUpdate shows at most one of them once a tax entry
    // exists.
    for (Button* button : {imposeButton, speedUpButton}) {
        button->setPosition(0, -85);
        addChild(button);
    }
}

void ImposeWindow::uiUpdate() {
    // Without a tax entry the texts and the visibility of the buttons stay as they were.
    if (const entities::CDListInfo* entry = taxEntry()) {
        yieldLabel->setText(std::to_string(imposeGoldYield()));
        countLabel->setText(std::to_string(entry->count) + "/" + std::to_string(entry->limit));
        const bool running = entry->getExpireSec() > 0;
        const bool left = entry->count > 0;
        // While the cooldown runs the state is waiting if collections are left and done if none
        // are; without a cooldown it is ready, whatever the count.
        stateLabel->setText(text(running ? (left ? "impose.waiting" : "impose.done") : "impose.ready"));
        // With no collections left neither button is shown.
        imposeButton->setVisible(!running && left);
        speedUpButton->setVisible(running && left);
    }
    // Lifts the block that onImpose puts on the button, so the next repaint makes it usable again
    // whether or not the collection went through.
    imposeButton->setEnabled(true);
}

void ImposeWindow::cdUpdate() {
    const entities::CDListInfo* entry = taxEntry();
    if (entry && entry->getExpireSec() > 0)
        scheduleOnce(&ImposeWindow::timeUpdate, static_cast<float>(entry->getExpireSec() + 1));
    uiUpdate();
    // Only a tax entry that dropped below the count at the press reports a collection; pressed
    // before any entry, the first one counts from its daily total.
    if (!collectionPending || !entry) return;
    // Pressed with 3 left, an update that still says 3 is passed over and one that says 2 counts
    // as the collection. Pressed without an entry, a first entry of 4 out of 5 counts too.
    if (entry->count >= (collectionsAtPress < 0 ? entry->limit : collectionsAtPress)) return;
    // Cleared before the toast so that later updates do not announce the same collection again.
    collectionPending = false;
    // The amount is worked out afresh from the building levels at this moment, not remembered from
    // the press.
    TipText::showStandard(GameUtils::formatLocalized("impose.gold_tip", "u", imposeGoldYield()));
    if (entry->count == 0) closeWindow(false);
}

// Runs one second after the cooldown's remaining time, so the repaint finds it expired and can
// swap the buttons.
void ImposeWindow::timeUpdate(float) { uiUpdate(); }

void ImposeWindow::onMenuClick(engine::Object* sender) {
    if (sender == imposeButton) onImpose();
    if (sender == speedUpButton) onSpeedUp();
    playClickSound();
}

void ImposeWindow::onImpose() {
    if (dal::gCharacter->selfInfo.level < kOpenLevel) {
        showOpenOnLevel(kOpenLevel);
        return;
    }
    // Reaching the capacity exactly is already refused: with a yield of 18000 and a capacity of
    // 150000, 131999 gold passes and 132000 does not. The sum is taken in 64 bits so that it
    // cannot wrap and slip under the limit.
    if (std::uint64_t{imposeGoldYield()} + dal::gCharacter->wallet.gold >= goldCapacity()) {
        TipText::showStandard(text("main.gold_full"));
        return;
    }
    const entities::CDListInfo* entry = taxEntry();
    // The button is blocked and the count noted before the request goes out, so an update that
    // arrives during the call already finds them set.
    imposeButton->setEnabled(false);
    collectionPending = true;
    collectionsAtPress = entry ? entry->count : -1;
    dal::gBuilding->councilImpose();
}

void ImposeWindow::onSpeedUp() {
    // The offer reports the player's choice to confirmFinishCD, and only a confirmation finishes
    // the cooldown.
    offerFinishOf(entities::CDLIST_TAX, shared::bind_observer(&ImposeWindow::confirmFinishCD, this, observer));
}

void ImposeWindow::confirmFinishCD(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gCDList->finish(entities::CDLIST_TAX);
}

}  // namespace ui::impose
