/*
 * Lets the player donate gold or diamonds to the guild beside a ranking of the members. A press on
 * a donate button parses the typed amount, checks it against the minimum and the wallet, and sends
 * it through guildDonate; the answer returns through guildDonateEvent to refresh, which updates
 * the totals and the table. The tabs set list, which selects the member order and the amount
 * shown, and the table asks this window for its rows. Closing the window can reopen the guild
 * window.
 */
#include "ui/guild/donate/DonateWindow.h"

#include <limits>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "engine/CharMapLabel.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/donate/DonateCell.h"

namespace ui::guild {

namespace {

const engine::Size kViewSize(460, 395);
// Has to match the row size in DonateCell.cpp, because the table spaces rows by this one and the
// cell draws itself by the other. Seven rows take 392 of the 395 units of view height.
const engine::Size kRowSize(455, 56);
constexpr float kRightX = 248;
// Ten digits are enough for the largest 32-bit amount, 4294967295, but also allow 9999999999, so
// parseAmount still has to check the range.
constexpr int kMaxInput = 10;
constexpr std::uint64_t kMaxAmount = std::numeric_limits<std::uint32_t>::max();
constexpr entities::CurrencyType kGold{1};
constexpr entities::CurrencyType kDiamonds{8};

engine::Label* addLabel(engine::Node* parent, const char* key, float x, float y) {
    engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue", 18);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

engine::CharMapLabel* addDigits(engine::Node* parent, float y) {
    engine::CharMapLabel* digits = DigitLabel::create("0", "ui/chars/donate_txt.png", 20, 27, '0');
    digits->setAnchorPoint(engine::Point(0, 0.5f));
    digits->setPosition(220, y);
    parent->addChild(digits);
    return digits;
}

void setDigits(engine::CharMapLabel* digits, std::uint32_t value) {
    if (digits) digits->setText(std::to_string(value));
}

// Null when there is no character record; the gold code then works with a balance of 0.
const entities::PlayerPrivateInfo::Wallet* wallet() { return dal::gCharacter ? &dal::gCharacter->wallet : nullptr; }

}  // namespace

DonateWindow* DonateWindow::open() { return openWindow<DonateWindow>(); }

DonateWindow* DonateWindow::create() { return engine::createAutoreleased<DonateWindow>(); }

// Reads the leading digits and stops at the first other character: "12a3" gives 12, while "" and
// "-5" give 0. An amount beyond 32 bits comes back as kMaxAmount + 1, a marker that affords
// refuses whatever the balance.
std::uint64_t DonateWindow::parseAmount(const std::string& text) {
    std::uint64_t amount = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        amount = amount * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after every digit so the sum cannot overflow 64 bits, however long the text: the
        // largest value before this test is 4294967295 * 10 + 9.
        if (amount > kMaxAmount) return kMaxAmount + 1;
    }
    return amount;
}

// The first test also guards the later cast to 32 bits, where 4294967296 would turn into 0.
bool DonateWindow::affords(std::uint64_t amount, std::uint64_t balance) { return amount <= kMaxAmount && amount <= balance; }

bool DonateWindow::init() {
    // Comes first because the controls below are built from sprite frames looked up by name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!initWithTitle("ui/guild/donate_title.png", GameUtils::getLocalizedString("guild.donate.tabs"), 0, nullptr))
        return false;
    addLeftSide();
    donateViewUI();
    return true;
}

void DonateWindow::addLeftSide() {
    engine::Sprite* panel = FrameSprite::create("ui/guild/donate_left_bg.png");
    panel->setPosition(-206, -62);
    addChild(panel);
    engine::NineSlice* bar = engine::NineSlice::createWithFrameName("ui/common/table_title_bar.png");
    // An empty slice stands in when the frame cannot be made, so the calls below have an object to
    // work on.
    if (!bar) bar = engine::NineSlice::create();
    bar->setPreferredSize(engine::Size(455, 46));
    bar->setPosition(-205, 150);
    addChild(bar);
    addLabel(this, "guild.donate.seq", -383, 150);
    addLabel(this, "guild.player.name", -228, 150);
    addLabel(this, "guild.wealth", -63, 150);
    // The window is passed as the table's source of rows and, below, as its delegate, so cellCount
    // and cellAt run on this object.
    tableView = engine::TableView::create(this, kViewSize);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    tableView->setTouchEnabled(false);
    // Turns the panel's centre into the view's lower left corner by taking off half the view size,
    // then moves it 20 down: x is -206 - 230 = -436 and y is -62 - 197.5 - 20 = -279.5.
    tableView->setPosition(-206 - kViewSize.width / 2, -62 - kViewSize.height / 2 - 20);
    addChild(tableView);
}

void DonateWindow::donateViewUI() {
    engine::Node* side = engine::Node::create();
    side->setPosition(kRightX, -62);
    addChild(side);
    side->addChild(FrameSprite::create("ui/guild/donate_right_bg.png"));
    contributionDigits = addDigits(side, 120);
    wealthDigits = addDigits(side, 75);
    goldBox = addCurrencyRow(side, "ui/guild/donate_glod.png", "ui/common/icon_gold_n.png", 0, kGoldBoxTag, &goldLabel, &goldButton);
    diamondBox = addCurrencyRow(side, "ui/guild/diamond_glod.png", "ui/common/icon_diamond_n.png", -65 * 2, kDiamondBoxTag,
                                &diamondLabel, &diamondButton);
    // Positions inside side are relative to it, so window coordinates have side's own position
    // taken off: x is 70 - 248 = -178 and y is -230 + 62 = -168.
    engine::Label* first = addLabel(side, "guild.donate.formula.content1", 70 - kRightX, -230 + 62);
    first->setAnchorPoint(engine::Point(0, 0.5f));
    engine::Label* second = addLabel(side, "guild.donate.formula.content2", 70 - kRightX, -255 + 62);
    second->setAnchorPoint(engine::Point(0, 0.5f));
}

// Builds the caption, balance, icon, input box and button of one currency. The box is returned,
// and the label and button come back through the two pointers, which must not be null.
engine::EditBox* DonateWindow::addCurrencyRow(engine::Node* side, const char* caption, const char* icon, float y, int tag,
                                              engine::Label** amount, Scale9Button** button) {
    engine::Sprite* title = FrameSprite::create(caption);
    title->setPosition(105 - kRightX, y);
    side->addChild(title);
    *amount = engine::Label::create("0", "HelveticaNeue", 18);
    (*amount)->setAnchorPoint(engine::Point(0, 0.5f));
    (*amount)->setPosition(105 - kRightX + 60, y);
    side->addChild(*amount);
    engine::Sprite* coin = FrameSprite::create(icon);
    coin->setPosition(105 - kRightX, y - 45);
    side->addChild(coin);
    engine::NineSlice* frame = engine::NineSlice::createWithFrameName("ui/guild/donate_box.png");
    if (!frame) frame = engine::NineSlice::create();
    engine::Size size = frame->getOriginalSize();
    size.height += 20;
    engine::EditBox* box = engine::EditBox::create(size, frame);
    box->setFont("HelveticaNeue-Bold", 18);
    box->setTouchPriority(-128);
    box->setMaxLength(kMaxInput);
    box->setInputMode(engine::EditBoxInputMode::Numeric);
    box->setTag(tag);
    box->setDelegate(this);
    box->setText("0");
    // Adding half the width keeps the box's left edge at -98 for any frame size, and the button's
    // position follows from the box.
    box->setPosition(105 - kRightX + 45 + size.width / 2, y - 45);
    *button = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_donate2"), 100,
                                   shared::bind(&DonateWindow::onMemuClick, this), SCALE9_BUTTON_NORMAL);
    (*button)->setPosition(box->getPositionX() + size.width / 2 + 100, y - 45);
    side->addChild(box);
    side->addChild(*button);
    return box;
}

void DonateWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    // Set again on each entry, so closing leads back to the guild window unless the flag is
    // cleared in the meantime.
    returnToGuild = 1;
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) dal::gGuild->guildDonateEvent.attach(shared::bind_observer(&DonateWindow::refresh, this, *enterObserver));
    BigWindow::onEnter();
    // Goes back to the first list before the fill below. refresh is then called with 0, the
    // success code, because other values make it return at once.
    list = 0;
    refresh(0);
}

void DonateWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    BigWindow::onExit();
}

void DonateWindow::closeWindow(bool) {
    // Copied before the close so that no member is read after it, when the window may already be
    // released.
    const bool reopenHome = returnToGuild != 0;
    BigWindow::closeWindow(true);
    if (reopenHome) GuildInfoWindow::open();
}

// Serves as the first fill and as the handler of the donation event. On 0 it clears both inputs,
// turns both buttons on again and reads the totals afresh from the guild and character records.
void DonateWindow::refresh(std::uint8_t result) {
    if (result != 0) return;
    goldButton->setEnabled(true);
    diamondButton->setEnabled(true);
    goldBox->setText("0");
    diamondBox->setText("0");
    // Null when the player has no member record, and the contribution is then shown as 0.
    const entities::GuildMember* own = GuildUtils::ownMember();
    setDigits(contributionDigits, own ? own->contribution : 0);
    setDigits(wealthDigits, dal::gGuild ? dal::gGuild->guildInfo.funds : 0);
    const auto* purse = wallet();
    goldLabel->setText(std::to_string(purse ? purse->gold : 0));
    diamondLabel->setText(std::to_string(diamondsHeld()));
    tableView->reloadData();
}

