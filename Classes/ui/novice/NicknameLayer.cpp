/*
 * Asks the player for a nickname, either as a step of the tutorial or as a later rename. show
 * records the mode and adds the layer to the scene; onEnter then builds the panel once and
 * prepares it for that mode. For a first naming, getRandomName sends a candidate to be checked,
 * and onCheckNicknameBack fills the box with it or tries another. confirm tests the typed name
 * locally before sending it, and a positive answer leads to onNamed, which lets the tutorial go on
 * and closes the layer.
 */
#include "ui/novice/NicknameLayer.h"

#include "AdSDKInterface.h"
#include "FBInterface.h"
#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/TemplateLoader.h"
#include "scene/MessageQueue.h"
#include "shared/Retainer.h"
#include "shared/StringUtils.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TextCut.h"
#include "ui/TipText.h"
#include "ui/fb/FbMessage.h"

namespace ui::novice {

namespace {

constexpr int kShareContext = 3;
const engine::Size kInputFallback(240, 40);

void toast(const char* key) { TipText::show(GameUtils::getLocalizedString(key), 30, 1.8f, 0.6f); }

// The comma-separated list of a localized text; nothing when the text is missing.
std::vector<std::string> nameList(const char* key) {
    const char* text = GameUtils::getLocalizedString(key);
    // Compares the pointers, not the characters: getting the key itself back is taken to mean that
    // there is no text.
    if (text == key) return {};
    std::vector<std::string> names;
    // Empty pieces are left out, so a doubled comma cannot lead to a blank name being picked.
    for (std::string& name : shared::stringSplit(text, ',', true))
        if (!name.empty()) names.push_back(std::move(name));
    return names;
}

// The list must not be empty, which getRandomName checks beforehand. The index relies on getRandom
// leaving out its upper bound: three names need 0 to 2.
const std::string& pick(const std::vector<std::string>& names) {
    return names[static_cast<std::size_t>(GameUtils::getRandom(0, static_cast<int>(names.size())))];
}

bool isFacebookAccount() { return dal::gCharacter && dal::gCharacter->loginSdkName == "fb"; }

// A Facebook account whose Facebook user name is not its nickname yet: that name.
bool freshFacebookName(std::string& name) {
    // A true result also tells the callers that dal::gCharacter exists.
    if (!isFacebookAccount()) return false;
    name = FBInstance()->getFbUserName();
    return name != dal::gCharacter->selfInfo.nickname;
}

engine::EditBox* createEditBox(engine::EditBoxDelegate* delegate) {
    engine::NineSlice* background = engine::NineSlice::createWithFrameName("ui/novice/nickname/input_bg.png");
    if (!background) background = engine::NineSlice::create();
    // A background without a picture has no usable width, so the box falls back to 240 by 40 and
    // can still be tapped.
    const engine::Size size = background->getOriginalSize().width > 0 ? background->getOriginalSize() : kInputFallback;
    engine::EditBox* box = engine::EditBox::create(size, background);
    box->setFont("HelveticaNeue", 18);
    box->setMaxLength(NicknameLayer::MaxNameCharacters);
    // The layer claims each touch that reaches it, so the box gets the same priority as the layer
    // instead of the default one.
    box->setTouchPriority(NicknameLayer::TouchPriority);
    box->setReturnType(engine::EditBoxReturnType::Send);
    box->setDelegate(delegate);
    return box;
}

}  // namespace

NicknameLayer* NicknameLayer::create() { return engine::createAutoreleased<NicknameLayer>(); }

bool NicknameLayer::init() {
    if (!engine::Layer::init()) return false;
    // The frames have to be registered before buildPanel creates sprites from them.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_NOVICE);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    rename = false;
    facebookTries = 0;
    setTouchPriority(TouchPriority);
    setTouchEnabled(true);
    setNameLists(nameList("nickname.lastname"), nameList("nickname.firstname_boy"), nameList("nickname.firstname_girl"));
    return true;
}

void NicknameLayer::setNameLists(std::vector<std::string> last, std::vector<std::string> boys,
                                 std::vector<std::string> girls) {
    lastNames = std::move(last);
    boyNames = std::move(boys);
    girlNames = std::move(girls);
}

void NicknameLayer::show(bool renameCard) {
    // Set before the layer joins the scene, since entering it makes onEnter read the mode.
    rename = renameCard;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        engine::log("nickname layer: no scene to show in");
        return;
    }
    running->addChild(this);
}

void NicknameLayer::show(const shared::function<void()>& next) {
    // Stored ahead of the other show, which may already bring the panel up. onNamed runs it after
    // a first naming.
    callback = next;
    show(false);
}

void NicknameLayer::close() {
    if (getParent()) removeFromParentAndCleanup(true);
}

