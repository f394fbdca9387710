/*
 * Turns the friends service's latest chat lines into label text, colour and position, and runs the
 * new-chat glow. fill asks textOf and colourOf for each line and stacks the labels by their
 * measured height. Nothing is kept between calls: the lines and the unseen flag are read from the
 * service each time, and whether the glow is running is read from the sprite's visibility.
 */
#include "scene/main/ChatLineText.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/Label.h"
#include "entities/ChatInfo.h"
#include "entities/Enums.h"
#include "ui/TextCut.h"
#include "ui/friends/ChatItem.h"

namespace scene::main {

namespace {
// Below this level the glow doesn't start.
constexpr std::uint16_t kChatLevel = 15;
}

std::string ChatLineText::textOf(const entities::ChatInfo& line) {
    std::string type = entities::getNameFromEnum(line.chatType);
    // Cut as the chat window shows them, so that one line cannot make each refresh lay out kilobytes.
    const std::string message = ui::TextCut::head(line.message, ui::friends::ChatItem::kShownBytes);
    switch (line.chatType) {
    case entities::CHAT_SYSTEM:
    case entities::CHAT_MESSAGE:
    case entities::CHAT_ANNOUNCE:
        return "[" + type + "]：" + message;
    case entities::CHAT_GUILD:
        // A guild line without a sender is shown as the bare message; one with a sender falls
        // through to the format with type and nickname.
        if (line.senderUid == 0) return message;
        [[fallthrough]];
    default:
        return "[" + type + "][" + ui::TextCut::head(line.senderNickname, ui::friends::ChatItem::kShownBytes) + "]" +
               GameUtils::getLocalizedString("colon") + " " + message;
    }
}

engine::Rgb ChatLineText::colourOf(const entities::ChatInfo& line) {
    switch (line.chatType) {
    case entities::CHAT_TEAM: return engine::Rgb{0, 138, 255};
    case entities::CHAT_GUILD: return engine::Rgb{90, 255, 0};
    case entities::CHAT_SYSTEM:
    case entities::CHAT_MESSAGE: return engine::Rgb{255, 246, 0};
    case entities::CHAT_ANNOUNCE: return engine::Rgb{255, 150, 0};
    default: return engine::Rgb{255, 255, 255};
    }
}

void ChatLineText::fill(const std::vector<engine::Label*>& labels) {
    const std::vector<entities::ChatInfo*>* lines = dal::gFriends ? &dal::gFriends->lastChats : nullptr;
    float y = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        engine::Label* label = labels[i];
        // Labels beyond the last line are emptied, so text from an earlier, longer list doesn't
        // linger.
        if (!lines || i >= lines->size()) {
            label->setText("");
            continue;
        }
        const entities::ChatInfo& line = *(*lines)[i];
        label->setText(textOf(line));
        label->setColor(colourOf(line));
        label->setPositionY(y);
        // The height is read after the text is set, because it depends on it. Heights of 30 and 60
        // put the labels at 0, 30 and 90.
        y += label->getContentSize().height;
    }
}

void ChatLineText::updateGlow(engine::Sprite* glow) {
    if (!dal::gFriends || !glow) return;
    // Comes before the level check, so a seen line ends the glow at whatever level the player is.
    if (!dal::gFriends->hasNewChat) {
        glow->stopAllActions();
        glow->setVisible(false);
        return;
    }
    // A visible glow counts as already running, so repeated events don't stack a second endless
    // animation on it.
    if (!dal::gCharacter || dal::gCharacter->selfInfo.level < kChatLevel || glow->isVisible()) return;
    glow->setVisible(true);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/guide/around0.animate.plist");
    if (engine::Animation* animation = cache->animationByName("effect/guide/around0"))
        glow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

}  // namespace scene::main
