/*
 * Builds and drives the menu overlay for the city and map views: player panel, tagged buttons,
 * three level-gated menus and a bottom bar. initWithType creates the fixed parts, attaches to the
 * data objects' events, then calls several handlers once to fill the parts in. Changes of level or
 * first-charge state end in updateLevelVisible, which rebuilds the menus from one retained set of
 * items. Clicks on items and tagged buttons meet in onMenuClick, and openFor turns the tag into a
 * window or action. One timer refreshes clock, badges and glows; another plays queued gains.
 */
#include "scene/main/MainMenuLayer.h"

#include <algorithm>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/AssetsLoader.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/CombatReport.h"
#include "dal/Friends.h"
#include "dal/Guild.h"
#include "dal/Mail.h"
#include "dal/Map.h"
#include "dal/Misc.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "dal/Sign.h"
#include "dal/Spell.h"
#include "dal/Subject.h"
#include "dal/UpdateResource.h"
#include "engine/Log.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Array.h"
#include "engine/CharMapLabel.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "entities/QuestInfo.h"
#include "entities/GuildMember.h"
#include "entities/QuestTpl.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "scene/Monitor.h"
#include "scene/MainMenuContainer.h"
#include "scene/main/ChatLineText.h"
#include "scene/main/MainScene.h"
#include "scene/main/EnergyGiftBag.h"
#include "scene/main/NoticeTip.h"
#include "scene/main/OpeningPanel.h"
#include "scene/main/PlayerGates.h"
#include "scene/main/QuestTrackPanel.h"
#include "shared/MachTimer.h"
#include "shared/StringUtils.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/OpenOnLevel.h"
#include "ui/ProgressBar.h"
#include "ui/army/ArmyWindow.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/ItemSlot.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/charge/FirstChargeWindow.h"
#include "ui/combatreport/CombatReportWindow.h"
#include "ui/fb/FbWindow.h"
#include "ui/friends/FriendWindow.h"
#include "ui/guild/GuildWindow.h"
#include "ui/help/HelperWindow.h"
#include "ui/help/TutorialWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/mail/MailWindow.h"
#include "ui/market/MarketWindow.h"
#include "ui/quest/QuestWindow.h"
#include "ui/range/RangeWindow.h"
#include "ui/spell/SpellTabsWindow.h"
#include "ui/story/StoryWindow.h"
#include "ui/subject/SubjectWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/GiftWindow.h"
#include "ui/vip/VipTag.h"
#include "ui/vip/VipWindow.h"
#include "ui/workshop/WorkshopWindow.h"

