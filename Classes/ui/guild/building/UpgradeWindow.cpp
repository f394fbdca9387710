/*
 * Shows the guild's buildings as a row of slots, with details of the chosen one and a button to
 * upgrade it. refresh rebuilds the slots and selects the remembered one; that selection calls
 * selectRefresh, which fills the labels and stores the level, kind and cost that onMemuClick later
 * uses. A change of the guild record triggers refresh again through guildInfoEvent, so the display
 * follows the record.
 */
#include "ui/guild/building/UpgradeWindow.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/TemplateLoader.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/building/LevelItem.h"

namespace ui::guild {

namespace {

const engine::Rgb kWhite{255, 255, 255};
const engine::Rgb kRed{255, 0, 0};
constexpr float kImageY = 40;

// Takes a wide level so callers can ask for one past the current level. At level 255 the next is
// 256, which would become 0 in the cast to eight bits and find the wrong row; here it gives null,
// which selectRefresh treats as the highest level.
const entities::GuildLevelTpl* levelRow(std::uint32_t level, std::uint32_t kind) {
    if (level > 0xFF) return nullptr;
    return entities::TemplateLoader::getInstance()->findGuildLevelTpl(static_cast<std::uint8_t>(level),
                                                                       static_cast<entities::GuildUpgrade>(kind));
}

// Without a guild record the funds count as 0, so any cost above 0 is shown in red and refused on
// click.
std::uint32_t funds() { return dal::gGuild ? dal::gGuild->guildInfo.funds : 0; }

// Kind 1 is the guild hall, whose level limits the other buildings.
std::uint8_t guildLevel() { return GuildUtils::buildingLevel(1); }

}  // namespace

UpgradeWindow* UpgradeWindow::open() { return openWindow<UpgradeWindow>(); }

UpgradeWindow* UpgradeWindow::create() { return engine::createAutoreleased<UpgradeWindow>(); }

bool UpgradeWindow::init() {
    if (!initWithBackground("ui/guild/upgrade_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/level_title.png");
    engine::Sprite* image = FrameSprite::create("ui/guild/upgrade_txt.png");
    image->setPosition(-120, kImageY);
    addChild(image);
    // Kept only locally because this row stays visible at every level. The other captions are
    // members so that showNextRows can hide them.
    engine::Label* currentCaption = nullptr;
    currentLabel = addRow("guild.upgrade.remark", -140, kImageY - 40, &currentCaption);
    nextLabel = addRow("guild.upgrade.next", -140, kImageY - 95, &nextCaption);
    conditionLabel = addRow("guild.upgrade.condition", -140, kImageY - 150, &conditionCaption);
    costLabel = addRow("guild.upgrade.score", -116, kImageY - 185, &costCaption);
    upgradeButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_upgrade"),
                                         shared::bind(&UpgradeWindow::onMemuClick, this), SCALE9_BUTTON_NORMAL);
    upgradeButton->setPosition(-95, -210);
    addChild(upgradeButton);
    closeBtn = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_close"),
                                    shared::bind(&UpgradeWindow::onMemuClick, this), SCALE9_BUTTON_NORMAL);
    closeBtn->setPosition(95, -210);
    addChild(closeBtn);
    slots = LayoutBox::create();
    slots->setPosition(35, 165);
    addChild(slots);
    return true;
}

// The caption ends at captionX and the value starts 10 further right, so texts of any length line
// up along the gap: for -140 the value begins at -130. The caption is handed back through the
// pointer, which must not be null.
engine::Label* UpgradeWindow::addRow(const char* key, float captionX, float y, engine::Label** caption) {
    *caption = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue", 18);
    (*caption)->setAnchorPoint(engine::Point(1, 0.5f));
    (*caption)->setColor(kWhite);
    (*caption)->setPosition(captionX, y);
    addChild(*caption);
    engine::Label* value = engine::Label::create("", "HelveticaNeue", 18);
    value->setAnchorPoint(engine::Point(0, 0.5f));
    value->setDimensions(engine::Size(280, 0));
    value->setColor(kWhite);
    value->setPosition(captionX + 10, y);
    addChild(value);
    return value;
}

void UpgradeWindow::onEnter() {
    BaseWindow::onEnter();
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) dal::gGuild->guildInfoEvent.attach(shared::bind_observer(&UpgradeWindow::refresh, this, *enterObserver));
    // Fills the window at once instead of waiting for the next guild event.
    refresh();
}

void UpgradeWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    BaseWindow::onExit();
}

