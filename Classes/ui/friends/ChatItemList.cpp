/*
 * Fills one scroll view with either a channel's messages or the pending friend applications. Each
 * refresh empties the container, stacks new rows from the bottom up and then sets the scroll
 * offset from the total height. The two row kinds hang differently from their origin, so each
 * stacking method adds the height at a different moment. Touches reach the scroll view through a
 * handler that lives from onEnter to onExit.
 */
#include "ui/friends/ChatItemList.h"

#include <algorithm>

#include "dal/Friends.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "entities/ChatInfo.h"
#include "ui/FrameSprite.h"
#include "ui/friends/ApplyItem.h"
#include "ui/friends/ChatItem.h"

namespace ui::friends {

namespace {

constexpr int kTouchPriority = -128;
constexpr float kContainerWidth = 617;
constexpr float kRowSpacing = 5;
const engine::Size kChatView(655, 330);
const engine::Size kApplyView(655, 447);

}  // namespace

ChatItemList* ChatItemList::create() { return engine::createAutoreleased<ChatItemList>(); }

bool ChatItemList::init() {
    if (!engine::Layer::init()) return false;
    applicationsBackground = FrameSprite::create("ui/friend/info/bg.png");
    applicationsBackground->setPosition(1, 57);
    applicationsBackground->setVisible(false);
    addChild(applicationsBackground);
    setContentSize(applicationsBackground->getContentSize());
    container = engine::Node::create();
    scrollView = engine::ScrollView::create(kChatView, container);
    scrollView->setDirection(engine::ScrollDirection::Vertical);
    scrollView->setDelegate(this);
    // The scroll view's own touch handling stays off because onEnter registers it with
    // kTouchPriority.
    scrollView->setTouchEnabled(false);
    addChild(scrollView);
    return true;
}

void ChatItemList::onEnter() {
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(scrollView, kTouchPriority, true);
}

void ChatItemList::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(scrollView);
    engine::Layer::onExit();
}

bool ChatItemList::isShowingApplications() const { return applicationsBackground->isVisible(); }

float ChatItemList::stackApplications() {
    float total = 0;
    if (!dal::gFriends) return total;
    const auto& applies = dal::gFriends->applies;
    const std::size_t count = std::min(applies.size(), kMaxRows);
    for (std::size_t i = 0; i < count; ++i) {
        ApplyItem* row = ApplyItem::create();
        if (!row) continue;
        row->setData(*applies[i]);
        // An application row extends upwards from its origin, so it is placed first and its height
        // added afterwards. The first application ends up at the bottom.
        row->setPosition(0, total);
        container->addChild(row);
        total += row->getContentSize().height;
    }
    return total;
}

float ChatItemList::stackMessages(std::uint32_t chatType, std::uint32_t uid) {
    float total = 0;
    std::vector<entities::ChatInfo*>* lines =
        dal::gFriends ? dal::gFriends->getChats(static_cast<entities::ChatType>(chatType), uid) : nullptr;
    if (!lines) return total;
    std::size_t placed = 0;
    // Walks from the newest line back, so the newest lands at the bottom and the oldest are
    // dropped beyond kMaxRows.
    for (auto line = lines->rbegin(); line != lines->rend() && placed < kMaxRows; ++line, ++placed) {
        ChatItem* row = ChatItem::create();
        row->setData(**line);
        const float height = row->getTextLabel()->getContentSize().height;
        row->setContentSize(engine::Size(kContainerWidth, height));
        // The text hangs below the origin, so the height is added before placing. With heights 25
        // and 50 the rows sit at 30 and 85.
        total += height + kRowSpacing;
        row->setPosition(0, total);
        container->addChild(row);
    }
    return total;
}

void ChatItemList::refresh(std::uint32_t chatType, std::uint32_t uid, bool applications) {
    container->removeAllChildren();
    applicationsBackground->setVisible(applications);
    const float total = applications ? stackApplications() : stackMessages(chatType, uid);
    scrollView->setPosition(applications ? engine::Point(-320, -170) : engine::Point(-342, -168));
    scrollView->setViewSize(applications ? kApplyView : kChatView);
    // Read after setViewSize, because the offset depends on the height of the view now in use.
    const float viewHeight = scrollView->getViewSize().height;
    scrollView->setContentSize(engine::Size(kContainerWidth, total));
    // Short content and applications start at the top: a total of 100 in a view of 330 gives
    // offset 230, and 600 in 447 gives -153. Longer chats use 0, which shows the newest lines.
    const bool fromTop = total < viewHeight || applications;
    scrollView->setContentOffset(engine::Point(0, fromTop ? viewHeight - total : 0), false);
}

}  // namespace ui::friends
