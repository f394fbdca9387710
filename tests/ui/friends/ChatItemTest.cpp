/*
 * Builds chat lines by hand and checks what a ChatItem shows for them: text, colour, own-name
 * label and item link. A test fills a ChatInfo through the fixture's line helper, passes it to
 * shown, which creates the item and calls setData, and then reads the item's labels. Expected
 * strings are put together from tag and sep, so they follow the enum names and the localized
 * separator. The nickname and uid of the player come from dal::gCharacter, so the fixture must
 * have set that up first.
 */
#include "ui/friends/ChatItem.h"

#include <string>

#include "GameUtils.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "entities/ChatInfo.h"
#include "entities/Enums.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "support/ServiceSceneFixture.h"
#include "ui/friends/FxLinkLabel.h"

namespace {

using entities::ChatInfo;
using ui::friends::ChatItem;

std::string tag(entities::ChatType type) { return std::string("[") + entities::getNameFromEnum(type) + "]"; }
std::string sep() { return std::string(GameUtils::getLocalizedString("colon")) + " "; }

class ChatItemTest : public support::ServiceSceneFixture {
protected:
    static ChatInfo line(entities::ChatType type, std::uint32_t uid, const std::string& name, const std::string& text) {
        ChatInfo info;
        info.chatType = type;
        info.senderUid = uid;
        info.senderNickname = name;
        info.message = text;
        return info;
    }
    static ChatItem* shown(const ChatInfo& info) {
        ChatItem* item = ChatItem::create();
        item->setData(info);
        return item;
    }
};

// World, guild, system and announce lines carry a channel tag, while team and private lines start
// with the sender. A guild line with sender uid 0 shows its bare message, and a type outside the
// handled ones, here 9, shows no text but still gets a colour. The "%s%n" message must come out
// unchanged, which fails if message text is ever used as a format string.
TEST_F(ChatItemTest, EachChannelShowsItsTagsAndColour) {
    const std::string self = dal::gCharacter->selfInfo.nickname;
    const std::uint32_t own = dal::gCharacter->selfInfo.uid;
    struct Case {
        ChatInfo info;
        std::string text;
        engine::Rgb colour;
        bool ownName;
    } cases[] = {
        {line(entities::CHAT_WORLD, 2002, "rival", "hi"), tag(entities::CHAT_WORLD) + "[rival]" + sep() + "hi", {255, 255, 255}, false},
        {line(entities::CHAT_WORLD, own, self, "me"), tag(entities::CHAT_WORLD) + "[" + self + "]" + sep() + "me", {255, 255, 255}, true},
        {line(entities::CHAT_TEAM, own, self, "t"), "[" + self + "]" + sep() + "t", {0, 138, 255}, true},
        {line(entities::CHAT_PRIVATE, 2002, "rival", "%s%n"), "[rival]" + sep() + "%s%n", {250, 49, 224}, false},
        {line(entities::CHAT_GUILD, 2002, "rival", "g"), tag(entities::CHAT_GUILD) + "[rival]" + sep() + "g", {90, 255, 0}, false},
        {line(entities::CHAT_GUILD, 0, "", "system says"), "system says", {90, 255, 0}, false},
        {line(entities::CHAT_SYSTEM, 0, "", "s"), tag(entities::CHAT_SYSTEM) + sep() + "s", {255, 246, 0}, false},
        {line(entities::CHAT_ANNOUNCE, 0, "", "a"), tag(entities::CHAT_ANNOUNCE) + sep() + "a", {0, 222, 255}, false},
        {line(static_cast<entities::ChatType>(9), 1, "x", "y"), "", {255, 150, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ChatItem* item = shown(c.info);
        EXPECT_EQ(item->shownText(), c.text);
        EXPECT_EQ(item->getTextLabel()->getColor(), c.colour);
        // Fatal on purpose: the next check dereferences the label when the line is the player's
        // own.
        ASSERT_EQ(item->getOwnNameLabel() != nullptr, c.ownName);
        if (c.ownName) {
            EXPECT_EQ(item->getOwnNameLabel()->getText(), self);
        }
    }
}

TEST_F(ChatItemTest, TheItemLinkTakesTheFirstOccurrenceAndAnUnknownTemplateStaysPlain) {
    const entities::ItemTpl* tpl = entities::gTemplate->findItemTpl(1001);
    ASSERT_NE(tpl, nullptr);
    // The template's name stands twice in the message. The text label must stop at "see ", before
    // the first one, while shownText still yields the whole line across the labels.
    ChatInfo info = line(entities::CHAT_WORLD, 2002, "rival", "see " + tpl->name + " and " + tpl->name);
    info.linkedItemTplid = 1001;
    info.linkedItemUid = 77;
    ChatItem* item = shown(info);
    ASSERT_NE(item->getLinkLabel(), nullptr);
    EXPECT_EQ(item->getTextLabel()->getText(), tag(entities::CHAT_WORLD) + "[rival]" + sep() + "see ");
    EXPECT_EQ(item->shownText(), tag(entities::CHAT_WORLD) + "[rival]" + sep() + info.message);
    EXPECT_EQ(item->getLinkedItem(), 77u);

    // Just the template id changes and linkedItemUid stays 77, so the unknown template alone is
    // what removes the link.
    info.linkedItemTplid = 999999;
    ChatItem* plain = shown(info);
    EXPECT_EQ(plain->getLinkLabel(), nullptr);
    EXPECT_EQ(plain->getTextLabel()->getText(), tag(entities::CHAT_WORLD) + "[rival]" + sep() + info.message);
}

TEST_F(ChatItemTest, ALongLineIsShownCutAtACharacterBoundary) {
    std::string text;
    // One three-byte UTF-8 character per turn, 3000 bytes in all. A cut inside a character would
    // leave a body length that does not divide by 3.
    for (int i = 0; i < 1000; ++i) text += "\xE4\xB8\x80";
    ChatItem* item = shown(line(entities::CHAT_PRIVATE, 2002, "rival", text));
    const std::string& shownText = item->getTextLabel()->getText();
    const std::string head = "[rival]" + sep();
    // Guards the unsigned subtraction below, which would wrap to a huge value if the text were
    // shorter than its head.
    ASSERT_GT(shownText.size(), head.size());
    const std::size_t body = shownText.size() - head.size();
    EXPECT_LE(body, ChatItem::kShownBytes);
    EXPECT_EQ(body % 3, 0u) << "whole characters only";
}

TEST_F(ChatItemTest, ALongSenderIsShownCutLikeTheText) {
    // A name of one-byte characters can be cut at any byte, so the own-name label can be held to
    // exactly kShownBytes, with nothing lost to a character boundary.
    const std::string name(65000, 'n');
    const std::uint32_t own = dal::gCharacter->selfInfo.uid;
    // Room for the tags and the separator around the cut name and the text "hi".
    constexpr std::size_t kFrame = 64;
    struct Case {
        const char* what;
        ChatInfo info;
    } cases[] = {
        {"world", line(entities::CHAT_WORLD, 2002, name, "hi")},
        {"own world line", line(entities::CHAT_WORLD, own, name, "hi")},
        {"team", line(entities::CHAT_TEAM, own, name, "hi")},
        {"private", line(entities::CHAT_PRIVATE, 2002, name, "hi")},
        {"guild", line(entities::CHAT_GUILD, 2002, name, "hi")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatItem* item = shown(c.info);
        EXPECT_LE(item->getTextLabel()->getText().size(), ChatItem::kShownBytes + kFrame);
        // The label exists on the player's own lines, which are recognised by uid: the name here
        // is not the player's nickname.
        if (engine::Label* ownName = item->getOwnNameLabel()) {
            EXPECT_EQ(ownName->getText().size(), ChatItem::kShownBytes);
        }
    }
}

}  // namespace
