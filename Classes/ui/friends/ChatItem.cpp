/*
 * Lays out one chat line as labels placed side by side, because one label has one colour. setData
 * chooses the layout by channel: a plain text, an own name drawn over it, coloured parts, or an
 * item link in the middle. Positions come from measured text widths, so the measured text has to
 * equal the shown text. A tap on the link looks for the item in the shared bag data and otherwise
 * fetches it, showing the tip when the event arrives.
 */
#include "ui/friends/ChatItem.h"

#include "GameUtils.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/TextMetric.h"
#include "entities/ChatInfo.h"
#include "entities/Enums.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/TextCut.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemTip.h"
#include "ui/friends/FxLinkLabel.h"

namespace ui::friends {

namespace {

constexpr const char* kFont = "HelveticaNeue-Bold";
constexpr float kTextX = 20;
constexpr float kTextY = -5;
constexpr float kTailOverlap = 5;
const engine::Rgb kOwnName{0, 222, 255};
const engine::Rgb kPlayerPart{0, 255, 0};
const engine::Rgb kWhite{255, 255, 255};

std::string channelTag(entities::ChatType type) { return std::string("[") + entities::getNameFromEnum(type) + "]"; }

std::string separator() { return std::string(GameUtils::getLocalizedString("colon")) + " "; }

// Measures at the size the labels are drawn with. A different size here would shift names, links
// and tails off their text.
float widthOf(const std::string& text) { return engine::TextMetric::lineWidth(text, ChatItem::kFontSize); }

// The uid test comes with a check for 0 so that a line without a sender is not taken for the
// player's own.
bool isOwn(std::uint32_t uid) { return dal::gCharacter && uid != 0 && dal::gCharacter->selfInfo.uid == uid; }

}  // namespace

ChatItem* ChatItem::create() { return engine::createAutoreleased<ChatItem>(); }

bool ChatItem::init() {
    if (!engine::TableCell::init()) return false;
    textLabel = engine::Label::create("", kFont, kFontSize, engine::Size(kWidth, 0), engine::TextHAlignment::Left,
                                      engine::TextVAlignment::Top);
    // Anchored at the top left, the text hangs below the row's origin. ChatItemList relies on this
    // when it stacks rows.
    textLabel->setAnchorPoint(engine::Point(0, 1));
    textLabel->setPosition(kTextX, kTextY);
    addChild(textLabel);
    return true;
}

engine::Rgb ChatItem::getColorByType(std::uint32_t chatType) {
    switch (chatType) {
        case entities::CHAT_WORLD: return engine::Rgb{255, 255, 255};
        case entities::CHAT_TEAM: return engine::Rgb{0, 138, 255};
        case entities::CHAT_PRIVATE: return engine::Rgb{250, 49, 224};
        case entities::CHAT_GUILD: return engine::Rgb{90, 255, 0};
        case entities::CHAT_SYSTEM:
        case entities::CHAT_MESSAGE: return engine::Rgb{255, 246, 0};
        case entities::CHAT_ANNOUNCE: return engine::Rgb{0, 222, 255};
        default: return engine::Rgb{255, 150, 0};
    }
}

engine::Label* ChatItem::addLabel(const std::string& text, const engine::Rgb& colour, float x) {
    engine::Label* label = engine::Label::create(text, kFont, kFontSize);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(x, kTextY);
    label->setColor(colour);
    addChild(label);
    return label;
}

void ChatItem::setPlain(const std::string& text, const engine::Rgb& colour) {
    textLabel->setText(text);
    textLabel->setColor(colour);
}

// The name is already part of the base text. This draws it again on top in the own-name colour, so
// before has to be exactly what precedes it, for example "[" on the team channel.
void ChatItem::addOwnName(const std::string& before, const std::string& name) {
    ownNameLabel = addLabel(name, kOwnName, kTextX + widthOf(before));
}

void ChatItem::addContentParts(const entities::ChatInfo& line, const engine::Rgb& colour) {
    // Starts where the prefix set by setPlain ends, then moves on by each label's width. A prefix
    // 80 wide puts the first part at 100, and if that is 50 wide the next one at 150.
    float x = kTextX + widthOf(textLabel->getText());
    for (const auto& part : line.contents) {
        engine::Label* label =
            addLabel(TextCut::head(part->text, kShownBytes), part->kind == entities::ChatInfoContent::PLAYER_NAME ? kPlayerPart : colour, x);
        x += label->getContentSize().width;
    }
}

// Splits the message at the item's name into text, link and tail. For "look Sword now" with an
// item named "Sword", the name is found at 5, the base text becomes head plus "look ", and the
// tail is " now". The false returns come before any label changes, so the caller can still set the
// full text.
bool ChatItem::addItemLink(const entities::ChatInfo& line, const std::string& head, const std::string& message) {
    const entities::ItemTpl* tpl = entities::gTemplate ? entities::gTemplate->findItemTpl(line.linkedItemTplid) : nullptr;
    if (!tpl || tpl->name.empty()) return false;
    const std::size_t at = message.find(tpl->name);
    if (at == std::string::npos) return false;
    const std::string before = head + message.substr(0, at);
    textLabel->setText(before);
    linkLabel = FxLinkLabel::create(tpl->name, this, static_cast<engine::MenuHandler>(&ChatItem::onLinkClick));
    linkLabel->setColor(GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(tpl->quality)));
    const engine::Size& size = linkLabel->getContentSize();
    // Half the link's size is added because the link is placed by its centre, while the text
    // around it is placed by its top left corner.
    linkLabel->setPosition(kTextX + widthOf(before) + size.width / 2, kTextY - size.height / 2);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(linkLabel);
    addChild(menu);
    // White equals the world channel's colour, and that is the one channel with links. The tail is
    // pulled back by kTailOverlap to close the gap after the link.
    addLabel(message.substr(at + tpl->name.size()), kWhite, kTextX + widthOf(before + tpl->name) - kTailOverlap);
    return true;
}