void NicknameLayer::onEnter() {
    engine::Layer::onEnter();
    // A layer can enter a scene more than once; a second pass would add another panel on top and
    // start the proposals again.
    if (built) return;
    built = true;
    buildPanel();
    if (rename) prepareRename();
    else prepareFirstNaming();
}

// Claims the touch wherever it lands, which keeps the scene beneath from reacting while the name
// is asked for.
bool NicknameLayer::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

// Places everything relative to the middle of the window, so the panel stays centred on any screen
// size. The mode is not considered here; the two prepare methods hide what does not belong.
void NicknameLayer::buildPanel() {
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    engine::Sprite* background = FrameSprite::create("ui/novice/nickname/bg.png");
    const engine::Point centre(window.width / 2, window.height / 2);
    background->setPosition(centre);
    addChild(background);
    editBox = createEditBox(this);
    editBox->setPosition(centre + engine::Point(50, 58));
    addChild(editBox);
    engine::Label* tip = engine::Label::create(GameUtils::getLocalizedString("novice_input_tip5"), "HelveticaNeue-Bold", 18);
    tip->setColor(engine::Rgb{123, 120, 115});
    tip->setPosition(centre + engine::Point(0, 15));
    addChild(tip);
    confirmItem = engine::MenuItemSprite::create(FrameSprite::create("ui/novice/nickname/confirm_btn_n.png"),
                                                 FrameSprite::create("ui/novice/nickname/confirm_btn_p.png"), nullptr,
                                                 this, &NicknameLayer::onMenuHandler);
    engine::Menu* menu = engine::Menu::create(confirmItem, nullptr);
    menu->setPosition(centre + engine::Point(20, -50));
    addChild(menu);
    const engine::Size panel = background->getContentSize();
    closeButton = Button::create("ui/common/close_n.png", "ui/common/close_p.png",
                                 shared::bind(&NicknameLayer::onMenuHandler, this));
    // The panel's upper right corner, lowered by 20: a panel of 400 by 300 puts the button at
    // (200, 130) from the centre.
    closeButton->setPosition(centre + engine::Point(panel.width / 2, panel.height / 2 - 20));
    addChild(closeButton);
    randomButton = Scale9Button::create(GameUtils::getLocalizedString("nickname.random"),
                                        shared::bind(&NicknameLayer::onMenuHandler, this), SCALE9_BUTTON_BLUE);
    randomButton->setPosition(editBox->getPositionX() + 210, centre.y + 60);
    addChild(randomButton);
}

// Sends no proposals and does not listen for check results; the player types the name and may
// close the panel.
void NicknameLayer::prepareRename() {
    closeButton->setVisible(true);
    randomButton->setVisible(false);
    std::string name;
    // The name can be filled in even when the answer is false, namely when it equals the current
    // nickname, so the result decides and not the string.
    editBox->setText(freshFacebookName(name) ? name : std::string());
}

void NicknameLayer::prepareFirstNaming() {
    if (dal::gCharacter)
        dal::gCharacter->checkNicknameEvent.attach(
            shared::bind_observer(&NicknameLayer::onCheckNicknameBack, this, observer));
    closeButton->setVisible(false);
    // Follows the attaching above, so that the answer to the first check finds its listener.
    getRandomName();
}

// Sends one candidate and returns; the outcome arrives in onCheckNicknameBack. The button is off
// meanwhile, because proposedName holds a single candidate and a second request would overwrite
// it.
void NicknameLayer::getRandomName() {
    randomButton->setEnabled(false);
    if (proposeFacebookName()) return;
    // Any gender other than 1, or no character at all, draws from the girls' list.
    const bool boy = dal::gCharacter && dal::gCharacter->selfInfo.gender == 1;
    const std::vector<std::string>& firstNames = boy ? boyNames : girlNames;
    if (firstNames.empty() || lastNames.empty()) {
        engine::log("nickname layer: no names to propose");
        return;
    }
    // Kept in a member because the answer carries just a result code, and the name is needed again
    // to fill the box.
    proposedName = TextCut::head(pick(firstNames) + " " + pick(lastNames), MaxProposalBytes);
    if (dal::gCharacter) dal::gCharacter->checkNickname(proposedName.c_str());
}

bool NicknameLayer::proposeFacebookName() {
    std::string name;
    // Offered once per layer: after the first try the counter is 1, so a refused Facebook name
    // gives way to the lists.
    if (facebookTries != 0 || !freshFacebookName(name)) return false;
    ++facebookTries;
    proposedName = name;
    dal::gCharacter->checkNickname(proposedName.c_str());
    return true;
}

// A result of 0 accepts the proposal. Any other value counts as a refusal and leads to a new
// candidate until the limit is reached.
void NicknameLayer::onCheckNicknameBack(std::uint8_t result) {
    if (result == 0) {
        refusals = 0;
        randomButton->setEnabled(true);
        editBox->setText(proposedName);
        return;
    }
    if (rename) return;
    // Bounds the chain of automatic requests: if the limit were 3, refusals one and two would each
    // send another name and the third would stop.
    if (++refusals < MaxProposals) {
        getRandomName();
        return;
    }
    engine::log("nickname layer: %d proposals refused, the player rolls on", refusals);
    // Starts the count afresh, so the player's next press gets a full round of tries.
    refusals = 0;
    randomButton->setEnabled(true);
}