namespace scene::main {

namespace {

constexpr const char* kItemBackground = "scene/main/menu/menu_bg.png";
// Indexed by the Item value: createItems uses one number for the image, the tag and the slot in
// items. The order must follow the enum, or an icon would open another feature's window. The
// suffixes _n.png and _p.png are added for the normal and pressed faces.
const char* const kItemImages[MainMenuLayer::ITEM_COUNT] = {
    "btn_gift",  "btn_subject", "btn_helper",   "btn_charge",    "firstcharge_btn", "btn_update_reward",
    "btn_quest", "btn_story",   "btn_friend",   "btn_tutorial",  "btn_horoscope",   "btn_guild",
    "btn_spell", "btn_force",   "btn_workshop", "btn_bag",
};

// An item of a menu: from its level, and at exactly that level only with the guide set.
struct Gate {
    MainMenuLayer::Item item;
    std::uint16_t fromLevel;
    int guideAtLevel;  // -1: none
};
// Rows join the bottom menu in this order. The workshop row {12, 2} means absent at level 11,
// visible at 12 only if guide 2 is set, and visible from 13 on regardless. Spell and army carry -1
// because rebuildBottomMenu decides them by tutorial step instead.
const Gate kBottomGates[] = {
    {MainMenuLayer::ITEM_TUTORIAL, 10, 29}, {MainMenuLayer::ITEM_HOROSCOPE, 30, 18},
    {MainMenuLayer::ITEM_GUILD, 26, 5},     {MainMenuLayer::ITEM_SPELL, 7, -1},
    {MainMenuLayer::ITEM_ARMY, 6, -1},      {MainMenuLayer::ITEM_WORKSHOP, 12, 2},
    {MainMenuLayer::ITEM_BAG, 3, -1},
};

constexpr std::uint16_t kMallLevel = 15;
constexpr std::uint16_t kRankingLevel = 20;
constexpr std::uint16_t kMailLevel = 5;
constexpr std::uint16_t kChatLevel = 15;
constexpr std::uint32_t kSpellStep = 21;
constexpr std::uint32_t kArmyStep = 18;
constexpr engine::Rgb kGoldColour{253, 251, 166};
constexpr std::uint16_t kGuideFromLevel = 7;
constexpr std::uint16_t kFullEnergy = 200;
constexpr std::uint16_t kAutoMoveLevel = 5;
constexpr std::uint16_t kTopLevel = 80;
constexpr int kGlowTag = 77;
constexpr std::int32_t kGuildSignUp = 2;
constexpr std::uint16_t kGuildBadgeAbove = 14;
constexpr std::uint16_t kUpdateRewardLevel = 15;
constexpr std::uint16_t kFeatureWindowAbove = 26;
constexpr int kHelperFeatureWindow = 1;
constexpr std::uint32_t kFeatureWindowLead = 300;
constexpr float kItemFlight = 150;
constexpr engine::Rgb kWalletGainColour{47, 255, 62};
constexpr std::uint16_t kGuideToLevel = 29;

// Priority of a quest's condition type (1 to 31), lower first; others come last.
constexpr int kQuestPriority[32] = {99, 22, 8,  14, 13, 10, 99, 9,  99, 99, 12, 17, 18, 7,  1, 2,
                                    3,  21, 99, 99, 99, 6,  11, 4,  99, 5,  15, 16, 99, 99, 19, 20};
// Type 14 gives 1 and comes first, type 15 gives 2; type 0 or 40 falls outside the table's range
// and gives 99. The range test also keeps a bad type from reading past the array.
int questPriority(const entities::QuestInfo* quest) {
    int type = quest->tpl->condType;
    return type >= 1 && type <= 31 ? kQuestPriority[type] : 99;
}
constexpr engine::Rgb kFullColour{255, 0, 0};

bool updateRewardPending() {
    const auto& sections = dal::AssetsLoader::getInstance()->getSections();
    // One undrawn section is enough. With no sections at all any_of gives false, so nothing is
    // pending.
    return std::any_of(sections.begin(), sections.end(), [](const auto& section) { return !section.rewardDrawn; });
}

// Wider than updateRewardPending: the menu item also stays while assets are still missing, whereas
// its glow needs a reward that can be drawn.
bool updateRewardWanted() { return !dal::AssetsLoader::getInstance()->isAllAssetsReady() || updateRewardPending(); }

// Chairman, vice chairman and officers see the applications waiting for them.
bool reviewsApplications() {
    if (!dal::gGuild || !dal::gCharacter || dal::gCharacter->selfInfo.guildId == 0) return false;
    const std::uint32_t uid = dal::gCharacter->selfInfo.uid;
    for (const auto& member : dal::gGuild->members)
        if (member->uid == uid) return member->duty <= entities::GUILD_DUTY_OFFICER;
    return false;
}

engine::Size windowSize() { return engine::Director::getInstance()->getWindowSize(); }

// Places the icon's left edge at the given point and the label directly after it. An icon 24 wide
// at x 120 puts the text at 144; if the icon is missing, the text starts at 120 itself.
engine::Label* walletLabel(engine::Node* parent, const char* icon, const engine::Point& at) {
    engine::Sprite* sprite = engine::Sprite::create(icon);
    float right = at.x;
    if (sprite) {
        sprite->setAnchorPoint(engine::Point(0, 0.5f));
        sprite->setPosition(at);
        parent->addChild(sprite);
        right += sprite->getContentSize().width;
    }
    engine::Label* label = engine::Label::create("0", "HelveticaNeue-Bold", 14, engine::Size(120, 20),
                                                 engine::TextHAlignment::Left);
    label->setColor(kGoldColour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(right, at.y - 1));
    parent->addChild(label);
    return label;
}

}  // namespace

MainMenuLayer* MainMenuLayer::create(MenuType type) {
    auto* layer = new MainMenuLayer();
    if (!layer->initWithType(type)) {
        // Deleted directly because the layer has not been autoreleased yet; doing both would free
        // it twice.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MainMenuLayer::~MainMenuLayer() {
    // Balances the retain in initWithType and drops the reference that kept unshown items alive.
    if (itemList) itemList->release();
}

// Yields a sprite in any case: a missing icon leaves the bare background, a missing background an
// empty sprite. createItems and the flying bag both rely on that and do not check the result.
engine::Sprite* MainMenuLayer::createMenuWithBg(const char* image) {
    engine::Sprite* background = engine::Sprite::create(kItemBackground);
    if (!background) {
        // without its art the item still stands, empty, so the menu keeps its places
        engine::log("main menu: no %s", kItemBackground);
        background = engine::Sprite::create();
    }
    if (engine::Sprite* icon = engine::Sprite::create(image)) {
        icon->setPosition(engine::Point(background->getContentSize().width / 2, background->getContentSize().height / 2));
        background->addChild(icon);
    }
    return background;
}

// The build order matters. The FB button and left column measure the panel, the menus need the
// mall plate, bar height and switch button, and the handlers called at the end write to nearly all
// of these. A new part has to exist before the first onCharacterUpdate.
bool MainMenuLayer::initWithType(MenuType type) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    if (!engine::Layer::init()) return false;
    menuEnabled = true;
    menuType = type;
    itemList = engine::Array::create(13);
    // An item that its level does not allow has no parent, and a rebuild detaches the others for a
    // moment. This reference keeps the raw pointers in items valid through those gaps.
    itemList->retain();
    createItems();
    buildCharacterPanel();
    buildFbButton();
    buildCorner();
    buildLeftColumn();
    buildBottomBar();
    if (dal::gCharacter) {
        dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&MainMenuLayer::onCharacterUpdate, this, observer));
        dal::gCharacter->levelUpEvent.attach(shared::bind_observer(&MainMenuLayer::onCharacterLevelUp, this, observer));
        dal::gCharacter->energyEvent.attach(
            shared::bind_observer(&MainMenuLayer::onCharacterEnergyUpdate, this, observer));
        dal::gCharacter->vipLevelUpEvent.attach(shared::bind_observer(&MainMenuLayer::onVipLevelUp, this, observer));
    }
    if (dal::gCDList) dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&MainMenuLayer::onCDListUpdate, this, observer));
    if (dal::gFriends) {
        dal::gFriends->chatEvent.attach(shared::bind_observer(&MainMenuLayer::onChatUpdate, this, observer));
        dal::gFriends->msgCountEvent.attach(shared::bind_observer(&MainMenuLayer::updateChatCount, this, observer));
        dal::gFriends->applyUpdateEvent.attach(shared::bind_observer(&MainMenuLayer::updateChatCount, this, observer));
        dal::gFriends->lastChatEvent.attach(shared::bind_observer(&MainMenuLayer::onChatReceiveUpdate, this, observer));
    }
    if (dal::gQuest) dal::gQuest->questUpdateEvent.attach(shared::bind_observer(&MainMenuLayer::onQuestUpdate, this, observer));
    if (dal::gNovice)
        dal::gNovice->stepEvent.attach(shared::bind_observer(&MainMenuLayer::disableQuestGuide, this, observer));
    if (dal::gSubject) {
        dal::gSubject->firstChargeEvent.attach(shared::bind_observer(&MainMenuLayer::onFirstChargeUpdate, this, observer));
        dal::gSubject->subjectNewEvent.attach(shared::bind_observer(&MainMenuLayer::onSubjectNotifyNew, this, observer));
        dal::gSubject->subjectProgressEvent.attach(
            shared::bind_observer(&MainMenuLayer::onSubjectNotifyNew, this, observer));
    }
    if (dal::gGuild) {
        dal::gGuild->guildStoryStateEvent.attach(shared::bind_observer(&MainMenuLayer::setGuildStoryEffect, this, observer));
        dal::gGuild->guildStorySignupEvent.attach(
            shared::bind_observer(&MainMenuLayer::onUpdateGuildSignupState, this, observer));
    }
    Monitor::getInstance()->windowEvent.attach(shared::bind_observer(&MainMenuLayer::onWindowOpen, this, observer));
    if (dal::gCombatReport)
        dal::gCombatReport->reportsEvent.attach(shared::bind_observer(&MainMenuLayer::onCombatReportUpdate, this, observer));
    if (dal::gMap) dal::gMap->autoMoveEvent.attach(shared::bind_observer(&MainMenuLayer::onAutoMoveUpdate, this, observer));
    if (dal::gUpdateResource)
        dal::gUpdateResource->rewardUpdateEvent.attach(
            shared::bind_observer(&MainMenuLayer::onUpdateResourceReward, this, observer));
    // The events report later changes only, so the present state is fetched by hand once
    // everything is built and attached.
    onCharacterUpdate();
    onQuestUpdate();
    onCDListUpdate();
    onCombatReportUpdate();
    // The button is created together with the quest tracker, so it can be absent. It belongs to
    // the map view and appears from level 5.
    if (ui::Button* autoMove = getButton(BUTTON_AUTO_MOVE))
        autoMove->setVisible(menuType == MENU_TYPE_MAP && PlayerGates::level() >= kAutoMoveLevel);
    return true;
}

void MainMenuLayer::createItems() {
    for (int item = 0; item < ITEM_COUNT; ++item) {
        std::string base = std::string("scene/main/menu/") + kItemImages[item];
        engine::MenuItemSprite* menuItem =
            engine::MenuItemSprite::create(createMenuWithBg((base + "_n.png").c_str()),
                                           createMenuWithBg((base + "_p.png").c_str()), nullptr, this,
                                           &MainMenuLayer::onMenuClick);
        // onMenuClick reads this tag back as the Item to open.
        menuItem->setTag(item);
        itemList->add(menuItem);
        items[item] = menuItem;
    }
    // Badges hang on the items rather than on the menus, so they move along when a menu is
    // replaced.
    questBadge = NoticeTip::create()->AddTo(items[ITEM_QUEST]);
    friendBadge = NoticeTip::create()->AddTo(items[ITEM_FRIEND]);
    spellBadge = NoticeTip::create()->AddTo(items[ITEM_SPELL]);
    guildBadge = NoticeTip::create()->AddTo(items[ITEM_GUILD]);
}

// Falls back to an empty button, so callers can position and add the result without a null check.
// The vector keeps a plain pointer and does not own the button: the caller must add it to a parent
// that lives as long as this layer.
ui::Button* MainMenuLayer::makeButton(const char* normal, const char* pressed, Item tag) {
    ui::Button* button = ui::Button::create(normal, pressed, shared::bind(&MainMenuLayer::onMenuClick, this));
    if (!button) button = ui::Button::create();
    button->setTag(tag);
    buttons.push_back(button);
    return button;
}

// Searches by tag and gives null when no such button was built. Switch, chat and message come from
// makeButton without a condition, so their users skip the check; FB and auto-move may be missing
// and need it.
ui::Button* MainMenuLayer::getButton(Item tag) const {
    for (ui::Button* button : buttons)
        if (button->getTag() == tag) return button;
    return nullptr;
}

