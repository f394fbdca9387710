/*
 * Builds the home tab of a guild and keeps its texts current. init makes the fixed nodes with
 * empty value labels; onEnter then subscribes to guild and ranking events, requests the ranking
 * and runs the fill methods once on the data already held. Later events call the same methods
 * again. Two observers split the lifetimes: one covers the data events between onEnter and onExit,
 * the other the callbacks of rows and notice box for as long as the layer exists. A file-wide flag
 * keeps the arrears alert single.
 */
#include "ui/guild/GuildBuilding.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "dal/Range.h"
#include "engine/CharMapLabel.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/GuildMember.h"
#include "entities/TemplateLoader.h"
#include "shared/StringUtils.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/TextBox.h"
#include "ui/TipBox.h"
#include "ui/guild/BuildItem.h"
#include "ui/guild/DetailWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/building/UpgradeWindow.h"
#include "ui/guild/donate/DonateWindow.h"

namespace ui::guild {

namespace {

// Selects the hall among the level templates. Of the row found, param1 is shown as the fee and
// param2 as the member limit.
const entities::GuildUpgrade kGuildHall = static_cast<entities::GuildUpgrade>(1);
constexpr float kFactsX = -400;
// Shared by all instances, so a tab opened anew while the alert is still up adds no second one.
// Only the close handler lowers it.
bool gOwedAlertUp = false;

void onOwedAlertClosed(TipBoxState) { gOwedAlertUp = false; }

void showOwedAlert() {
    if (gOwedAlertUp) return;
    // Raised before the alert is made, so a handler that ran during the call would still leave the
    // flag down.
    gOwedAlertUp = true;
    TipBox::alert(GameUtils::getLocalizedString("guild.pop.owe.txt"), TipBox::StateHandler(shared::bind(&onOwedAlertClosed)), true, 0,
                  false);
}

}  // namespace

GuildBuilding* GuildBuilding::create() { return engine::createAutoreleased<GuildBuilding>(); }

bool GuildBuilding::isOwedAlertShown() { return gOwedAlertUp; }

bool GuildBuilding::init() {
    if (!engine::Layer::init()) return false;
    engine::Sprite* background = FrameSprite::create("ui/guild/building_bg.png");
    background->setPositionY(-40);
    addChild(background);
    levelDigits = DigitLabel::create("1", "ui/chars/level_number.png", 34, 35, '0');
    levelDigits->setPosition(-360, 140);
    addChild(levelDigits);
    nameLabel = addFact("guild.ghmc", 150);
    chairmanLabel = addFact("guild.hzmc", 120);
    placeLabel = addFact("guild.ghpm", 90);
    membersLabel = addFact("guild.ghrs", 60);
    fundsLabel = addFact("guild.ghcf", 30);
    feeLabel = addFact("guild.whfy", 0);
    engine::Sprite* contributionCaption = FrameSprite::create("ui/guild/guild_txt_gxd.png");
    contributionCaption->setAnchorPoint(engine::Point(0, 0.5f));
    contributionCaption->setPosition(kFactsX, -30);
    addChild(contributionCaption);
    contributionLabel = engine::Label::create("", "HelveticaNeue", 18);
    contributionLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // The caption is a picture, so the value starts from its measured width: one 90 wide puts the
    // value at -400 + 90 + 10 = -300.
    contributionLabel->setPosition(kFactsX + contributionCaption->getContentSize().width + 10, -30);
    addChild(contributionLabel);
    donateButton = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_donate"), shared::bind(&GuildBuilding::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    donateButton->setPosition(-300, -70);
    addChild(donateButton);
    noticeLabel = engine::Label::create("", "HelveticaNeue", 18);
    noticeLabel->setDimensions(engine::Size(200, 100));
    noticeLabel->setHorizontalAlignment(engine::TextHAlignment::Left);
    noticeLabel->setPosition(-300, -140);
    addChild(noticeLabel);
    noticeButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_change"), shared::bind(&GuildBuilding::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    noticeButton->setPosition(-300, -210);
    addChild(noticeButton);
    chairmanHint = engine::Label::create(GameUtils::getLocalizedString("guild.build.level.txt"), "HelveticaNeue-Bold", 20);
    chairmanHint->setDimensions(engine::Size(400, 60));
    chairmanHint->setHorizontalAlignment(engine::TextHAlignment::Left);
    chairmanHint->setColor(engine::Rgb{0, 255, 0});
    chairmanHint->setPosition(60, 150);
    addChild(chairmanHint);
    upgradeButton = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_up"), shared::bind(&GuildBuilding::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    upgradeButton->setPosition(340, 150);
    addChild(upgradeButton);
    return true;
}

// Puts a left-anchored caption at x = -340 and returns the empty value label that starts 10 after
// its end. Values thus follow the width of the translated text: a caption 80 wide gives x = -250.
// Only the value is returned; the caption stays as a child and is not changed again.
engine::Label* GuildBuilding::addFact(const char* caption, float y) {
    engine::Label* captionLabel = engine::Label::create(GameUtils::getLocalizedString(caption), "HelveticaNeue", 18);
    captionLabel->setAnchorPoint(engine::Point(0, 0.5f));
    captionLabel->setPosition(kFactsX + 60, y);
    addChild(captionLabel);
    engine::Label* value = engine::Label::create("", "HelveticaNeue", 18);
    value->setAnchorPoint(engine::Point(0, 0.5f));
    value->setPosition(captionLabel->getPositionX() + captionLabel->getContentSize().width + 10, y);
    addChild(value);
    return value;
}

void GuildBuilding::onEnter() {
    engine::Layer::onEnter();
    // Made anew on each entry and dropped in onExit, which ties the subscriptions below to the
    // time the layer is on stage.
    enterObserver = std::make_unique<shared::AutoObserver>();
    const shared::AutoObserver& bound = *enterObserver;
    if (dal::gGuild) {
        dal::gGuild->guildInfoEvent.attach(shared::bind_observer(&GuildBuilding::onRefresh, this, bound));
        dal::gGuild->guildBuildingEvent.attach(shared::bind_observer(&GuildBuilding::buildingInfo, this, bound));
        dal::gGuild->guildMemberListEvent.attach(shared::bind_observer(&GuildBuilding::onLevel, this, bound));
        dal::gGuild->guildPlacardEvent.attach(shared::bind_observer(&GuildBuilding::onPlacard, this, bound));
    }
    if (dal::gRange) {
        dal::gRange->rangeEvent.attach(shared::bind_observer(&GuildBuilding::onRange, this, bound));
        // Asked for after the attach, so that even an immediate answer reaches onRange.
        dal::gRange->rangeFetch(entities::RANGE_GUILD);
    }
    // Fills the tab from the data already held, without waiting for an event.
    buildingInfo();
    onRefresh();
    onLevel();
}

void GuildBuilding::onExit() {
    enterObserver.reset();
    // This layer never adds the notice box as its own child, so leaving the tab has to take it
    // down explicitly.
    if (TextBox* open = getTextBox()) open->removeFromParent();
    textBox = shared::Retainer();
    engine::Layer::onExit();
}

// The retainer can still point to a box that has left the node tree. Only a box with a parent
// counts as open; otherwise the result is null.
TextBox* GuildBuilding::getTextBox() const {
    auto* box = static_cast<TextBox*>(textBox.get());
    return box && box->getParent() ? box : nullptr;
}

// Returns before touching a label when the guild data, the hall template for the guild's level or
// the own member entry is missing, so the former texts stay whole. With 12 members and a param2 of
// 30 the members line reads "12 / 30".
void GuildBuilding::onRefresh() {
    if (!dal::gGuild) return;
    const entities::GuildInfo& info = dal::gGuild->guildInfo;
    hallRow = entities::TemplateLoader::getInstance()->findGuildLevelTpl(info.level, kGuildHall);
    if (!hallRow) return;
    const entities::GuildMember* own = GuildUtils::ownMember();
    if (!own) return;
    nameLabel->setText(info.name);
    chairmanLabel->setText(info.leaderNickname);
    onRange();
    membersLabel->setText(std::to_string(dal::gGuild->members.size()) + " / " + std::to_string(hallRow->param2));
    fundsLabel->setText(std::to_string(info.funds));
    feeLabel->setText(GameUtils::formatLocalized("guild.whfy.weelk", "d", static_cast<int>(hallRow->param1)));
    contributionLabel->setText(shared::convertNum(own->contribution) + "/" + shared::convertNum(own->totalContribution));
    noticeLabel->setText(info.notice);
    levelDigits->setText(std::to_string(info.level));
    // Runs on each completed refresh: while the alert is up the repeat is ignored, but once it is
    // closed the next refresh with a nonzero value raises it again.
    if (info.owed != 0) showOwedAlert();
}

// Kept apart from onRefresh because the place depends on the ranking data, which arrives by its
// own event. Without a character the lookup uses guild id 0.
void GuildBuilding::onRange() {
    const std::uint32_t guildId = dal::gCharacter ? dal::gCharacter->selfInfo.guildId : 0;
    placeLabel->setText(DetailWindow::placeText(guildId));
}

// Hides the three duty-bound nodes first, so a missing own entry or a lost duty leaves them
// hidden. A smaller duty value means more rights: chairman and vice chairman get both buttons, and
// only the chairman also sees the hint.
void GuildBuilding::onLevel() {
    noticeButton->setVisible(false);
    chairmanHint->setVisible(false);
    upgradeButton->setVisible(false);
    const entities::GuildMember* own = GuildUtils::ownMember();
    if (!own || own->duty > entities::GUILD_DUTY_VICE_CHAIR_MAN) return;
    noticeButton->setVisible(true);
    upgradeButton->setVisible(true);
    chairmanHint->setVisible(own->duty == entities::GUILD_DUTY_CHAIR_MAN);
}

void GuildBuilding::buildingInfo() {
    // A fresh box: the old one's layout list would still name the removed rows.
    if (rows) removeChild(rows, true);
    rows = LayoutBox::create();
    rows->setPosition(112, -85);
    addChild(rows);
    for (unsigned char index = 0; index < BuildItem::kRows; ++index) {
        BuildItem* row = BuildItem::create(index);
        // The first row that cannot be made ends the list, so the later indexes are left out too.
        if (!row) break;
        // Bound to the layer's own observer, not the one of the current entry, since the rows are
        // not rebuilt on exit.
        row->attach(shared::bind_observer(&GuildBuilding::onClose, this, observer));
        rows->addChild(row, LAYOUT_ALIGN_CENTER, 0.0f);
    }
    rows->layoutVertically(3);
}

// Hands the wish to close to the owner that called attach; without a callback nothing happens.
void GuildBuilding::onClose() {
    if (closeCallback) closeCallback();
}

// Serves all three buttons and tells them apart by comparing pointers, so a new button needs its
// own branch here.
void GuildBuilding::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == donateButton) {
        DonateWindow::open();
        // Comes last because the callback closes the owning window, which may free this tab; no
        // member should be used after it.
        onClose();
    } else if (sender == upgradeButton) {
        UpgradeWindow::open();
    } else if (sender == noticeButton) {
        TextBox* box = TextBox::create();
        if (!box) return;
        // Keeps the box reachable for onPlacard and onExit, which remove it later.
        textBox = shared::Retainer(box);
        box->editBox->setMaxLength(kNoticeCharacters);
        box->editBox->setFont(box->editBox->getFontName(), 18);
        box->editBox->setText(dal::gGuild ? dal::gGuild->guildInfo.notice : "");
        box->textHandler = shared::bind_observer(&GuildBuilding::onNotice, this, observer);
    }
}

// Only sends the text and leaves the box alone; onPlacard removes it once the result is known.
void GuildBuilding::onNotice(const std::string& text) {
    if (dal::gGuild) dal::gGuild->guildPlacardChange(text);
}

// Result 0 means success. Any other value shows the failure toast and keeps the box, so the player
// can try again. The notice label is not written here: it changes with the next onRefresh.
void GuildBuilding::onPlacard(std::uint8_t result) {
    if (result != 0) {
        GuildUtils::toast("guild.notice.fail");
        return;
    }
    GuildUtils::toast("guild.notice.success");
    if (TextBox* open = getTextBox()) open->removeFromParent();
    textBox = shared::Retainer();
}

}  // namespace ui::guild
