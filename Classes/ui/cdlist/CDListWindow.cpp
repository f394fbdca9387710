/*
 * Shows four cooldown rows and a VIP section, both redrawn from dal::gCDList and dal::gCharacter.
 * The redraw runs once during setup, then every second and on the data events; the window keeps no
 * countdown of its own. Clicks from the rows, the open button and the VIP button meet in
 * onMenuClick, which tells them apart by pointer. Speeding up and opening the second building
 * first ask the player, and the confirm callbacks then hand the order to dal::gCDList.
 */
#include "ui/cdlist/CDListWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/CDListInfo.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/DigitLabel.h"
#include "ui/OpenOnLevel.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/vip/VipWindow.h"

namespace ui::cdlist {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
constexpr engine::Rgb kGreen{0, 255, 0};
constexpr engine::Rgb kWhite{255, 255, 255};
// The index here is the row number, shared with kGoLevels, kRowSpacing and rows, so the four must
// keep the same order.
constexpr std::array<entities::CDListType, 4> kRowKinds{entities::CDLIST_TECHNOLOGY, entities::CDLIST_TAX,
                                                        entities::CDLIST_BUILDING1, entities::CDLIST_BUILDING2};
// Levels from which each row's go button leads on.
constexpr std::array<int, 4> kGoLevels{18, 14, 5, 5};
// Distance of the first row below the window's top edge; kRowSpacing is added to it, so row 2 lies
// 115 + 139 = 254 below the top.
constexpr float kFirstRowDown = 115;
constexpr std::array<float, 4> kRowSpacing{0, 70, 139, 208};

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

}  // namespace

void CDListWindow::open() {
    openWindow<CDListWindow>();
}

CDListWindow* CDListWindow::create() { return engine::createAutoreleased<CDListWindow>(); }

bool CDListWindow::init() {
    windowsType = WINDOW_CDLIST;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_CDLIST);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/cdlist/window_bg.png"), true, 22, 46))
        return false;
    const engine::Size size = background->getContentSize();
    if (engine::Sprite* title = engine::Sprite::createWithFrameName("ui/cdlist/title.png")) {
        title->setPosition(0, size.height / 2 - 36);
        addChild(title);
    }
    initRow(0, "btn.upgrade", 70);
    initRow(1, "btn.impose", 0);
    initRow(2, "btn.upgrade", 70);
    initRow(3, "btn.upgrade", 70);
    // The label and button that offer the second building take the places of row 3's status and
    // speed-up button, so they are made after initRow(3). onCDListUpdate shows either the row or
    // the offer.
    openLabel = engine::Label::create(text("cd_building2_open"), kBold, 22, engine::Size(273, 0),
                                      engine::TextHAlignment::Left);
    openLabel->setColor(engine::Rgb{198, 176, 55});
    openLabel->setAnchorPoint(engine::Point(0, 0.5f));
    openLabel->setPosition(rows[3].status->getPosition());
    openLabel->setVisible(false);
    addChild(openLabel);
    openButton = Scale9Button::create(text("btn.open"), 85, shared::bind(&CDListWindow::onMenuClick, this),
                                      SCALE9_BUTTON_NORMAL);
    openButton->setPosition(rows[3].speedUp->getPosition());
    openButton->setVisible(false);
    addChild(openButton);

    const float bottom = -size.height / 2;
    vipNo = engine::Sprite::createWithFrameName("ui/cdlist/vip_no.png");
    vipButton = Button::create(engine::Sprite::createWithFrameName("ui/cdlist/open_vip_n.png"),
                               engine::Sprite::createWithFrameName("ui/cdlist/open_vip_p.png"),
                               shared::bind(&CDListWindow::onMenuClick, this));
    vipYes = engine::Sprite::createWithFrameName("ui/cdlist/vip_yes.png");
    if (!vipNo || !vipYes) return false;
    vipNo->setPosition(0, bottom + 128);
    vipButton->setPosition(0, bottom + 60);
    vipYes->setPosition(0, bottom + 100);
    addChild(vipNo);
    addChild(vipButton);
    addChild(vipYes);

    dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&CDListWindow::onCDListUpdate, this, observer));
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&CDListWindow::onCharacterUpdate, this, observer));
    // The remaining time shrinks without an event, so the counters need this tick to move.
    schedule(&CDListWindow::refreshCDList, 1.0f);
    // The rows start hidden; without this call they would stay so until the first tick or event.
    refreshCDList(0);
    return true;
}