void MainMenuLayer::buildCharacterPanel() {
    engine::Size window = windowSize();
    panel = engine::Sprite::create("scene/main/menu/character_bg.png");
    // An empty sprite stands in for missing art, since later code adds children to the panel and
    // measures it without checking.
    if (!panel) panel = engine::Sprite::create();
    engine::Size size = panel->getContentSize();
    panel->setPosition(engine::Point(size.width / 2 + 2, window.height - size.height / 2 - 2));
    addChild(panel);
    ui::Button* avatar = makeButton("ui/common/avatar_1_1.png", "ui/common/avatar_1_1.png", BUTTON_AVATAR);
    avatar->setPosition(engine::Point(70, 95));
    panel->addChild(avatar);
    vipTag = ui::vip::VipTag::create();
    if (vipTag) {
        vipTag->setPosition(engine::Point(165, 137));
        vipTag->setClickRegionFactor(2.2f, DIRECTION_UP_LEFT);
        vipTag->setClickHandler(shared::bind(&MainMenuLayer::onVipClick, this));
        panel->addChild(vipTag);
    }
    nickname = engine::Label::create("", "HelveticaNeue-Bold", 16, engine::Size(120, 20), engine::TextHAlignment::Left);
    nickname->setPosition(engine::Point(280, 132));
    panel->addChild(nickname);
    levelLabel = engine::Label::create("1", "HelveticaNeue-Bold", 16);
    levelLabel->setColor(engine::Rgb{241, 125, 0});
    levelLabel->setPosition(engine::Point(17, 60));
    panel->addChild(levelLabel);
    goldLabel = walletLabel(panel, "ui/common/icon_gold_n.png", engine::Point(120, 49));
    diamondLabel = walletLabel(panel, "ui/common/icon_diamond_n.png", engine::Point(195, 50));
    boundDiamondLabel = walletLabel(panel, "ui/common/icon_diamond_bind_n.png", engine::Point(270, 50));
    if (engine::Sprite* blood = engine::Sprite::create("scene/main/menu/character_blood.png")) {
        blood->setPosition(engine::Point(226, 106));
        panel->addChild(blood);
    }
    // Both halves are kept because onCharacterUpdate writes the same blood value on either side of
    // the slash.
    bloodDigits = addFraction(engine::Point(226, 106));
    energyEmpty = engine::Sprite::create("scene/main/menu/character_energy_empty.png");
    energyBar = ui::ProgressBar::create(engine::Sprite::create("scene/main/menu/character_energy_empty.png"),
                                        engine::Sprite::create("scene/main/menu/character_energy.png"), 0);
    if (energyEmpty && energyBar) {
        energyEmpty->setPosition(engine::Point(226, 80));
        // Pulses between opacity 30 and 100, half a second each way. onCharacterEnergyUpdate shows
        // it at zero energy, when the bar itself is hidden.
        energyEmpty->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeTo::create(0.5f, 30), engine::FadeTo::create(0.5f, 100))));
        panel->addChild(energyEmpty);
        energyBar->setPosition(engine::Point(226, 80));
        panel->addChild(energyBar);
    }
    std::array<engine::CharMapLabel*, 2> energy = addFraction(engine::Point(226, 80));
    energyDigits = energy[0];
    // The right half is the fixed maximum 200, written once; later updates touch energyDigits on
    // the left alone.
    if (energy[1]) energy[1]->setText(std::to_string(kFullEnergy));
}

// Puts a slash at the given point with a number on each side. For x 226 the left number ends at
// 221 and the right one starts at 231. Because of the anchors longer numbers grow outwards and do
// not run into the slash.
std::array<engine::CharMapLabel*, 2> MainMenuLayer::addFraction(const engine::Point& at) {
    engine::Label* slash = engine::Label::create("/", "HelveticaNeue-Bold", 15);
    slash->setPosition(at);
    panel->addChild(slash, 1);
    std::array<engine::CharMapLabel*, 2> digits{};
    for (int side = 0; side < 2; ++side) {
        digits[side] = ui::DigitLabel::create("0", "ui/chars/main_number.png", 12, 18, '0');
        digits[side]->setScale(0.8f);
        digits[side]->setAnchorPoint(engine::Point(side == 0 ? 1.0f : 0.0f, 0.5f));
        digits[side]->setPosition(engine::Point(at.x + (side == 0 ? -5 : 5), at.y));
        panel->addChild(digits[side], 1);
    }
    return digits;
}

void MainMenuLayer::buildFbButton() {
    engine::Sprite* grey = engine::Sprite::create("ui/common/fb_btn_n.png");
    if (grey) grey = GameUtils::spriteBecomeGray(grey);
    ui::Button* fb = ui::Button::create(engine::Sprite::create("ui/common/fb_btn_n.png"),
                                        engine::Sprite::create("ui/common/fb_btn_p.png"), grey,
                                        shared::bind(&MainMenuLayer::onMenuClick, this));
    if (!fb) return;
    fb->setTag(BUTTON_FB);
    // Registered by hand, since this button is made from sprites and does not pass through
    // makeButton. Without the entry setMenuEnable could not find it.
    buttons.push_back(fb);
    engine::Size size = fb->getContentSize();
    fb->setPosition(engine::Point(panel->getContentSize().width + size.width / 2 + 10, windowSize().height - size.height));
    addChild(fb);
}

void MainMenuLayer::buildCorner() {
    engine::Size window = windowSize();
    mallPlate = engine::Sprite::create("scene/main/menu/bg_mall.png");
    // The clock and mall button are attached to this plate and rebuildTopMenu subtracts its width,
    // so a missing image is replaced by an empty sprite.
    if (!mallPlate) mallPlate = engine::Sprite::create();
    engine::Size plate = mallPlate->getContentSize();
    mallPlate->setPosition(engine::Point(window.width - plate.width / 2 - 2, window.height - plate.height / 2 - 2));
    addChild(mallPlate);
    clock = ui::DigitLabel::create("00:00:00", "ui/chars/main_time_chars.png", 13, 16, '0');
    clock->setPosition(engine::Point(28, plate.height - 23));
    mallPlate->addChild(clock);
    ui::Button* mall = makeButton("scene/main/menu/btn_mall_n.png", "scene/main/menu/btn_mall_p.png", BUTTON_MALL);
    mall->setPosition(engine::Point(62, 62));
    mallPlate->addChild(mall);
    rankingPlate = engine::Sprite::create("scene/main/menu/bg_mall_by.png");
    engine::Sprite* mailPlate = engine::Sprite::create("scene/main/menu/bg_mall_by.png");
    if (!rankingPlate || !mailPlate) return;
    rankingPlate->setPosition(engine::Point(10, 10));
    mallPlate->addChild(rankingPlate);
    engine::Point centre(rankingPlate->getContentSize().width / 2, rankingPlate->getContentSize().height / 2);
    ui::Button* ranking =
        makeButton("scene/main/menu/btn_ranking_n.png", "scene/main/menu/btn_ranking_p.png", BUTTON_RANKING);
    ranking->setPosition(centre);
    // As a child of the plate the button disappears with it when updateLevelVisible hides the
    // plate below level 20.
    rankingPlate->addChild(ranking);
    mailPlate->setPosition(engine::Point(95, -5));
    mallPlate->addChild(mailPlate);
    ui::Button* mail = makeButton("scene/main/menu/btn_mail_n.png", "scene/main/menu/btn_mail_p.png", BUTTON_MAIL);
    // The ranking plate's centre fits here too, because both plates use the same image.
    mail->setPosition(centre);
    mailPlate->addChild(mail);
    mailBadge = NoticeTip::create()->AddTo(mail);
}

