/*
 * Shows the weekly gift of the player's VIP level above that of the next level, and sends the
 * request to take it. init lays out the fixed parts and the empty cells once; onRefesh then fills
 * them from the character, the level templates and the gift time in dal::gVip. It runs at the end
 * of init and again on each vipUpdateEvent, so a click on the take button changes the window only
 * when that event comes.
 */
#include "ui/vip/VipWeek.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Vip.h"
#include "engine/CharMapLabel.h"
#include "engine/Clock.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/QuestTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/vip/WeekItem.h"

namespace ui::vip {

namespace {

// Month, day and year of the gift time in local time.
std::string dateOf(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // tm_mon counts from 0 and tm_year from 1900, hence the additions: 5 March 2024 gives
    // 03/05/2024 and a line break.
    std::snprintf(text, sizeof text, "%02d/%02d/%4d\n", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

// The k-th weekly drop of a level into cell k; drops past the row are not shown.
void fillRow(const std::array<WeekItem*, VipWeek::kCells>& row, const entities::VipLevelTpl& level, bool glow) {
    // Stops at the shorter of row and rewards: three rewards leave the last two cells as they
    // were, which is why onRefesh empties the row first.
    for (std::size_t k = 0; k < row.size() && k < level.weeklyRewards.size(); ++k) {
        row[k]->setItem(level.weeklyRewards[k]);
        // Has to follow setItem, which removes an old glow and makes the slot that the new one
        // needs.
        row[k]->setEffect(glow);
    }
}

}  // namespace

VipWeek* VipWeek::open() {
    return openWindow<VipWeek>();
}

VipWeek* VipWeek::create() { return engine::createAutoreleased<VipWeek>(); }

bool VipWeek::init() {
    // open doesn't load this module, so it is loaded here, before the first sprite is made from
    // it.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_VIP);
    engine::Sprite* background = FrameSprite::create("ui/vip/week_bg.png");
    if (!initWithBackground(background, true, 22, 46)) return false;
    engine::Sprite* title = FrameSprite::create("ui/vip/week_title.png");
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    engine::Sprite* titleText = FrameSprite::create("ui/vip/week_title_txt.png");
    titleText->setPositionY(145);
    addChild(titleText);
    engine::Label* getText = engine::Label::create(GameUtils::getLocalizedString("vip_get_item_txt"), "HelveticaNeue", 20);
    getText->setPositionY(145);
    addChild(getText);
    const float line = titleText->getBoundingBox().minY() - 15;
    engine::Sprite* current = FrameSprite::create("ui/vip/week_curr_txt.png");
    current->setAnchorPoint(engine::Point(0, 0.5f));
    current->setPosition(-300, line);
    addChild(current);
    engine::Sprite* getTime = FrameSprite::create("ui/vip/week_get_time.png");
    getTime->setPosition(60, line);
    addChild(getTime);
    dateLabel = engine::Label::create("00-00-00", "HelveticaNeue", 18);
    dateLabel->setAnchorPoint(engine::Point(0, 0.5f));
    dateLabel->setPosition(getTime->getBoundingBox().maxX() + 10, line - 7);
    addChild(dateLabel);
    currentLevel = levelDigits(40);
    nextLevel = levelDigits(-90);
    takeButton = Button::create(FrameSprite::create("ui/vip/week_btn_get_n.png"), FrameSprite::create("ui/vip/week_btn_get_p.png"),
                                FrameSprite::createGray("ui/vip/week_btn_get_n.png"), shared::bind(&VipWeek::onMenuClick, this));
    takeButton->setPositionY(-185);
    addChild(takeButton);
    dal::gVip->vipUpdateEvent.attach(shared::bind_observer(&VipWeek::onRefesh, this, observer));
    layoutRow(currentRow, 40);
    layoutRow(nextRow, -90);
    onRefesh();
    return true;
}

engine::CharMapLabel* VipWeek::levelDigits(float y) {
    engine::Sprite* vipText = FrameSprite::create("ui/vip/vip_txt.png");
    vipText->setPosition(-250, y);
    addChild(vipText);
    engine::CharMapLabel* digits = DigitLabel::create("0", "ui/chars/week_level_number.png", 16, 18, '0');
    // Anchored at the left edge, so a second digit, as in 10, grows to the right and not into the
    // picture beside it.
    digits->setAnchorPoint(engine::Point(0, 0.5f));
    digits->setPosition(vipText->getBoundingBox().maxX() + 5, y - 10);
    addChild(digits);
    return digits;
}

void VipWeek::layoutRow(std::array<WeekItem*, kCells>& row, float y) {
    LayoutBox* box = LayoutBox::create();
    for (int k = 0; k < kCells; ++k) {
        row[std::size_t(k)] = WeekItem::create(k);
        box->addChild(row[std::size_t(k)]);
    }
    // One layout is enough for the life of the row: a cell takes its size from its background, not
    // from the drop it shows.
    box->layoutWithGrid(1, kCells, 10, 0);
    box->setPosition(35, y);
    addChild(box);
}

void VipWeek::onRefesh() {
    // Whether the gift is due is judged here, from the clock at the time of the refresh; from
    // weeklyTime on the button is enabled.
    takeButton->setEnabled(engine::Clock::nowSeconds() >= dal::gVip->weeklyTime);
    dateLabel->setText(dateOf(dal::gVip->weeklyTime));
    const unsigned level = dal::gCharacter->selfInfo.vipLevel;
    if (currentLevel) currentLevel->setText(std::to_string(level));
    const entities::VipLevelTpl* tpl = entities::gTemplate->findVipLevel(std::uint16_t(level));
    // Without a template for the level the rows keep what they showed, because they are emptied
    // only after this test.
    if (!tpl) return;
    for (WeekItem* cell : currentRow) cell->setEmptry();
    for (WeekItem* cell : nextRow) cell->setEmptry();
    fillRow(currentRow, *tpl, true);
    if (nextLevel) nextLevel->setText(std::to_string(level + 1));
    if (const entities::VipLevelTpl* next = entities::gTemplate->findVipLevel(std::uint16_t(level + 1))) {
        fillRow(nextRow, *next, false);
    } else if (level > 8) {
        showMaxCover();
    }
}

void VipWeek::showMaxCover() {
    // onRefesh comes here on each update at the top level, but the cover and its text are added
    // only once.
    if (maxCover) return;
    engine::ColorLayer* cover = engine::ColorLayer::create(engine::Rgba{0, 0, 0, 140}, 560, 100);
    cover->setPosition(-282 - 280, -145 - 50);
    addChild(cover);
    engine::Label* text = engine::Label::create(GameUtils::getLocalizedString("vip_level_max_txt"), "HelveticaNeue", 18);
    text->setColor(engine::Rgb{166, 166, 166});
    text->setPositionY(-90);
    addChild(text);
    maxCover = cover;
}

void VipWeek::onMenuClick(engine::Object* sender) {
    if (sender == takeButton) dal::gVip->vipDrawWeekly();
}

}  // namespace ui::vip