// Creates the parts of one row and leaves them hidden. The go and speed-up buttons share one
// position, so the show methods must never leave both visible.
void CDListWindow::initRow(int index, const char* goText, float goWidth) {
    const engine::Size size = background->getContentSize();
    Row& row = rows[index];
    const float y = size.height / 2 - kFirstRowDown - kRowSpacing[index];
    row.status = engine::Label::create("", kBold, 22, engine::Size(273, 0), engine::TextHAlignment::Left);
    row.status->setAnchorPoint(engine::Point(0, 0.5f));
    row.status->setPosition(-size.width / 2 + 40, y);
    addChild(row.status);
    row.counter = DigitLabel::create("00:00:00", "ui/chars/cdlist_time_num.png", 20, 26, '0');
    // Anchored at its right edge, so the counter keeps that edge whatever the width of its text.
    row.counter->setAnchorPoint(engine::Point(1, 0.5f));
    row.counter->setScale(0.65f);
    row.counter->setPosition(53, y - (index < 2 ? 20 : 15));
    addChild(row.counter);
    // A bound call moves on copy: each button gets its own.
    const auto handler = [this] { return shared::bind(&CDListWindow::onMenuClick, this); };
    row.go = Scale9Button::create(text(goText), goWidth, handler(), SCALE9_BUTTON_NORMAL);
    row.speedUp = Scale9Button::create(text("btn.speedup"), 85, handler(), SCALE9_BUTTON_NORMAL);
    for (Scale9Button* button : {row.go, row.speedUp}) {
        button->setPosition(size.width / 2 - 100, y);
        addChild(button);
    }
    hideRow(row);
}

void CDListWindow::onEnter() {
    BaseWindow::onEnter();
    // The close button can be absent, hence the check.
    if (closeButton) closeButton->setClickRegionFactor(1, DIRECTION_CENTER);
}

void CDListWindow::hideRow(Row& row) {
    row.status->setVisible(false);
    if (row.counter) row.counter->setVisible(false);
    row.go->setVisible(false);
    row.speedUp->setVisible(false);
}

// Switches a row to its finished look: green text, no counter, and the go button in place of
// speed-up.
void CDListWindow::showReady(Row& row, const std::string& status) {
    row.status->setVisible(true);
    row.status->setText(status);
    row.status->setColor(kGreen);
    if (row.counter) row.counter->setVisible(false);
    row.go->setVisible(true);
    row.speedUp->setVisible(false);
}

// Picks the look of a row from the seconds left: 0 gives the ready look, while 90, for example,
// gives white waiting text, the running counter and the speed-up button.
void CDListWindow::showTimer(Row& row, const entities::CDListInfo& entry, const char* readyKey,
                             const char* waitingKey) {
    const std::int64_t left = entry.getExpireSec();
    if (left == 0) {
        showReady(row, text(readyKey));
        return;
    }
    row.status->setVisible(true);
    row.status->setText(text(waitingKey));
    row.status->setColor(kWhite);
    if (row.counter) {
        row.counter->setVisible(true);
        row.counter->setText(shared::MachTimer::formatTime(static_cast<int>(left)));
    }
    row.go->setVisible(false);
    row.speedUp->setVisible(true);
}

void CDListWindow::showTax(Row& row, const entities::CDListInfo& entry) {
    // No uses left outranks the timer: the row then shows only the done text, with neither button.
    if (entry.count == 0) {
        hideRow(row);
        // Hides everything first and then brings back the status alone, so no counter or button
        // remains from the previous state.
        row.status->setVisible(true);
        row.status->setText(text("impose.done"));
        row.status->setColor(kWhite);
        return;
    }
    if (entry.getExpireSec() == 0) {
        // The ready text carries the numbers, such as count 3 of limit 10, so it is formatted here
        // and not looked up by key alone.
        showReady(row, GameUtils::formatLocalized("cd_impose_ready", "dd", entry.count, entry.limit));
        return;
    }
    showTimer(row, entry, "cd_impose_ready", "cd_impose_waiting");
}