void MainMenuLayer::buildLeftColumn() {
    engine::Size window = windowSize();
    float panelHeight = panel->getContentSize().height;
    // Windows higher than 700 get wider gaps. At height 768 the queue button sits 155 below the
    // panel's lower reach and the next entries follow in steps of 110; at 640 the figures are 130
    // and 100.
    float a = window.height > 700 ? 155 : 130;
    ui::Button* cdList = makeButton("scene/main/menu/btn_cdlist_n.png", "scene/main/menu/btn_cdlist_p.png", BUTTON_CDLIST);
    cdList->setPosition(engine::Point(cdList->getContentSize().width / 2 + 12, window.height - panelHeight - a));
    cdList->setVisible(menuType == MENU_TYPE_CITY);
    addChild(cdList);
    cdListBadge = NoticeTip::create()->AddTo(cdList);
    float b = window.height > 700 ? 110 : 100;
    float c = window.height > 700 ? 55 : 35;
    energyGiftBag = EnergyGiftBag::create();
    if (energyGiftBag) {
        energyGiftBag->setPosition(
            engine::Point(energyGiftBag->getContentSize().width / 2 + 17, cdList->getPositionY() - b));
        // Starts hidden; updateLevelVisible shows it from level 18.
        energyGiftBag->setVisible(false);
        addChild(energyGiftBag);
    }
    ui::Button* message =
        makeButton("scene/main/menu/btn_message_n.png", "scene/main/menu/btn_message_p.png", BUTTON_MESSAGE);
    float bagWidth = energyGiftBag ? energyGiftBag->getContentSize().width : 0;
    // If the gift bag could not be made, its height is worked out as if it were there, so the
    // message button keeps its place in the column.
    float bagY = energyGiftBag ? energyGiftBag->getPositionY() : cdList->getPositionY() - b;
    message->setPosition(engine::Point(bagWidth / 2 + 17, bagY - b));
    message->setVisible(false);
    addChild(message);
    messageBadge = NoticeTip::create()->AddTo(message);
    questTracker = QuestTrackPanel::create();
    if (questTracker) {
        ui::Button* autoMove =
            makeButton("scene/main/menu/btn_auto_move.png", "scene/main/menu/btn_auto_move.png", BUTTON_AUTO_MOVE);
        autoMove->setVisible(false);
        addChild(autoMove);
        questTracker->setMenuType(menuType);
        questTracker->setPosition(
            engine::Point(questTracker->getContentSize().width / 2, window.height - panelHeight - c));
        questTracker->setVisible(false);
        addChild(questTracker);
        // Set last because it is measured from the tracker, which gets its own position just
        // above.
        autoMove->setPosition(questTracker->getPosition() + engine::Point(20, 0));
    }
    openingPanel = OpeningPanel::create();
    if (openingPanel) {
        openingPanel->setPosition(engine::Point(window.width - openingPanel->getContentSize().width / 2,
                                                window.height - panelHeight - 55));
        openingPanel->setVisible(false);
        addChild(openingPanel);
    }
    ui::Button* exit = makeButton("scene/main/menu/btn_exit_n.png", "scene/main/menu/btn_exit_p.png", BUTTON_EXIT);
    exit->setPosition(engine::Point(window.width - exit->getContentSize().width / 2 - 2, cdList->getPositionY() + 50));
    exit->setVisible(menuType == MENU_TYPE_MAP);
    addChild(exit);
}

void MainMenuLayer::buildBottomBar() {
    engine::Size window = windowSize();
    experienceBar = ui::ProgressBar::create(engine::Sprite::create("scene/main/menu/exp_bar_bg.png"),
                                            engine::Sprite::create("scene/main/menu/exp_bar.png"), 0);
    if (experienceBar) {
        // Chat button, switch button, chat text and bottom menu are all raised by this height so
        // that they stand clear of the bar.
        barHeight = experienceBar->getContentSize().height;
        experienceBar->setPosition(engine::Point(window.width / 2, barHeight / 2));
        float width = experienceBar->getContentSize().width;
        // Stretches the bar over the full window: art 480 wide in a window of 960 gets a scale of
        // 2. The test avoids dividing by zero when the art has no width.
        if (width > 0) experienceBar->setScaleX(window.width / width);
        addChild(experienceBar, 1);
    }
    ui::Button* chat = makeButton("scene/main/menu/btn_chat_n.png", "scene/main/menu/btn_chat_p.png", BUTTON_CHAT);
    engine::Size chatSize = chat->getContentSize();
    chat->setPosition(engine::Point(chatSize.width / 2 + 2, chatSize.height / 2 + barHeight + 2));
    addChild(chat);
    chatGlow = engine::Sprite::create();
    chatGlow->setScale(0.6f);
    chatGlow->setPosition(engine::Point(chatSize.width / 2 - 6, chatSize.height / 2 - 6));
    chatGlow->setVisible(false);
    chat->addChild(chatGlow);
    chatPanel = engine::Node::create();
    chatPanel->setAnchorPoint(engine::Point(0, 0));
    chatPanel->setPosition(engine::Point(0, -2 * chatSize.height));
    addChild(chatPanel);
    for (int i = 0; i < 3; ++i) {
        engine::Label* label = engine::Label::create("", "HelveticaNeue", 24, engine::Size(460, 0),
                                                     engine::TextHAlignment::Left, engine::TextVAlignment::Bottom);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(engine::Point(chatSize.width + 10, barHeight + 24));
        chatPanel->addChild(label);
        chatLabels.push_back(label);
    }
    ui::Button* toggle = makeButton("scene/main/menu/btn_switch_n.png", "scene/main/menu/btn_switch_p.png", BUTTON_SWITCH);
    engine::Size switchSize = toggle->getContentSize();
    toggle->setPosition(engine::Point(window.width - switchSize.width / 2 - 2, switchSize.height / 2 + barHeight + 2));
    addChild(toggle, 1);
    arrow = engine::Sprite::create("scene/main/menu/btn_switch_arrow.png");
    // The arrow must exist even without its art, since its tag stores the toolbar state.
    if (!arrow) arrow = engine::Sprite::create();
    arrow->setPosition(engine::Point(switchSize.width / 2 + 5, switchSize.height / 2 - 4));
    // This tag is the record of folded or unfolded. openFor reads it to pick the next state and
    // updateLevelVisible to place rebuilt menus.
    arrow->setTag(ARROW_STATE_UNFOLDED);
    toggle->addChild(arrow);
    bagFly = createMenuWithBg("scene/main/menu/btn_bag_n.png");
    // The resting height doubles as the mark for not yet placed, which placeBagFlySprite tests.
    bagFly->setPositionY(kFlyInRestY);
    bagFly->setVisible(false);
    addChild(bagFly, 2);
}

void MainMenuLayer::onEnter() {
    engine::Layer::onEnter();
    // The timers run from onEnter to onExit, so nothing ticks while the layer is off stage. Chat
    // lines and the update reward are refreshed here because they may have changed meanwhile.
    schedule(&MainMenuLayer::updateTime, 1.0f);
    schedule(&MainMenuLayer::showItemEffect, kEffectSeconds);
    onChatUpdate(entities::CHAT_WORLD);
    onUpdateResourceReward();
}

void MainMenuLayer::onExit() {
    unschedule(&MainMenuLayer::updateTime);
    unschedule(&MainMenuLayer::showItemEffect);
    engine::Layer::onExit();
}

// Present means attached to one of the three menus. An item that is merely invisible, such as a
// locked workshop at level 12, still counts.
bool MainMenuLayer::isItemPresent(Item item) const {
    engine::Node* parent = items[item]->getParent();
    return parent && (parent == topMenu || parent == rightMenu || parent == bottomMenu);
}