void DonateWindow::editBoxEditingDidBegin(engine::EditBox* box) {
    // Removes the default zero so that typing 5 gives "5" and not "05". A box left empty parses as
    // 0.
    if (box->getText() == "0") box->setText("");
}

// Leaving the box sends nothing; the text is read when a donate button is pressed.
void DonateWindow::editBoxReturn(engine::EditBox*) {}

void DonateWindow::onMemuClick(engine::Object* sender) {
    if (sender == goldButton) donateGold();
    if (sender == diamondButton) donateDiamonds();
}

void DonateWindow::donateGold() {
    // Empty or non-numeric text gives 0 here and so falls under the minimum test below.
    const std::uint64_t amount = parseAmount(goldBox->getText());
    if (amount < kMinGold) {
        GuildUtils::toast("guild.donate.gold.empty");
        return;
    }
    const auto* purse = wallet();
    if (!affords(amount, purse ? purse->gold : 0)) {
        GuildUtils::toast("gold_not_enough");
    } else {
        // Turned off before sending so a second press cannot repeat the donation; refresh turns it
        // on again after a successful answer.
        goldButton->setEnabled(false);
        // The cast loses nothing, because affords has already refused amounts above 32 bits.
        if (dal::gGuild) dal::gGuild->guildDonate(kGold, static_cast<std::uint32_t>(amount));
    }
    playClickSound();
}

void DonateWindow::donateDiamonds() {
    const std::uint64_t amount = parseAmount(diamondBox->getText());
    // Zero has its own message, apart from the one for an amount that is above zero but below the
    // minimum.
    if (amount == 0) {
        GuildUtils::toast("guild.donate.diamond.empty");
        return;
    }
    if (amount < kMinDiamonds) {
        GuildUtils::toast("guild.donate.diamond.empty1");
        return;
    }
    // A shortfall leads to the charge offer here, where the gold path only shows a toast. An
    // amount too large for 32 bits takes this branch too, whatever the balance.
    if (!affords(amount, diamondsHeld())) {
        charge::ChargeWindow::offer();
    } else {
        diamondButton->setEnabled(false);
        if (dal::gGuild) dal::gGuild->guildDonate(kDiamonds, static_cast<std::uint32_t>(amount));
    }
    playClickSound();
}

bool DonateWindow::onBeforeSelectTab(int index) {
    if (index != 0 && index != 1) return false;
    // Must be set before the reload, since cellCount, rowAt and cellAt all read it. Index 0 shows
    // today's donations and 1 the total contributions; other tabs are refused.
    list = index;
    // The table is null until addLeftSide has run, so a tab chosen before that only records the
    // list.
    if (tableView) tableView->reloadData();
    return BigWindow::onBeforeSelectTab(index);
}

// Gives null without a guild record or past the end of the list, and cellAt turns that into a row
// with an empty name and zero values.
const entities::GuildMember* DonateWindow::rowAt(unsigned index) const {
    if (!dal::gGuild) return nullptr;
    const auto& order = list == 0 ? dal::gGuild->membersByToday : dal::gGuild->membersByTotal;
    return index < order.size() ? order[index] : nullptr;
}

unsigned DonateWindow::cellCount(engine::TableView*) {
    if (!dal::gGuild) return 0;
    // Has to pick the same list as rowAt; a count taken from a longer list would add blank rows at
    // the end.
    return static_cast<unsigned>((list == 0 ? dal::gGuild->membersByToday : dal::gGuild->membersByTotal).size());
}

engine::Size DonateWindow::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* DonateWindow::cellAt(engine::TableView* table, unsigned index) {
    const entities::GuildMember* member = rowAt(index);
    const std::string name = member ? member->nickname : std::string();
    const std::uint32_t value = member ? (list == 0 ? member->todayDonate : member->totalContribution) : 0;
    const std::uint32_t uid = member ? member->uid : 0;
    const auto row = static_cast<std::uint16_t>(index);
    // A recycled cell is refilled instead of building a new one. The cast holds because this
    // method supplies the table with DonateCell objects only.
    if (auto* cell = static_cast<DonateCell*>(table->dequeueCell())) {
        cell->updateCell(row, name, value, uid);
        return cell;
    }
    return DonateCell::create(row, name, value, uid);
}

void DonateWindow::cellTouched(engine::TableView*, engine::TableCell*) { engine::log("guild donation: a row was touched"); }

// Relies on the same rule as cellAt: each cell in this table is a DonateCell.
void DonateWindow::cellHighlight(engine::TableView*, engine::TableCell* cell) { static_cast<DonateCell*>(cell)->selectCell(); }

void DonateWindow::cellUnhighlight(engine::TableView*, engine::TableCell* cell) {
    static_cast<DonateCell*>(cell)->unSelectCell();
}

}  // namespace ui::guild
