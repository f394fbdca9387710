/*
 * Lets the player apply to someone by name or to the recommended players, singly or all at once.
 * init builds the controls with both buttons disabled and the rows hidden. onEnter asks
 * dal::gFriends for recommendations, and refresh, called directly and by recommendUpdateEvent,
 * fills the rows and decides whether add-all can be used. The search button follows the edit box,
 * whose delegate is this panel.
 */
#include "ui/friends/FriendsAddPanel.h"

#include "GameUtils.h"
#include "dal/Friends.h"
#include "engine/EditBox.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "entities/PlayerPublicInfo.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/TipText.h"
#include "ui/friends/AddFriendItem.h"

namespace ui::friends {

namespace {

constexpr int kTouchPriority = -128;
constexpr float kClaimBelowY = 151;
// One height for each of the kRows rows, 47 apart going down; a further row needs an entry here as
// well.
constexpr float kRowYs[] = {10, -37, -84, -131, -178};

void place(engine::Node* parent, const char* frame, float x, float y) {
    engine::Sprite* sprite = FrameSprite::create(frame);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
}

}  // namespace

FriendsAddPanel* FriendsAddPanel::create() { return engine::createAutoreleased<FriendsAddPanel>(); }

bool FriendsAddPanel::init() {
    if (!engine::Layer::init()) return false;
    place(this, "ui/friend/add/center_bg.png", 0, -85);
    place(this, "ui/friend/add/find_txt.png", -330, 151);
    place(this, "ui/friend/add/recommend_txt.png", -330, 57);
    engine::NineSlice* inputBackground = engine::NineSlice::createWithFrameName("ui/friend/add/input_bg.png");
    editBox = engine::EditBox::create(engine::Size(400, 50), inputBackground);
    editBox->setFont("HelveticaNeue", 18);
    editBox->setPlaceholder(GameUtils::getLocalizedString("friend.find.tip"));
    editBox->setMaxLength(kNameLimit);
    editBox->setReturnType(engine::EditBoxReturnType::Send);
    editBox->setTouchPriority(kTouchPriority);
    editBox->setDelegate(this);
    editBox->setPositionY(108);
    addChild(editBox);
    searchButton = Button::create(FrameSprite::create("ui/friend/add/add_btn1_n.png"),
                                  FrameSprite::create("ui/friend/add/add_btn1_p.png"),
                                  shared::bind(&FriendsAddPanel::onSearch, this));
    searchButton->setPosition(342, 108);
    // Off while the box is empty; editBoxEditingDidEnd turns it on once there is text.
    searchButton->setEnabled(false);
    addChild(searchButton);
    addAllButton = Button::create(FrameSprite::create("ui/friend/add/all_add_btn_n.png"),
                                  FrameSprite::create("ui/friend/add/all_add_btn_p.png"),
                                  FrameSprite::createGray("ui/friend/add/all_add_btn_n.png"),
                                  shared::bind(&FriendsAddPanel::onAddAll, this));
    addAllButton->setPosition(0, -256);
    addAllButton->setEnabled(false);
    addChild(addAllButton);
    for (std::size_t i = 0; i < kRows; ++i) {
        rows[i] = AddFriendItem::create();
        rows[i]->setPosition(-388, kRowYs[i]);
        rows[i]->setVisible(false);
        addChild(rows[i]);
    }
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void FriendsAddPanel::onEnter() {
    engine::Layer::onEnter();
    if (!dal::gFriends) return;
    // onEnter runs again whenever the panel comes back on stage. Without the flag each entry would
    // attach refresh once more. Attaching here also copes with dal::gFriends being absent at init.
    if (!attached) {
        attached = true;
        dal::gFriends->recommendUpdateEvent.attach(shared::bind_observer(&FriendsAddPanel::refresh, this, observer));
    }
    dal::gFriends->getRecommendFriend();
    // Draws what is already held without waiting; a later update arrives through
    // recommendUpdateEvent.
    refresh();
}

bool FriendsAddPanel::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // isVisible tells only the panel's own flag, so the parent's is checked too. Otherwise a panel
    // on a hidden parent would still take touches.
    if (!isVisible() || !getParent() || !getParent()->isVisible()) return false;
    // Takes touches by height alone, at whatever x: one at the search row's 108 is claimed, one at
    // 151 or above is left to others.
    return convertToNodeSpace(touch->getLocation()).y < kClaimBelowY;
}

void FriendsAddPanel::refresh() {
    if (!dal::gFriends) return;
    dal::gFriends->checkRecommendFriend();
    std::size_t shown = 0;
    for (std::size_t i = 0; i < kRows; ++i) {
        const entities::PlayerPublicInfo* player = dal::gFriends->getRecommendsByIndex(static_cast<std::uint16_t>(i));
        // A row without a player is hidden, not removed. With three recommendations rows 0 to 2
        // show, rows 3 and 4 hide, and add-all is enabled.
        rows[i]->setVisible(player != nullptr);
        if (player) {
            rows[i]->setData(*player);
            ++shown;
        }
    }
    addAllButton->setEnabled(shown > 0);
}

void FriendsAddPanel::onSearch(engine::Object*) {
    const std::string text = editBox->getText();
    if (text.empty() || !dal::gFriends) return;
    playClickSound();
    // Someone who is already a friend gets a tip instead of a request.
    if (dal::gFriends->findFriendByName(text)) {
        TipText::showStandard(text + GameUtils::getLocalizedString("friend_already_friend"));
        return;
    }
    dal::gFriends->applyAddFriend(text, 0);
}

// The service drops an answer while its decreased counter stays above 0: a counter of n keeps
// quiet the first n - 1 answers of the batch and announces the last one.
void FriendsAddPanel::onAddAll(engine::Object*) {
    playClickSound();
    // Stays off until a refresh finds a player again, so a second tap can't send the batch twice.
    addAllButton->setEnabled(false);
    int sent = 0;
    for (AddFriendItem* row : rows) {
        if (row->isVisible() && row->add()) ++sent;
    }
    // Counts just the rows whose add() returned true: five visible rows with one refusal give 4.
    // With kRows at 5 the value fits the int8, and a batch of 0 leaves the counter alone.
    if (sent > 0 && dal::gFriends) dal::gFriends->applyResultSkip = static_cast<std::int8_t>(sent);
}

void FriendsAddPanel::editBoxEditingDidEnd(engine::EditBox* box) { searchButton->setEnabled(!box->getText().empty()); }

// The return key only updates the search button; the search itself starts from that button.
void FriendsAddPanel::editBoxReturn(engine::EditBox* box) { editBoxEditingDidEnd(box); }

}  // namespace ui::friends