// Swaps a menu for a new one holding the given items, and returns it for the caller to store and
// position. With no old menu it just creates one.
engine::Menu* MainMenuLayer::replaceMenu(engine::Menu* old, const std::vector<engine::MenuItemSprite*>& shown) {
    if (old) {
        for (engine::MenuItemSprite* item : items)
            if (item->getParent() == old) item->removeFromParentAndCleanup(false);
        old->removeFromParent();
    }
    engine::Menu* menu = engine::Menu::create();
    for (engine::MenuItemSprite* item : shown) menu->addChild(item);
    addChild(menu);
    return menu;
}

// Brings everything that depends on the level into line. It is also called when the level is
// unchanged but an item has to come or go, so it must give the same result when repeated.
void MainMenuLayer::updateLevelVisible(std::uint16_t level) {
    if (rankingPlate) rankingPlate->setVisible(level > 19);
    if (energyGiftBag) energyGiftBag->setVisible(level > 17);
    rebuildTopMenu(level);
    rebuildRightMenu(level);
    rebuildBottomMenu(level);
    // The rebuild has just put both menus at their home positions. With the toolbar folded they
    // have to be moved off screen again, or a level-up would make them reappear.
    if (arrow->getTag() == ARROW_STATE_FOLDED) {
        rightMenu->setPosition(engine::Point(rightHome.x, -windowSize().height));
        bottomMenu->setPosition(engine::Point(2 * windowSize().width, bottomHome.y));
    } else {
        placeBagFlySprite();
    }
    for (ui::Button* button : buttons)
        if (button->getTag() == BUTTON_CHAT) button->setVisible(level >= kChatLevel);
    chatPanel->setVisible(level >= kChatLevel);
    // kFlyInRestY serves as a marker here, not as elapsed time: updateTime restarts the helper
    // glow when it sees this value.
    updateTime(kFlyInRestY);
    onSubjectNotifyNew();
    setGlow(ITEM_UPDATE_REWARD, isItemPresent(ITEM_UPDATE_REWARD) && updateRewardPending());
    setGuildStoryEffect();
}

// Moves the flying bag onto the bag item the first time that item is in a menu. The bag's y then
// differs from the resting value, so later calls return at once. Callers invoke it while the menu
// is unfolded or before it slides away, as a folded menu would give a point off screen.
void MainMenuLayer::placeBagFlySprite() {
    if (bagFly->getPositionY() != kFlyInRestY || !bagFly->getParent()) return;
    engine::MenuItemSprite* bag = items[ITEM_BAG];
    if (!bag->getParent()) return;
    // The item's position is relative to its menu, so it goes through world space to reach this
    // layer's coordinates.
    engine::Point world = bag->getParent()->convertToWorldSpace(bag->getPosition());
    bagFly->setPosition(convertToNodeSpace(world));
}

engine::Sprite* MainMenuLayer::getGlow(Item item) const {
    return static_cast<engine::Sprite*>(items[item]->getChildByTag(kGlowTag));
}

// Switches an item's looping glow. The sprite is created on first use, then hidden and reused;
// stopping its actions when hiding prevents a second loop from piling up at the next start.
void MainMenuLayer::setGlow(Item item, bool shown) {
    engine::Sprite* glow = getGlow(item);
    if (!shown) {
        if (glow) {
            glow->stopAllActions();
            glow->setVisible(false);
        }
        return;
    }
    // A glow that is already running is left alone, so the repeated calls from the timer do not
    // make it jump back to its first frame.
    if (glow && glow->isVisible()) return;
    if (!glow) {
        glow = engine::Sprite::create();
        glow->setPosition(engine::Point(items[item]->getContentSize().width / 2, items[item]->getContentSize().height / 2));
        items[item]->addChild(glow, 1, kGlowTag);
    }
    glow->setVisible(true);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/ty/lb.animate.plist");
    if (engine::Animation* animation = cache->animationByName("effect/ty/lb"))
        glow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void MainMenuLayer::onSubjectNotifyNew() { setGlow(ITEM_SUBJECT, dal::gSubject && dal::gSubject->hasReward); }

void MainMenuLayer::setGuildStoryEffect() {
    // Glows while sign-up is open and the player has not signed up; either change, or a missing
    // guild, turns it off.
    setGlow(ITEM_GUILD, dal::gGuild && dal::gGuild->m_storyState == kGuildSignUp && !dal::gGuild->signedUp);
}

void MainMenuLayer::onUpdateGuildSignupState(std::uint8_t /*state*/) { setGuildStoryEffect(); }

void MainMenuLayer::rebuildTopMenu(std::uint16_t level) {
    std::vector<engine::MenuItemSprite*> shown;
    // Gift goes away from level 30. Subject and one charge item appear from level 1, helper from
    // 9, so level 0 leaves the gift alone.
    if (level <= 29) shown.push_back(items[ITEM_GIFT]);
    if (level >= 1) shown.push_back(items[ITEM_SUBJECT]);
    if (level >= 9) shown.push_back(items[ITEM_HELPER]);
    bool firstCharge = dal::gSubject && dal::gSubject->firstCharge;
    // One place serves two items: the first-charge item while that flag is set, the ordinary
    // charge item otherwise.
    if (level >= 1) shown.push_back(items[firstCharge ? ITEM_FIRST_CHARGE : ITEM_CHARGE]);
    float x = 0;
    for (engine::MenuItemSprite* item : shown) {
        x += item->getContentSize().width + kSpacing;
        item->setPosition(engine::Point(x, 0));
    }
    if (level >= kUpdateRewardLevel && updateRewardWanted()) {
        engine::MenuItemSprite* reward = items[ITEM_UPDATE_REWARD];
        // Half of both heights plus 15. With items 80 and 60 high that is 40 + 30 + 15, so the
        // reward hangs 85 below the last item of the row. Level 15 guarantees that shown is not
        // empty when back() is called.
        float hang = items[ITEM_FIRST_CHARGE]->getContentSize().height / 2 + reward->getContentSize().height / 2 + 15;
        reward->setPosition(engine::Point(shown.back()->getPositionX(), -hang));
        shown.push_back(reward);
    }
    topMenu = replaceMenu(topMenu, shown);
    engine::Size window = windowSize();
    float background = items[ITEM_GIFT]->getContentSize().width;
    // Subtracting x cancels the position of the last item, so the right end of the row stays put
    // while items to its left come and go. The reward item does not widen the row because it hangs
    // below.
    topMenu->setPosition(engine::Point(window.width - (x - kSpacing) - background - mallPlate->getContentSize().width,
                                       window.height - items[ITEM_CHARGE]->getContentSize().height / 2 - 2 - 17));
    topMenu->setVisible(menuType == MENU_TYPE_CITY);
}

void MainMenuLayer::rebuildRightMenu(std::uint16_t level) {
    std::vector<engine::MenuItemSprite*> shown;
    if (level >= 1) shown.push_back(items[ITEM_QUEST]);
    if (level >= 6 && menuType == MENU_TYPE_CITY) shown.push_back(items[ITEM_STORY]);
    if (level >= 15) {
        shown.push_back(items[ITEM_FRIEND]);
        // At exactly level 15 the friend item needs guide 19. Hidden or not it is in the list, so
        // its height is reserved and the column does not shift when it appears.
        items[ITEM_FRIEND]->setVisible(level > 15 || PlayerGates::guideSet(19));
    }
    float height = 0;
    for (engine::MenuItemSprite* item : shown) height += item->getContentSize().height + kSpacing;
    rightMenu = replaceMenu(rightMenu, shown);
    rightMenu->alignVertically(kSpacing);
    ui::Button* toggle = getButton(BUTTON_SWITCH);
    // The menu is centred on its position, hence half the column's height. Added to the switch
    // button's upper edge and one spacing, this makes the column start just above the button. The
    // result is kept as the place to return to after folding.
    rightHome = engine::Point(windowSize().width - 44 - 2 - 5, (height - kSpacing) / 2 + toggle->getPositionY() +
                                                                   toggle->getContentSize().height / 2 + kSpacing);
    rightMenu->setPosition(rightHome);
}

void MainMenuLayer::rebuildBottomMenu(std::uint16_t level) {
    std::uint32_t step = PlayerGates::tutorialStep();
    std::vector<engine::MenuItemSprite*> shown;
    float width = 0;
    for (const Gate& gate : kBottomGates) {
        if (level < gate.fromLevel) continue;
        engine::MenuItemSprite* item = items[gate.item];
        // Past the starting level, or without a guide number, the item shows; at the starting
        // level the guide decides. Guild, for instance, waits for guide 5 at level 26 and needs
        // nothing at 27.
        bool visible = level > gate.fromLevel || gate.guideAtLevel < 0 || PlayerGates::guideSet(gate.guideAtLevel);
        // Spell and army override the line above: beyond their levels they wait until the tutorial
        // has passed step 21 or 18, whatever the player's level.
        if (gate.item == ITEM_SPELL) visible = step > kSpellStep;
        if (gate.item == ITEM_ARMY) visible = step > kArmyStep;
        item->setVisible(visible);
        // Invisible items are added as well, so they keep an empty slot and their neighbours do
        // not move when they unlock.
        shown.push_back(item);
        width += item->getContentSize().width + kSpacing;
    }
    bottomMenu = replaceMenu(bottomMenu, shown);
    bottomMenu->alignHorizontally(kSpacing);
    ui::Button* toggle = getButton(BUTTON_SWITCH);
    // Centres the row so that it ends left of the switch button; the value is kept so that
    // unfolding knows where to go.
    bottomHome = engine::Point(windowSize().width - (width - kSpacing) / 2 - 15 - toggle->getContentSize().width - 2,
                               barHeight + 44 + 2);
    bottomMenu->setPosition(bottomHome);
}

// Folds or unfolds the right and bottom menus, with the chat lines moving the opposite way.
// Targets are computed first, then either set at once or reached by actions.
void MainMenuLayer::setToolBarState(SwitchButtonArrowState state, bool animated) {
    engine::Size window = windowSize();
    // A slide may still be running from an earlier click. Stopping it first keeps two moves from
    // pulling the same menu to different places.
    arrow->stopAllActions();
    rightMenu->stopAllActions();
    bottomMenu->stopAllActions();
    chatPanel->stopAllActions();
    bool fold = state == ARROW_STATE_FOLDED;
    if (fold) placeBagFlySprite();
    if (menuType == MENU_TYPE_CITY && openingPanel && openingPanel->getLevelFlag()) openingPanel->setVisible(fold);
    // Set before the animation ends, so a click during the slide already sees the new state and
    // reverses it.
    arrow->setTag(state);
    // Folded, the column goes a full window height below the screen and the row to twice the
    // window width.
    engine::Point right = fold ? engine::Point(rightHome.x, -window.height) : rightHome;
    engine::Point bottom = fold ? engine::Point(2 * window.width, bottomHome.y) : bottomHome;
    float chatHeight = getButton(BUTTON_CHAT)->getContentSize().height;
    // Chat lines rise to 0 when the toolbar is folded and sink by two chat button heights when it
    // is open, which frees the space for the bottom menu.
    engine::Point chat = fold ? engine::Point(0, 0) : engine::Point(0, -2 * chatHeight);
    float degrees = fold ? 180 : 0;
    if (!animated) {
        arrow->setRotation(degrees);
        rightMenu->setPosition(right);
        bottomMenu->setPosition(bottom);
        chatPanel->setPosition(chat);
        return;
    }
    arrow->runAction(engine::RotateTo::create(kUnfoldSeconds, degrees));
    if (fold) {
        rightMenu->runAction(engine::MoveTo::create(kFoldSeconds, right));
        bottomMenu->runAction(engine::MoveTo::create(kFoldSeconds, bottom));
    } else {
        rightMenu->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kUnfoldSeconds, right)));
        bottomMenu->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kUnfoldSeconds, bottom)));
    }
    chatPanel->runAction(engine::MoveTo::create(kChatSlideSeconds, chat));
}