// Redraws the rows from the current list. A missing entry has a meaning for two kinds: no
// technology entry counts as ready, and no second building entry means that it is still to be
// opened, so the offer replaces the row.
void CDListWindow::onCDListUpdate() {
    bool hasTechnology = false;
    bool hasBuilding2 = false;
    for (const entities::CDListInfo& entry : dal::gCDList->cdLists) {
        switch (entry.type) {
            case entities::CDLIST_TECHNOLOGY:
                hasTechnology = true;
                showTimer(rows[0], entry, "cd_tech_ready", "cd_tech_waiting");
                break;
            case entities::CDLIST_TAX: showTax(rows[1], entry); break;
            case entities::CDLIST_BUILDING1: showTimer(rows[2], entry, "cd_building1_ready", "cd_building1_waiting"); break;
            case entities::CDLIST_BUILDING2:
                hasBuilding2 = true;
                // The offer may still be showing from before the building was opened, so it is
                // taken away before the row appears in the same place.
                openLabel->setVisible(false);
                openButton->setVisible(false);
                showTimer(rows[3], entry, "cd_building2_ready", "cd_building2_waiting");
                break;
            default: break;
        }
    }
    if (!hasTechnology) showReady(rows[0], text("cd_tech_ready"));
    if (!hasBuilding2) {
        hideRow(rows[3]);
        openLabel->setVisible(true);
        openButton->setVisible(true);
    }
}

void CDListWindow::onCharacterUpdate() {
    const bool vip = dal::gCharacter->selfInfo.vipActive;
    vipNo->setVisible(!vip);
    vipButton->setVisible(!vip);
    vipYes->setVisible(vip);
}

void CDListWindow::refreshCDList(float) {
    onCDListUpdate();
    onCharacterUpdate();
}

// Handles the go buttons apart from the rest: that branch returns straight after its sound,
// because onGo may have closed the window. The other branches run on to the shared click sound at
// the end.
void CDListWindow::onMenuClick(engine::Object* sender) {
    for (int i = 0; i < 4; ++i) {
        if (sender == rows[i].go) {
            onGo(i);  // may close the window: nothing of it is touched after this
            playClickSound();
            return;
        }
        if (sender == rows[i].speedUp) onSpeedUp(kRowKinds[i]);
    }
    if (sender == openButton) {
        // Nothing is bought here; confirmOpenBuilding2 acts once the player's answer arrives.
        offerDiamondPrice("cd_building2_open_required", kOpenBuilding2Price,
                          shared::bind_observer(&CDListWindow::confirmOpenBuilding2, this, observer));
    }
    if (sender == vipButton) vip::VipWindow::open();
    playClickSound();
}

void CDListWindow::onGo(int rowIndex) {
    const int level = kGoLevels[rowIndex];
    // Checked before closing, so a refused player keeps this window. On the tax row, level 13 gets
    // the hint for 14, while level 14 goes on to the impose window.
    if (dal::gCharacter->selfInfo.level < level) {
        showOpenOnLevel(level);
        return;
    }
    closeWindow(false);
    if (rowIndex == 0) {
        tech::TechWindow::open();
    } else if (rowIndex == 1) {
        impose::ImposeWindow::open();
    } else {
        // Both building rows lead here with the same type.
        upgrade::UpgradeWindow::open(entities::BuildingType(0));
    }
}

void CDListWindow::onSpeedUp(entities::CDListType kind) {
    // The callback receives only the tip box state, so the kind is kept in a member, and set
    // before the offer in case the answer comes at once.
    lastSpeedUpKind = kind;
    offerFinishOf(kind, shared::bind_observer(&CDListWindow::confirmFinishCD, this, observer));
}

void CDListWindow::confirmOpenBuilding2(TipBoxState state) {
    // Any other answer leaves the list untouched.
    if (state == TIPBOX_STATE_CONFIRM) dal::gCDList->openBuilding2();
}

void CDListWindow::confirmFinishCD(TipBoxState state) {
    // Finishes the kind of the latest speed-up click, as stored by onSpeedUp.
    if (state == TIPBOX_STATE_CONFIRM) dal::gCDList->finish(lastSpeedUpKind);
}

}  // namespace ui::cdlist