// Expects a newly created row, since it adds labels and removes none. ChatItemList meets this by
// making new rows at each refresh.
void ChatItem::setData(const entities::ChatInfo& line) {
    senderUid = line.senderUid;
    linkedItem = 0;
    const auto type = line.chatType;
    const engine::Rgb colour = getColorByType(type);
    const std::string message = TextCut::head(line.message, kShownBytes);
    // The nickname is cut once and used for both the text and the highlighted copy, so the two
    // stay equal even for a long name.
    const std::string nickname = TextCut::head(line.senderNickname, kShownBytes);
    const std::string sender = "[" + nickname + "]";
    switch (type) {
        case entities::CHAT_WORLD: {
            const std::string head = channelTag(type) + sender + separator();
            textLabel->setColor(colour);
            if (line.linkedItemUid != 0) linkedItem = line.linkedItemUid;
            // When the item cannot be linked, the whole message is shown as plain text and there
            // is nothing to tap.
            if (linkedItem == 0 || !addItemLink(line, head, message)) textLabel->setText(head + message);
            if (isOwn(senderUid)) addOwnName(channelTag(type) + "[", nickname);
            break;
        }
        case entities::CHAT_TEAM:
            setPlain(sender + separator() + message, colour);
            if (isOwn(senderUid)) addOwnName("[", nickname);
            break;
        case entities::CHAT_PRIVATE:
            setPlain(sender + separator() + message, colour);
            break;
        case entities::CHAT_GUILD:
            // A guild line without a sender is shown bare, without tag, name or colon.
            if (senderUid == 0) {
                setPlain(message, colour);
                break;
            }
            setPlain(channelTag(type) + sender + separator() + message, colour);
            if (isOwn(senderUid)) addOwnName(channelTag(type) + "[", nickname);
            break;
        case entities::CHAT_SYSTEM:
        case entities::CHAT_MESSAGE:
        case entities::CHAT_ANNOUNCE:
            // These channels may carry a list of parts. Without one the message is shown, and with
            // parts the message is ignored.
            if (line.contents.empty()) {
                setPlain(channelTag(type) + separator() + message, colour);
                break;
            }
            setPlain(channelTag(type) + separator(), colour);
            addContentParts(line, colour);
            break;
        default:
            setPlain("", colour);
            break;
    }
}

std::string ChatItem::shownText() const {
    std::string text;
    for (const engine::Node* child : getChildren()) {
        // The highlighted name repeats words of the base text, so counting it would double them.
        if (child == ownNameLabel) continue;
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) text += label->getText();
        // The link sits inside a menu, which is no label itself, so its text is taken when the
        // loop reaches that menu. This keeps the link between the text and the tail.
        if (linkLabel && child == linkLabel->getParent()) {
            if (const auto* inner = dynamic_cast<const engine::Label*>(linkLabel->getLabel())) text += inner->getText();
        }
    }
    return text;
}

void ChatItem::onLinkClick(engine::Object*) {
    if (linkedItem == 0 || !dal::gBag) return;
    for (entities::ItemInfo* item : dal::gBag->shownItems) {
        if (item->uid == linkedItem) {
            showItemTip(item);
            return;
        }
    }
    dal::gBag->fetchShowItem(linkedItem);
    // The flag stays set once the observer is attached. Later taps may fetch again but do not
    // attach a second handler, which would show the tip twice.
    if (!fetchPending) {
        fetchPending = true;
        dal::gBag->showItemEvent.attach(shared::bind_observer(&ChatItem::showItemTip, this, observer));
    }
}

// The fetched-item event carries every line's fetches: only this line's item is shown.
void ChatItem::showItemTip(entities::ItemInfo* item) {
    if (!item || item->uid != linkedItem || !linkLabel) return;
    if (ui::bag::ItemTip* tip = ui::bag::ItemTip::create(*item, nullptr)) TipInfo::show(linkLabel, tip, true, true);
}

}  // namespace ui::friends