// Runs each second and again from updateLevelVisible, so it must not count on being called at a
// steady rate. Besides the clock it polls mail, skill points, guild applications and the helper
// conditions.
void MainMenuLayer::updateTime(float tick) {
    onCDListUpdate();
    if (clock) clock->setText(shared::MachTimer::formatTimeNow(true));
    if (dal::gMail && mailBadge) {
        auto unread = std::count_if(dal::gMail->mails.begin(), dal::gMail->mails.end(),
                                    [](const auto& entry) { return !entry.second->read; });
        mailBadge->setNumber(static_cast<std::uint32_t>(unread));
    }
    if (dal::gSpell) spellBadge->setNumber(dal::gSpell->skillPoints);
    const std::uint16_t level = PlayerGates::level();
    updateGuildBadge(level);
    // setGlow ignores a glow that is visible, so it has to be switched off before it can start
    // anew.
    if (tick == kFlyInRestY) setGlow(ITEM_HELPER, false);  // restart the animation
    setGlow(ITEM_HELPER, helperGlowWanted(level));
    checkQuestGuide();
}

void MainMenuLayer::updateGuildBadge(std::uint16_t level) {
    // Applications are counted from level 15 and for reviewers alone; in other cases the badge
    // gets 0. reviewsApplications has then confirmed that gGuild is not null.
    const bool shown = level > kGuildBadgeAbove && reviewsApplications();
    guildBadge->setNumber(shown ? static_cast<std::uint32_t>(dal::gGuild->verifyItems.size()) : 0);
}

bool MainMenuLayer::helperGlowWanted(std::uint16_t level) const {
    // A missed daily sign is enough at any level, so it is tested before the level limit.
    if (dal::gSign && !dal::gSign->signedToday) return true;
    if (level <= kFeatureWindowAbove || !dal::gMisc) return false;
    const dal::FunctionInfo* window = dal::gMisc->findFunctionInfo(kHelperFeatureWindow);
    // From level 27 the glow also announces the feature window: it must not be closed and must
    // have at most 300 seconds, five minutes, left on getOpenRemainSeconds. With 301 there is no
    // glow yet.
    return window && !window->isClosed() && window->getOpenRemainSeconds() <= kFeatureWindowLead;
}

void MainMenuLayer::onUpdateResourceReward() {
    const bool wanted = PlayerGates::level() >= kUpdateRewardLevel && updateRewardWanted();
    // The menu is rebuilt only when the item has to appear or disappear. If its presence is
    // already right, adjusting the glow is enough.
    if (wanted != isItemPresent(ITEM_UPDATE_REWARD)) {
        updateLevelVisible(PlayerGates::level());  // sets the glow too
        return;
    }
    setGlow(ITEM_UPDATE_REWARD, wanted && updateRewardPending());
}

void MainMenuLayer::showItemEffect(float /*dt*/) {
    // Gains stay in their queues while a window is open and play after it closes. Each run takes
    // at most one wallet gain and one item.
    if (Monitor::getInstance()->getWindowCount() > 0) return;
    flyWalletGain();
    flyNewItem();
}

