/*
 * Shows the technology grid with a bottom bar for crystals and the research countdown. init builds
 * both parts, attaches uiUpdate to the character, cooldown and building events, and starts a
 * one-second timer that calls the same method. uiUpdate redraws everything from the shared data
 * objects, so it can run at any time once the widgets exist. The finish button asks for
 * confirmation first, and the answer arrives in confirmFinishCD.
 */
#include "ui/tech/TechWindow.h"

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
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/DigitLabel.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/tech/TechItem.h"

namespace ui::tech {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

std::string waitingText(int seconds) {
    return GameUtils::formatLocalized("tech_cd_waiting", "s", shared::MachTimer::formatTime(seconds));
}

}  // namespace

void TechWindow::open() {
    openWindow<TechWindow>();
}

TechWindow* TechWindow::create() { return engine::createAutoreleased<TechWindow>(); }

bool TechWindow::init() {
    windowsType = WINDOW_TECH;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_TECH);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/window.png"), true, 22, 46)) return false;
    const engine::Size size = background->getContentSize();
    if (engine::Sprite* title = engine::Sprite::createWithFrameName("ui/tech/title.png")) {
        title->setPosition(0, size.height / 2 - 36);
        addChild(title);
    }
    // Positions count from the window's centre, so half the size leads to an edge. A 960 by 640
    // background puts the icon at (-350, 230).
    const engine::Point iconAt(-size.width / 2 + 130, size.height / 2 - 90);
    engine::Sprite* icon = engine::Sprite::createWithFrameName("ui/tech/icon.png");
    float descriptionX = iconAt.x + 10;
    if (icon) {
        icon->setPosition(iconAt);
        addChild(icon);
        // The text starts 10 units right of the icon's edge: with the icon at -350 and 80 wide,
        // that is -300. Without an icon it starts 10 units right of where the icon's centre would
        // be.
        descriptionX += icon->getContentSize().width / 2;
    }
    engine::Label* description = engine::Label::create(text("tech_desc"), kBold, 18, engine::Size(690, 0),
                                                       engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    description->setAnchorPoint(engine::Point(0, 0.5f));
    description->setPosition(descriptionX, iconAt.y - 5);
    addChild(description);
    initTechItems();
    initBottom();
    // The two builders return nothing and leave these fields null when a frame or item is missing,
    // so their failure is noticed here. It must come before the events are attached, because
    // uiUpdate uses the fields without checking them.
    if (!grid || !crystalLabel || !finishButton) return false;
    // Makes a separate binding for each of the three events, all through the window's one
    // observer.
    const auto update = [this] { return shared::bind_observer(&TechWindow::uiUpdate, this, observer); };
    dal::gCharacter->infoUpdateEvent.attach(update());
    dal::gCDList->cdUpdateEvent.attach(update());
    dal::gBuilding->technologyUpdateEvent.attach(update());
    // The countdown needs a redraw each second, and the same tick switches the bar to the ready
    // state once the time has run out.
    schedule(&TechWindow::timeUpdate, 1.0f);
    uiUpdate();
    return true;
}

// Items start at level 0 and get their real level from the first uiUpdate; a technology absent
// from the building data stays at 0. The loop relies on the enum values running from 0 without
// gaps.
void TechWindow::initTechItems() {
    LayoutBox* box = LayoutBox::create();
    for (int type = 0; type < static_cast<int>(entities::TECHNOLOGY_COUNT); ++type) {
        TechItem* item = TechItem::create(static_cast<entities::TechnologyType>(type), 0);
        // Leaving before grid is assigned is what tells init that the grid is incomplete.
        if (!item) return;
        box->addChild(item);
    }
    box->layoutWithGrid(3, 4, 8, 20);
    box->setPosition(0, -10);
    addChild(box);
    grid = box;
}

