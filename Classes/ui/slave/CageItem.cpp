/*
 * Draws a cage node from an entities::CageItem and answers its clicks. initWithItem settles
 * displayState from the cage's index, the player's level and the stored state, and onMenuClick
 * later branches on that value. A click then reports to the holder's handler, toasts why nothing
 * can be done, or offers to open a locked cage, which goes through a confirm box to dal::gSlave.
 * The node keeps a plain pointer to the entry and reads it again on clicks, so the entry must stay
 * alive as long as the node can be clicked.
 */
#include "ui/slave/CageItem.h"

#include <array>

#include "dal/Character.h"
#include "dal/Slave.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/CageItem.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/slave/SlaveUtils.h"

namespace ui::slave {

namespace {

constexpr std::uint8_t kStateLocked = 0;
constexpr std::uint8_t kStateEmpty = 1;
constexpr std::uint8_t kStateOccupied = 2;
// Equals the last entry of kNeedLevels, so the cage of index 3 counts as not open whatever the
// player's level.
constexpr std::uint16_t kNotYetOpenFrom = 55;
// Both tables are indexed by cage index and must stay in step: index 1 needs level 35 and costs
// 85.
constexpr std::array<std::uint16_t, 4> kNeedLevels{20, 35, 45, 55};
constexpr std::array<unsigned, 4> kOpenPrices{0, 85, 175, 1650};

engine::Sprite* image(const std::string& file) { return engine::Sprite::create(file.c_str()); }

}  // namespace

CageItem* CageItem::create() { return engine::createAutoreleased<CageItem>(); }

std::uint16_t CageItem::requiredLevel(std::uint8_t index) { return index < kNeedLevels.size() ? kNeedLevels[index] : 0; }

unsigned CageItem::openPrice(std::uint8_t index) { return index < kOpenPrices.size() ? kOpenPrices[index] : 0; }

// Gender 1 picks the man's picture and other values the woman's. Professions other than 1, 2 and 4
// give an empty name, which showOccupant tests before loading.
std::string CageItem::figureFile(unsigned profession, unsigned gender) {
    const bool man = gender == 1;
    switch (profession) {
    case 1: return man ? "ui/slave/character/warrior_man_half.png" : "ui/slave/character/warrior_woman_half.png";
    case 2: return man ? "ui/slave/character/master_man_half.png" : "ui/slave/character/master_woman_half.png";
    case 4: return man ? "ui/slave/character/archer_man_half.png" : "ui/slave/character/archer_worm_half.png";
    default: return "";
    }
}

void CageItem::initWithItem(entities::CageItem* shown) {
    entry = shown;
    needLevel = requiredLevel(entry->cageIndex);
    // A need of 0 marks an index outside the table, which must not pass as reachable by a plain
    // level comparison.
    reachable = needLevel != 0 && dal::gCharacter->selfInfo.level >= needLevel;
    // A handler moves on copy: each button gets its own.
    const auto click = [this] { return Button::Handler(shared::bind(&CageItem::onMenuClick, this)); };
    // a cage not open yet shows neither its level badge nor its state
    if (needLevel >= kNotYetOpenFrom) {
        // Tested before the player's level: a level 60 player still ends here for index 3, since
        // its need of 55 is not below the limit.
        cageButton = Button::create("ui/slave/lock.png", "ui/slave/lock.png", click());
        badge = image("ui/slave/level_enable.png");
        displayState = DISPLAY_NOT_OPEN;
    } else if (!reachable) {
        cageButton = Button::create("ui/slave/enable.png", "ui/slave/enable.png", click());
        badge = image("ui/slave/level_" + std::to_string(needLevel) + ".png");
        displayState = DISPLAY_OUT_OF_REACH;
    } else if (entry->state == kStateLocked) {
        cageButton = Button::create("ui/slave/lock.png", "ui/slave/lock.png", click());
        displayState = DISPLAY_LOCKED;
    } else {
        cageButton = Button::create("ui/slave/emptry_n.png", "ui/slave/emptry_p.png", click());
        // A state that is neither locked nor occupied is displayed as empty, but the capture
        // button below asks for the exact empty state.
        displayState = entry->state == kStateOccupied ? DISPLAY_OCCUPIED : DISPLAY_EMPTY;
    }
    addChild(cageButton);
    setContentSize(cageButton->getContentSize());
    if (reachable && entry->state == kStateOccupied) showOccupant();
    if (reachable && entry->state == kStateEmpty && displayState == DISPLAY_EMPTY) {
        // Shares the cage button's handler, so pressing it takes the DISPLAY_EMPTY path of
        // onMenuClick.
        captureButton = Scale9Button::create(SlaveUtils::text("slave_btn_txt_capture"), click(), SCALE9_BUTTON_NORMAL);
        captureButton->setPosition(0, -80);
        addChild(captureButton);
    }
    if (badge) addChild(badge);
}

void CageItem::showOccupant() {
    const entities::UserInfo& slave = entry->slave;
    // a player of no known profession has no figure to load
    const std::string file = figureFile(slave.profession, slave.gender);
    engine::Sprite* figure = file.empty() ? nullptr : image(file);
    // An empty sprite stands in for a missing figure, because the name below is placed by the
    // figure's bounding box.
    if (!figure) figure = engine::Sprite::create();
    figure->setPosition(-2, -17);
    addChild(figure);
    engine::Label* name = engine::Label::create(slave.nickname, "HelveticaNeue-Bold", 20);
    // Hangs the name 20 below the figure's lower edge, so the figure must be positioned first; the
    // level then follows 30 past the name's right edge.
    name->setPosition(-25, figure->getBoundingBox().minY() - 20);
    addChild(name);
    engine::Label* level = engine::Label::create(std::to_string(slave.level), "HelveticaNeue", 20);
    level->setPosition(name->getBoundingBox().maxX() + 30, name->getPositionY());
    addChild(level);
}

void CageItem::onMenuClick(engine::Object*) {
    // A report closes the window that holds this cage.
    shared::Retainer keep(this);
    switch (displayState) {
    case DISPLAY_LOCKED: offerOpening(); break;
    case DISPLAY_EMPTY:
    case DISPLAY_OCCUPIED:
        // The branch comes from displayState as settled at init, while the state and uid handed
        // over are read from the entry at the time of the click.
        if (reportHandler) reportHandler(entry->state, entry->slave.uid);
        break;
    case DISPLAY_OUT_OF_REACH: SlaveUtils::toastText(SlaveUtils::withNumber("slave_cage_enable", needLevel)); break;
    default: SlaveUtils::toast("guild.build.enable.no"); break;
    }
}

// The lowest locked cage is the one offered, whichever was clicked.
void CageItem::offerOpening() {
    // Takes the first locked entry in list order, so the offer is the lowest cage as long as the
    // list is sorted by index. With none locked, nothing is shown.
    const auto& cages = dal::gSlave->cages;
    for (const auto& cage : cages) {
        if (cage->state != kStateLocked) continue;
        // Kept in a member because the answer arrives later, in onOpenConfirmed, which receives
        // just the box state.
        openIndex = cage->cageIndex;
        SlaveUtils::confirm(SlaveUtils::withNumber("slave_cage_open_txt", openPrice(openIndex)),
                            shared::bind_observer(&CageItem::onOpenConfirmed, this, observer));
        return;
    }
}

void CageItem::onOpenConfirmed(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveCage(openIndex);
}

}  // namespace ui::slave