void MainMenuLayer::flyWalletGain() {
    std::deque<WalletItem>& gains = Monitor::getInstance()->walletGains();
    if (gains.empty()) return;
    // Copied, because pop_front destroys the queue's element and a reference to it would dangle.
    const WalletItem gain = gains.front();
    gains.pop_front();
    const std::string key = "main.wallet_effect_" + std::to_string(gain.kind);
    engine::Label* label = engine::Label::create(GameUtils::formatLocalized(key.c_str(), "u", gain.amount),
                                                 "HelveticaNeue-Bold", 20);
    label->setColor(kWalletGainColour);
    engine::Size window = windowSize();
    label->setPosition(engine::Point(window.width / 2, window.height / 2 - 150));
    addChild(label, 3);
    // Two sequences run side by side for one second: this one rises by 80 and removes the label,
    // the next waits half a second and fades out in the other half.
    label->runAction(engine::Sequence::create(engine::MoveBy::create(1.0f, engine::Point(0, 80)),
                                              engine::RemoveSelf::create()));
    label->runAction(engine::Sequence::create(engine::Delay::create(0.5f), engine::FadeOut::create(0.5f)));
}

void MainMenuLayer::flyNewItem() {
    std::deque<const entities::ItemTpl*>& queued = Monitor::getInstance()->newItems();
    if (queued.empty()) return;
    const entities::ItemTpl* tpl = queued.front();
    queued.pop_front();
    // Cancels the delayed hide that a previous last item may have started; otherwise the bag could
    // vanish while this item is still falling.
    bagFly->stopAllActions();
    bagFly->setVisible(true);
    ui::bag::ItemSlot* slot = ui::bag::ItemSlot::create();
    // A null template is allowed and flies an empty slot.
    if (tpl) slot->displayItem(*tpl);
    // The tag tells stopEffect whether this was the last queued item: -1 if the queue is now
    // empty, 0 if more follow.
    slot->setTag(queued.empty() ? -1 : 0);
    slot->setPosition(bagFly->getPosition() + engine::Point(0, kItemFlight));
    addChild(slot, 2);
    // The slot starts 150 above the bag and falls by the same distance while shrinking to nothing,
    // so it ends exactly on the bag. stopEffect then gets the slot as its node.
    slot->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(1.0f, engine::Point(0, -kItemFlight)), engine::ScaleTo::create(1.0f, 0)),
        engine::CallFunctionWithNode::create(this, &MainMenuLayer::stopEffect)));
}

void MainMenuLayer::stopEffect(engine::Node* node) {
    if (node->getTag() == -1) {
        // Listeners hear of the end once per emptied queue, not once per item; the bag stays for
        // another half second before hiding.
        itemEffectFinishedEvent.trigger();
        bagFly->runAction(engine::Sequence::create(engine::Delay::create(0.5f), engine::Hide::create()));
    }
    node->removeFromParent();
}

void MainMenuLayer::onCDListUpdate() {
    if (!dal::gCDList || !cdListBadge) return;
    std::uint16_t level = PlayerGates::level();
    // Two queues are held back up to level 13, one from 14 to 17, none from 18. A count of 4
    // therefore shows 2 at level 10, 3 at level 15 and 4 at level 18.
    int reserved = level <= 13 ? 2 : level <= 17 ? 1 : 0;
    // Fewer idle queues than reserved ones is no idle queue, not a wrapped count.
    cdListBadge->setNumber(static_cast<std::uint32_t>(std::max(0, dal::gCDList->getCDCount() - reserved)));
}

void MainMenuLayer::onCharacterUpdate() {
    if (!dal::gCharacter) {
        // Without a character the menus are still built, for level 0, so that later code finds
        // them in place.
        updateLevelVisible(0);
        return;
    }
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    const auto& wallet = dal::gCharacter->wallet;
    if (vipTag) vipTag->setLevel(self.vipLevel, self.vipActive, false);
    nickname->setText(self.nickname);
    levelLabel->setText(std::to_string(self.level));
    goldLabel->setText(shared::convertNum(wallet.gold));
    diamondLabel->setText(shared::convertNum(wallet.diamonds));
    boundDiamondLabel->setText(shared::convertNum(wallet.boundDiamonds));
    const entities::BuildingTpl* warehouse =
        dal::gBuilding ? dal::gBuilding->findBuilding(entities::BuildingType(3)) : nullptr;
    // Reaching the limit counts as full: 5000 gold with a warehouse value of 5000 turns red. If
    // building 3 is not found there is no limit and the normal colour stays.
    bool full = warehouse && wallet.gold >= static_cast<std::uint32_t>(warehouse->value);
    goldLabel->setColor(full ? kFullColour : kGoldColour);
    for (engine::CharMapLabel* digits : bloodDigits)
        if (digits) digits->setText(std::to_string(self.property.blood));
    onCharacterEnergyUpdate(dal::gCharacter->energy);
    if (experienceBar) {
        // From level 80 the experience is measured against itself, which fills the bar, and no
        // requirement for a next level is asked for.
        float maximum = self.level >= kTopLevel ? static_cast<float>(self.experience)
                                                : static_cast<float>(self.getLevelUpExpNeed());
        experienceBar->updateProgress(static_cast<float>(self.experience), maximum, true);
    }
    updateLevelVisible(self.level);
}

void MainMenuLayer::onCharacterEnergyUpdate(std::uint16_t energy) {
    if (energyDigits) energyDigits->setText(std::to_string(energy));
    if (energyBar) {
        // At zero the bar gives way to the pulsing empty sprite. An energy of 50 is shown as 50 of
        // 200, a quarter of the bar.
        energyBar->setVisible(energy > 0);
        energyBar->updateProgress(energy, kFullEnergy, false);
    }
    if (energyEmpty) energyEmpty->setVisible(energy == 0);
}

void MainMenuLayer::onVipLevelUp(std::uint16_t vipLevel) {
    // The level comes from the event, while the active flag is read from the stored character.
    if (dal::gCharacter && vipTag) vipTag->setLevel(vipLevel, dal::gCharacter->selfInfo.vipActive, false);
    if (energyGiftBag) energyGiftBag->onCDListUpdate();
}

void MainMenuLayer::onCharacterLevelUp(std::uint16_t level) {
    levelLabel->setText(std::to_string(level));
    updateLevelVisible(level);
}

// The rebuild swaps the first-charge item for the ordinary one, or back.
void MainMenuLayer::onFirstChargeUpdate() { updateLevelVisible(PlayerGates::level()); }

void MainMenuLayer::onChatUpdate(entities::ChatType /*type*/) {
    ChatLineText::fill(chatLabels);
    updateChatCount();
}

void MainMenuLayer::updateChatCount() {
    if (!dal::gFriends) return;
    const dal::Friends& friends = *dal::gFriends;
    // A negative guild count is raised to 0 so that it cannot eat into the others: -1 guild
    // messages, 2 applications and 3 chat messages give 5. The sum is widened before it is added
    // up.
    std::int64_t count = std::max(0, friends.guildMsgCount) + static_cast<std::int64_t>(friends.applies.size()) +
                         friends.getChatMsgCount(0);
    friendBadge->setNumber(static_cast<std::uint32_t>(count));
}

void MainMenuLayer::onChatReceiveUpdate() { ChatLineText::updateGlow(chatGlow); }

void MainMenuLayer::onWindowOpen(bool opened, ui::WindowsType /*kind*/, ui::BaseWindow* /*window*/) {
    // An opened window takes the quest arrow away; closing one changes nothing here, and the timer
    // brings the arrow back when its conditions hold.
    if (opened) disableQuestGuide();
}

bool MainMenuLayer::compareQuestPriority(const entities::QuestInfo* a, const entities::QuestInfo* b) {
    return questPriority(a) < questPriority(b);
}

