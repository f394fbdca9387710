/*
 * Shows the form for founding a guild, checks the entered name and the character's means locally,
 * and sends the request. A click goes through refusal, which yields either a toast text or an
 * empty string; only the latter lets guildCreate be called. The answer comes back separately
 * through guildCreateEvent to onCreate, which is attached while the window is entered. The window
 * therefore stays open after sending and closes only on result 0.
 */
#include "ui/guild/CreateGuildWindow.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shared/StringUtils.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/TextCut.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

// Compared with std::string::size, which counts bytes and not characters: "abc" is too short,
// while two characters of three bytes each count as 6 and pass.
constexpr std::size_t kShortestName = 4;
constexpr std::size_t kLevelTextBytes = 31;
const engine::Rgb kWhite{255, 255, 255};
const engine::Rgb kRed{255, 0, 0};

// Without a character both helpers return 0, which falls below the limits, so the requirements
// count as unmet.
std::uint16_t characterLevel() { return dal::gCharacter ? dal::gCharacter->selfInfo.level : 0; }
std::uint32_t characterGold() { return dal::gCharacter ? dal::gCharacter->wallet.gold : 0; }

// Result 5 is missing because onCreate handles it before calling this; its message needs a time
// filled in. Unknown codes get the general failure text.
const char* resultKey(std::uint8_t result) {
    switch (result) {
    case 0: return "guild.create.success";
    case 1: return "guild.create.not.level";
    case 2: return "gold_not_enough";
    case 3: return "guild.create.exist";
    case 4: return "guild.create.name.illegal";
    case 6: return "guild.create.named.exist";
    default: return "guild.tips.duty.fail";
    }
}

}  // namespace

CreateGuildWindow* CreateGuildWindow::open() { return openWindow<CreateGuildWindow>(); }

CreateGuildWindow* CreateGuildWindow::create() { return engine::createAutoreleased<CreateGuildWindow>(); }

bool CreateGuildWindow::init() {
    if (!initWithBackground("ui/guild/create_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/create_title.png");
    engine::Sprite* caption = FrameSprite::create("ui/guild/guild_txt_ghmc.png");
    caption->setPosition(-150, 90);
    addChild(caption);
    nameBox = GuildUtils::createEditBox("ui/guild/create_name_bg.png", engine::Size(), "HelveticaNeue-Bold", 10, this);
    nameBox->setPosition(40, 90);
    addChild(nameBox);
    // The hint is a separate label laid over the edit box, so the editing callbacks have to clear
    // and restore it by hand.
    placeholder = addLine("guild.create.txt", 90);
    placeholder->setPositionX(40);
    addLine("guild.renamed.box.limit", 50);
    engine::Sprite* conditions = FrameSprite::create("ui/guild/guild_create_condition.png");
    conditions->setPosition(0, -20);
    addChild(conditions);
    addLine("guild.create.limit1", 0)->setPositionX(-110);
    levelNeed = addLine("", 0);
    levelNeed->setText("30");
    addLine("guild.create.limit2", 0)->setPositionX(80);
    addLine("guild.create.limit3", -35)->setPositionX(-80);
    goldNeed = addLine("", -35);
    goldNeed->setText("500,000");
    goldNeed->setPositionX(60);
    // The colours are chosen once, when the window is built; a later change in level or gold does
    // not recolour them.
    levelNeed->setColor(characterLevel() < kNeedLevel ? kRed : kWhite);
    goldNeed->setColor(characterGold() < kNeedGold ? kRed : kWhite);
    createButton = Button::create(FrameSprite::create("ui/guild/btn_create_confirm_n.png"),
                                  FrameSprite::create("ui/guild/btn_create_confirm_p.png"),
                                  shared::bind(&CreateGuildWindow::onCreateClick, this));
    createButton->setPosition(0, -110);
    addChild(createButton);
    return true;
}

engine::Label* CreateGuildWindow::addLine(const char* key, float y) {
    engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue", 18);
    label->setPosition(0, y);
    addChild(label);
    return label;
}

void CreateGuildWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    // A new observer is made on each entry and dropped in onExit, which ties the subscription to
    // the time the window is on stage.
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild)
        dal::gGuild->guildCreateEvent.attach(shared::bind_observer(&CreateGuildWindow::onCreate, this, *enterObserver));
    // Only the level disables the button. Too little gold leaves it clickable, and the click then
    // explains the refusal through a toast.
    if (characterLevel() < kNeedLevel) {
        createButton->setNormalImage(FrameSprite::createGray("ui/guild/btn_create_confirm_n.png"));
        createButton->setSelectedImage(FrameSprite::createGray("ui/guild/btn_create_confirm_p.png"));
        createButton->setEnabled(false);
    }
    BaseWindow::onEnter();
}

void CreateGuildWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    BaseWindow::onExit();
}

void CreateGuildWindow::editBoxEditingDidBegin(engine::EditBox*) { placeholder->setText(""); }

void CreateGuildWindow::editBoxEditingDidEnd(engine::EditBox* box) {
    // The hint returns only if nothing was typed; otherwise it would cover the entered name.
    if (box->getText().empty()) placeholder->setText(GameUtils::getLocalizedString("guild.create.txt"));
}

void CreateGuildWindow::editBoxReturn(engine::EditBox*) {}

// The order decides which message is shown when several checks fail. With the name "abcd", 499,999
// gold and level 10, the player is told about the gold, not the level. Exactly 500,000 gold and
// level 25 pass, as both comparisons are strict.
std::string CreateGuildWindow::refusal(const std::string& name) {
    if (name.empty()) return GameUtils::getLocalizedString("guild.create.name.empty");
    if (name.size() < kShortestName) return GameUtils::getLocalizedString("guild.create.name.illegal");
    if (characterGold() < kNeedGold) return GameUtils::getLocalizedString("gold_not_enough");
    if (characterLevel() < kNeedLevel)
        return TextCut::head(GameUtils::formatLocalized("upgrade_require_level", "u", static_cast<unsigned>(kNeedLevel)),
                             kLevelTextBytes);
    if (shared::isStringContainEmoji(name)) return GameUtils::getLocalizedString("guild.bad_name_emoji");
    return "";
}

void CreateGuildWindow::onCreateClick(engine::Object*) {
    const std::string name = nameBox->getText();
    const std::string refused = refusal(name);
    // A refused name sends nothing and plays no click sound, and the window stays open for another
    // try.
    if (!refused.empty()) {
        GuildUtils::toastText(refused);
        return;
    }
    if (dal::gGuild) dal::gGuild->guildCreate(name);
    playClickSound();
}

void CreateGuildWindow::onCreate(std::uint8_t result) {
    // Handled apart from the other codes because the toast is built from rejoinTime, with 0 used
    // if the guild data is gone.
    if (result == 5) {
        GuildUtils::toastText(GuildUtils::sharedGuildUtils()->quitTimeFormat(
            static_cast<std::uint64_t>(dal::gGuild ? dal::gGuild->rejoinTime : 0)));
        return;
    }
    GuildUtils::toast(resultKey(result));
    // Any other result keeps the window open, so the name can be changed and sent again.
    if (result == 0) closeWindow(true);
}

}  // namespace ui::guild