void UpgradeWindow::refresh() {
    // The old items are discarded here, so the choice is remembered as an index in selected and
    // not as a pointer.
    slots->removeAllChildren();
    LevelItem* chosen = nullptr;
    for (std::uint8_t slot = 0; slot < LevelItem::kSlots; ++slot) {
        LevelItem* item = LevelItem::create();
        item->setItem(slot);
        // Must come before select below, which calls the handler without testing it.
        item->setSelectHandler(LevelItem::SelectHandler(shared::bind(&UpgradeWindow::selectRefresh, this)));
        slots->addChild(item);
        if (slot == selected) chosen = item;
    }
    // Selecting the item also fills the detail labels, through selectRefresh.
    if (chosen) chosen->select();
    slots->layoutHorizontally(14);
}

void UpgradeWindow::showNextRows(bool visible) {
    for (engine::Node* node : {static_cast<engine::Node*>(nextLabel), static_cast<engine::Node*>(nextCaption),
                               static_cast<engine::Node*>(costLabel), static_cast<engine::Node*>(costCaption)})
        node->setVisible(visible);
    // The hall has no hall level to wait for, so its condition row stays hidden even when a next
    // level exists.
    conditionLabel->setVisible(visible && kind != 1);
    conditionCaption->setVisible(visible && kind != 1);
}

void UpgradeWindow::selectRefresh(LevelItem* item) {
    // The cast holds because refresh puts nothing but LevelItem nodes into slots.
    for (engine::Node* child : slots->getChildren())
        if (child != item) static_cast<LevelItem*>(child)->unSelect();
    selected = item->getIndex();
    level = item->getLevel();
    kind = LevelItem::kindOf(selected);
    const entities::GuildLevelTpl* current = levelRow(level, kind);
    if (!current) return;
    const entities::GuildLevelTpl* next = levelRow(level + 1u, kind);
    // No row for the next level means the building is at its highest one.
    if (!next) {
        showNextRows(false);
        currentLabel->setText(GameUtils::getLocalizedString("skill_tip_max_level"));
        upgradeButton->setEnabled(false);
        return;
    }
    showNextRows(true);
    currentLabel->setText(current->description);
    nextLabel->setText(next->description);
    // needBuilding leads to another level row, and that row's level is the requirement. With 0 or
    // a row that is not found, level 1 is asked for.
    const entities::GuildLevelTpl* hall = next->needBuilding ? entities::TemplateLoader::getInstance()->findGuildLevelTpl(next->needBuilding) : nullptr;
    neededLevel = hall ? hall->level : 1;
    conditionLabel->setText(GameUtils::formatLocalized("guild.upgrade.need.level.txt", "u", unsigned{neededLevel}));
    // A negative consume would turn into a huge unsigned cost, -5 into 4294967291, so anything
    // below 1 counts as free.
    cost = next->consume > 0 ? static_cast<std::uint32_t>(next->consume) : 0;
    costLabel->setText(GameUtils::formatLocalized("guild.upgrade.wealth", "u", unsigned{cost}));
    costLabel->setColor(funds() < cost ? kRed : kWhite);
    // The hall's button stays enabled even when the funds are short; the click handler then
    // answers with a toast.
    if (kind == 1) {
        upgradeButton->setEnabled(true);
        return;
    }
    // The building must be below the hall as well as meet the row's requirement. With the hall at
    // 3 and a needed level of 3, a building at 2 may be upgraded, but one at 3 may not.
    const bool open = level < guildLevel() && guildLevel() >= neededLevel;
    conditionLabel->setColor(open ? kWhite : kRed);
    upgradeButton->setEnabled(open);
}

void UpgradeWindow::onMemuClick(engine::Object* sender) {
    if (sender == closeBtn) {
        closeWindow(true);
        return;
    }
    if (sender != upgradeButton) return;
    // The funds are read at the moment of the click, while cost dates from the last selection.
    if (funds() < cost) {
        GuildUtils::toast("donate_not_enough");
    } else if (guildLevel() >= level) {
        // Off once sent: the answer's guild record rebuilds the slots and sets it again.
        if (!upgradeButton->isEnabled()) return;
        upgradeButton->setEnabled(false);
        if (dal::gGuild) dal::gGuild->guildUpgradeBuilding(static_cast<entities::GuildUpgrade>(kind));
    } else {
        GuildUtils::toastText(GameUtils::formatLocalized("guild.upgrade.need.level.txt", "u", level + 1u));
    }
}

}  // namespace ui::guild