void MainMenuLayer::onQuestUpdate() {
    if (!dal::gQuest || !questTracker) return;
    std::vector<const entities::QuestInfo*> quests;
    for (const auto& entry : dal::gQuest->quests) quests.push_back(entry.second.get());
    // The sort is stable, so quests of equal priority keep the order of the quest map and the
    // tracker does not flip between them on each update.
    std::stable_sort(quests.begin(), quests.end(), &MainMenuLayer::compareQuestPriority);
    // A quest is open while its progress differs from its target. The badge counts all open
    // quests, whereas the tracker takes the first open one whose template is marked as tracked.
    auto open = [](const entities::QuestInfo* quest) { return quest->progress != quest->target; };
    questBadge->setNumber(static_cast<std::uint32_t>(std::count_if(quests.begin(), quests.end(), open)));
    auto tracked = std::find_if(quests.begin(), quests.end(),
                                [&](const entities::QuestInfo* quest) { return quest->tpl->tracked && open(quest); });
    // The map view never shows the tracker, but its quest badge has been updated above.
    if (tracked == quests.end() || menuType == MENU_TYPE_MAP) {
        questTracker->setVisible(false);
        return;
    }
    questTracker->setVisible(true);
    questTracker->setQuest(*tracked);
}

void MainMenuLayer::checkQuestGuide() {
    // The counter advances on each call and every second one goes on, so the arrow comes back with
    // some delay after it was dismissed.
    if (++questGuideTicks % 2 != 0 || !questTracker) return;
    std::uint16_t level = PlayerGates::level();
    // The arrow is for levels 7 to 29, and not before the forced tutorial has passed step 21;
    // until then it would compete with the tutorial's own pointers.
    if (level < kGuideFromLevel || level > kGuideToLevel || PlayerGates::tutorialStep() <= kSpellStep) return;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The arrow is limited to the city: the child under the container's tag must really be a
    // MainScene.
    if (!running || !dynamic_cast<MainScene*>(running->getChildByTag(MainMenuContainer::kTag))) return;
    // A running weak guide or an open window has priority, so the arrow is not raised over it.
    if (dal::gNovice && dal::gNovice->runningWeakNovice != dal::WEAK_NOVICE_NONE) return;
    if (Monitor::getInstance()->getWindowCount() != 0) return;
    questTracker->setArrowState(true);
}

void MainMenuLayer::disableQuestGuide() {
    if (questTracker) questTracker->setArrowState(false);
}

void MainMenuLayer::setMenuEnable(bool enabled) {
    // Other buttons keep their look and are silenced by the test in onMenuClick; the FB button is
    // disabled itself as well.
    menuEnabled = enabled;
    if (ui::Button* fb = getButton(BUTTON_FB)) fb->setEnabled(enabled);
}

void MainMenuLayer::onCombatReportUpdate() {
    std::size_t count = dal::gCombatReport ? dal::gCombatReport->reports.size() : 0;
    // Reports show in the city only, and an empty list hides the button rather than showing a
    // zero.
    getButton(BUTTON_MESSAGE)->setVisible(count > 0 && menuType == MENU_TYPE_CITY);
    messageBadge->setNumber(static_cast<std::uint32_t>(count));
}

void MainMenuLayer::onAutoMoveUpdate() {
    // Restarts the half-second wait at each event, so a quick series of changes leads to a single
    // copy of the final state.
    unschedule(&MainMenuLayer::copyAutoMove);
    scheduleOnce(&MainMenuLayer::copyAutoMove, 0.5f);
}

// Brings the button's pressed flag in line with the map. Once the map's autoMove is off, this is
// what lets the button work again.
void MainMenuLayer::copyAutoMove(float /*dt*/) { autoMovePressed = dal::gMap && dal::gMap->autoMove; }

void MainMenuLayer::onVipClick() {
    // The VIP tag has its own handler that bypasses onMenuClick, so it has to test the switch
    // itself.
    if (menuEnabled) ui::vip::VipWindow::open();
}

// Besides answering, it tells the player the needed level when the gate is shut, so it belongs in
// click handling and not in layout code. The mall at level 14 gives the message, at 15 it opens.
bool MainMenuLayer::gateOpen(std::uint16_t gate) const {
    if (PlayerGates::level() >= gate) return true;
    ui::showOpenOnLevel(static_cast<int>(gate));
    return false;
}

void MainMenuLayer::onMenuClick(engine::Object* sender) {
    if (!menuEnabled) return;
    // Menu items and buttons share this handler; both are nodes whose tag holds an Item value,
    // which is why the cast works for either sender.
    openFor(static_cast<Item>(static_cast<engine::Node*>(sender)->getTag()));
    ui::playClickSound();
}

void MainMenuLayer::openFor(Item item) {
    bool firstCharge = dal::gSubject && dal::gSubject->firstCharge;
    switch (item) {
    case BUTTON_EXIT:
        if (exitCallback) exitCallback();
        break;
    case BUTTON_SWITCH:
        // Picks the opposite of the state stored in the arrow's tag.
        setToolBarState(arrow->getTag() == ARROW_STATE_FOLDED ? ARROW_STATE_UNFOLDED : ARROW_STATE_FOLDED, true);
        break;
    case BUTTON_CDLIST: ui::cdlist::CDListWindow::open(); break;
    case BUTTON_MALL:
        if (gateOpen(kMallLevel)) ui::market::MarketWindow::open();
        break;
    case BUTTON_RANKING:
        if (gateOpen(kRankingLevel)) ui::range::RangeWindow::open();
        break;
    case BUTTON_MAIL:
        if (gateOpen(kMailLevel)) ui::mail::MailWindow::open(ui::mail::MAIL_TAB_ALL);
        break;
    case ITEM_GIFT: ui::upgrade::GiftWindow::open(nullptr); break;
    case ITEM_SUBJECT: ui::subject::SubjectWindow::open(); break;
    case ITEM_HELPER: ui::help::HelperWindow::open(); break;
    case ITEM_QUEST: ui::quest::QuestWindow::open(); break;
    case ITEM_STORY: ui::story::StoryWindow::open(0); break;
    case ITEM_FRIEND:
    case BUTTON_CHAT: ui::friends::FriendWindow::open(ui::friends::FRIEND_TAB_WORLD, 0); break;
    case ITEM_TUTORIAL: ui::help::TutorialWindow::open(); break;
    case ITEM_HOROSCOPE: ui::horoscope::HoroscopeWindow::open(); break;
    case ITEM_SPELL: ui::spell::SpellTabsWindow::open(); break;
    case ITEM_ARMY: ui::army::ArmyWindow::open(ui::army::ARMY_TAB_BARRACK); break;
    case ITEM_WORKSHOP: ui::workshop::WorkshopWindow::open(0, -1); break;
    case ITEM_BAG:
    case BUTTON_AVATAR: ui::bag::BagWindow::open(0); break;
    case ITEM_GUILD: ui::guild::GuildWindow::open(); break;
    case ITEM_CHARGE:
    case ITEM_FIRST_CHARGE:
        // Both charge items land here and the current flag decides, so an item left over from
        // before a change still opens the right window.
        if (firstCharge) {
            ui::charge::FirstChargeWindow::open();
        } else {
            ui::charge::ChargeWindow::open();
        }
        break;
    case ITEM_UPDATE_REWARD: ui::updateresource::UpdateResourceWindow::open(); break;
    case BUTTON_MESSAGE: ui::combatreport::CombatReportWindow::open(); break;
    case BUTTON_FB: ui::fb::FbWindow::open(); break;
    case BUTTON_AUTO_MOVE:
        // Further presses are ignored until copyAutoMove has cleared the flag.
        if (autoMovePressed || !dal::gMap) break;
        autoMovePressed = true;
        // The event is raised only when the map was not moving already. It also reaches
        // onAutoMoveUpdate, which checks the pressed flag against the map half a second later.
        if (!dal::gMap->autoMove) {
            dal::gMap->autoMove = true;
            dal::gMap->autoMoveEvent.trigger();
        }
        break;
    default: break;
    }
}

}  // namespace scene::main
