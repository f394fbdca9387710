/*
 * Stacks friend rows in a scroll view and adds a select-all box and an action button below. The
 * rows hold the selection themselves; a click on the button collects the ids of the checked ones,
 * joins them and hands the string to the callback. The owner sets that callback after create. The
 * scroll view takes touches only between onEnter and onExit.
 */
#include "ui/fb/FbOldPlayerList.h"

#include "GameUtils.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"
#include "ui/CheckBox.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/fb/FbFriendItem.h"

namespace ui::fb {

namespace {

constexpr float kRowGap = 10;
constexpr float kContainerWidth = 400;
constexpr float kTopOffsetBelow = 300;
constexpr int kTouchPriority = -128;

}  // namespace

FbOldPlayerList* FbOldPlayerList::create(const std::vector<entities::FbFriendInfo>& friends, int listMode) {
    auto* list = new FbOldPlayerList();
    if (!list->init() || !list->initWithData(friends, listMode)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool FbOldPlayerList::initWithData(const std::vector<entities::FbFriendInfo>& friends, int listMode) {
    mode = listMode;
    engine::Sprite* background = FrameSprite::create("ui/facebook/bg2.png");
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    engine::Node* container = engine::Node::create();
    float y = 0;
    for (const entities::FbFriendInfo& friendInfo : friends) {
        FbFriendItem* row = FbFriendItem::create();
        // A row that cannot be built is left out without leaving a gap, as y moves on only after a
        // row is added.
        if (!row) continue;
        // The record's fields are the id, the name and the picture address in that order; setData
        // wants them the other way round.
        row->setData(friendInfo.third, friendInfo.second, friendInfo.first);
        // y grows upward from 0, so the first friend ends up at the bottom of the container.
        row->setPosition(0, y);
        container->addChild(row);
        rows.push_back(row);
        y += row->getContentSize().height + kRowGap;
    }
    // Takes off the gap after the last row: three rows of 90 bring y to 300, and the height is
    // 290.
    const float height = rows.empty() ? 0 : y - kRowGap;
    container->setContentSize(engine::Size(kContainerWidth, height));
    scrollView = engine::ScrollView::create(engine::Size(kContainerWidth, size.height - 20), container);
    scrollView->setDirection(engine::ScrollDirection::Vertical);
    scrollView->setDelegate(this);
    // onEnter registers the view with the dispatcher itself, at the priority this list needs.
    scrollView->setTouchEnabled(false);
    scrollView->setPosition(-160, -148);
    addChild(scrollView);
    // Lifts a short list to the top of the view: with a view 380 high and rows 290 high the offset
    // is 90. Without it the rows would rest on the lower edge.
    if (!rows.empty() && height < kTopOffsetBelow) {
        scrollView->setContentOffset(engine::Point(0, scrollView->getViewSize().height - height), false);
    }

    selectAll = CheckBox::create(shared::bind(&FbOldPlayerList::onSelectAll, this), false);
    if (!selectAll) return false;
    selectAll->setTouchPriority(-130);
    const float bottom = -size.height / 2 - 13;
    selectAll->setPosition(-size.width / 2 + 40, bottom);
    addChild(selectAll);
    engine::Label* all = engine::Label::create(GameUtils::getLocalizedString("facebook_invite_all_btn"), "HelveticaNeue", 24);
    all->setColor(engine::Rgb{247, 190, 90});
    all->setAnchorPoint(engine::Point(0, 0.5f));
    all->setPosition(selectAll->getPositionX() + 20, bottom);
    addChild(all);
    actionButton = Scale9Button::create(GameUtils::getLocalizedString(mode != 0 ? "facebook_send_btn" : "facebook_invite"),
                                        shared::bind(&FbOldPlayerList::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    if (!actionButton) return false;
    actionButton->setPosition(10 + size.width / 2, bottom);
    addChild(actionButton);
    if (rows.empty()) {
        selectAll->setEnabled(false);
        actionButton->setEnabled(false);
    }
    return true;
}

void FbOldPlayerList::onEnter() {
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(scrollView, kTouchPriority, true);
}

void FbOldPlayerList::onExit() {
    // Pairs with the registration in onEnter, so the dispatcher does not keep a handler for a list
    // that has left the scene.
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(scrollView);
    engine::Layer::onExit();
}

void FbOldPlayerList::onSelectAll(CheckBox* box) {
    for (FbFriendItem* row : rows) row->setSelect(box->isChecked());
}

std::string FbOldPlayerList::joinIds(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) {
        // Counts the comma too: with 500 bytes joined, an id of 10 makes 511 and fits, while one
        // of 11 makes 512 and is left out. The loop goes on, since a shorter id may still fit.
        const std::size_t grown = joined.size() + (joined.empty() ? 0 : 1) + id.size();
        if (grown > kMaxJoinedBytes) {
            engine::log("facebook ids: %s left out, the list is full", id.c_str());
            continue;
        }
        if (!joined.empty()) joined += ',';
        joined += id;
    }
    return joined;
}

void FbOldPlayerList::onMenuClick(engine::Object*) {
    std::vector<std::string> ids;
    for (const FbFriendItem* row : rows) {
        if (row->getSelect()) ids.push_back(row->getId());
    }
    // With no row checked the string is empty, which FbOldPlayerCallbackWindow takes as nothing to
    // send.
    if (callback) callback(joinIds(ids));
}

}  // namespace ui::fb