void NicknameLayer::onMenuHandler(engine::Object* sender) {
    if (sender == closeButton) close();
    else if (sender == randomButton) getRandomName();
    else if (sender == confirmItem) confirm();
}

// Measures a UTF-8 text by width: a three-byte character counts 2, a one- or two-byte one counts
// 1. One ASCII letter, one accented Latin letter and one Chinese character take 1 + 2 + 3 bytes
// and give a length of 4. A four-byte character matches neither test and is walked byte by byte,
// so it counts 4.
std::size_t NicknameLayer::getLength(const std::string& text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::size_t bytes = 1;
        std::size_t counts = 1;
        if ((byte & 0xE0) == 0xC0) {
            bytes = 2;
        } else if ((byte & 0xF0) == 0xE0) {
            bytes = 3;
            counts = 2;
        }
        length += counts;
        // A sequence cut off at the end moves past the size, which ends the loop without reading
        // beyond the text.
        at += bytes;
    }
    return length;
}

// Returns the key of the message to show, or null when the name may be sent. The first matching
// rule wins, so the order decides which message the player sees.
const char* NicknameLayer::refusal(const std::string& name, const std::string& current) {
    if (name.empty()) return "novice_nickname_empty";
    if (name == current) return "novice_nickname_exist";
    const std::size_t length = getLength(name);
    // Counts width, not characters: a single Latin letter is refused here, while a single Chinese
    // character measures 2 and passes.
    if (length == 1) return "novice_input_tip2";
    if (length > static_cast<std::size_t>(MaxNameCharacters)) return "novice_input_tip4";
    if (shared::isStringContainEmoji(name)) return "novice_input_tip6";
    return nullptr;
}

void NicknameLayer::confirm() {
    if (!dal::gCharacter) return;
    const std::string text = editBox->getText();
    engine::log("nickname length:%u", static_cast<unsigned>(getLength(text)));
    // Settles what can be judged locally, so a name refused here sends no request and leaves the
    // button on.
    if (const char* key = refusal(text, dal::gCharacter->selfInfo.nickname)) {
        toast(key);
        return;
    }
    // Off until the answer: a second tap would send a second set.
    confirmItem->setEnabled(false);
    dal::gCharacter->setNickname(text.c_str(), shared::bind_observer(&NicknameLayer::onSetNicknameCallback, this, observer));
}

void NicknameLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    std::string text = box->getText();
    // Written back into the box, because confirm reads the box again and not a stored copy.
    box->setText(shared::trimStrSpace(text));
}

void NicknameLayer::editBoxReturn(engine::EditBox*) {}

void NicknameLayer::onSetNicknameCallback(unsigned char result) {
    // Comes before the result is looked at, so a player whose name was refused can try another
    // one.
    confirmItem->setEnabled(true);
    switch (result) {
    case 0: onNamed(); break;
    case 1: toast("novice_nickname_exist"); break;
    case 2: toast("novice_set_nickname_fail"); break;
    case 3: toast("nickname.no_rename_card"); break;
    // An unlisted code shows no message and leaves the panel open for another attempt.
    default: break;
    }
}

void NicknameLayer::onNamed() {
    if (AdSDKInterface* analytics = AdSDKInstance()) analytics->gaEventLog("Name", false);
    toast("novice_set_nickname_success");
    if (dal::gNovice) dal::gNovice->checkComplete(false);
    // The tutorial's continuation may take the layer down with it.
    const shared::Retainer hold(this);
    // Evaluated from left to right: a rename never continues the tutorial, and the share prompt is
    // tried for Facebook accounts alone. If the prompt was queued the callback is held back;
    // otherwise it runs when one was given.
    if (!rename && !(isFacebookAccount() && queueSharePrompt()) && callback) callback();
    // Does nothing if the callback has already taken the layer out of its parent.
    close();
}

// Holds the tutorial for the share prompt, which releases it when it ends.
bool NicknameLayer::queueSharePrompt() {
    // Without the share template nothing is queued, and the false result lets onNamed run the
    // callback at once.
    if (!dal::gNovice || !entities::gTemplate || !entities::gTemplate->findFbShare(fb::FbMessage::kNicknameShare))
        return false;
    // Raised before the message is queued, so the tutorial is already waiting when the prompt
    // comes up.
    dal::gNovice->waitingQuestUpdate = true;
    scene::MessageQueue::getInstance()->pushMessage(fb::FbMessage::create(fb::FbMessage::kNicknameShare, kShareContext));
    return true;
}

}  // namespace ui::novice