void TechWindow::initBottom() {
    engine::Sprite* bar = engine::Sprite::createWithFrameName("ui/tech/bottom_bg.png");
    if (!bar) return;
    const engine::Size size = background->getContentSize();
    const engine::Size barSize = bar->getContentSize();
    bar->setPosition(0, -size.height / 2 + 11 + barSize.height / 2);
    addChild(bar);
    finishButton = Button::create(engine::Sprite::createWithFrameName("ui/tech/btn_speedup_n.png"),
                                  engine::Sprite::createWithFrameName("ui/tech/btn_speedup_p.png"),
                                  shared::bind(&TechWindow::onMenuClick, this));
    // Works from right to left. With a 900 wide bar and a 160 wide button, the button's centre is
    // 900 - 25 - 80 = 795 and the labels end at 795 - 80 - 40 = 675.
    const float finishX = barSize.width - 25 - finishButton->getContentSize().width / 2;
    finishButton->setPosition(finishX, barSize.height / 2);
    bar->addChild(finishButton);
    const float labelRight = finishX - finishButton->getContentSize().width / 2 - 40;
    readyLabel = engine::Label::create(text("tech_cd_ready"), kBold, 28);
    readyLabel->setColor(engine::Rgb{142, 230, 1});
    waitingLabel = engine::Label::create(waitingText(0), kBold, 28);
    waitingLabel->setColor(engine::Rgb{255, 190, 4});
    // Both labels share one place and are anchored at their right edge, so a longer text grows
    // away from the button. uiUpdate shows one of them at a time.
    for (engine::Label* label : {readyLabel, waitingLabel}) {
        label->setAnchorPoint(engine::Point(1, 0.5f));
        label->setPosition(labelRight, barSize.height / 2);
        bar->addChild(label);
    }
    if (engine::Sprite* crystal = engine::Sprite::createWithFrameName("ui/tech/crystal.png")) {
        crystal->setPosition(70, barSize.height / 2);
        bar->addChild(crystal);
    }
    crystalLabel = DigitLabel::create(std::to_string(dal::gCharacter->wallet.crystal), "ui/chars/tech_crystal_num.png",
                                      20, 27, '0');
    crystalLabel->setAnchorPoint(engine::Point(0, 0.5f));
    crystalLabel->setPosition(95, barSize.height / 2);
    bar->addChild(crystalLabel);
}

// Works because each item's tag is its technology number. The cast is valid as long as the grid
// holds nothing but TechItem children; an unknown number gives null.
TechItem* TechWindow::getItem(int type) const { return static_cast<TechItem*>(grid->getChildByTag(type)); }

TechItem* TechWindow::getGoldItem() const { return getItem(entities::TECHNOLOGY_GOLD); }

void TechWindow::uiUpdate() {
    for (const entities::TechnologyTpl* row : dal::gBuilding->technologies)
        if (TechItem* item = getItem(row->type)) item->setLevel(row->level);
    const entities::CDListInfo* research = dal::gCDList->findCDList(entities::CDLIST_TECHNOLOGY);
    // A missing entry and an expired one both count as ready.
    const bool running = research && !research->isExpired();
    readyLabel->setVisible(!running);
    waitingLabel->setVisible(running);
    finishButton->setVisible(running);
    if (running) {
        // The text is rewritten on each call, so the timer makes it count down.
        waitingLabel->setText(waitingText(static_cast<int>(research->getExpireSec())));
    } else {
        // Stays as it was while research runs.
        crystalLabel->setText(std::to_string(dal::gCharacter->wallet.crystal));
    }
}

void TechWindow::timeUpdate(float) { uiUpdate(); }

void TechWindow::onMenuClick(engine::Object* sender) {
    // The button offers to end the research but doesn't end it; that waits for the player's
    // answer.
    if (sender == finishButton) {
        offerFinishOf(entities::CDLIST_TECHNOLOGY,
                              shared::bind_observer(&TechWindow::confirmFinishCD, this, observer));
    }
    playClickSound();
}

void TechWindow::confirmFinishCD(TipBoxState state) {
    // Any other answer leaves the research running. The widgets are not touched here: the next
    // uiUpdate, from an event or the timer, shows the result.
    if (state == TIPBOX_STATE_CONFIRM) dal::gCDList->finish(entities::CDLIST_TECHNOLOGY);
}

}  // namespace ui::tech
