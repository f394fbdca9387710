/*
 * Guides the player to the friend window's add-all button, one callback per step. The window event
 * leads to the add tab after a short delay, the tab event to the button, and a touch inside the
 * button's rectangle ends the guide. The window is kept by a weak handle that each later step asks
 * again. An unrelated window or tab does not end the guide; a missing button does.
 */
#include "ui/weaknovice/NoviceFriend.h"

#include "dal/Novice.h"
#include "engine/MenuItemSprite.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/Button.h"
#include "ui/friends/FriendWindow.h"
#include "ui/friends/FriendsAddPanel.h"
#include "ui/weaknovice/HighlightMask.h"

namespace ui::weaknovice {

NoviceFriend* NoviceFriend::create() { return engine::createAutoreleased<NoviceFriend>(); }

void NoviceFriend::show(engine::Node* node) {
    type = dal::WEAK_NOVICE_FRIENDS;
    // Either condition ends the guide before animations are loaded, the base is shown or any event
    // is attached.
    if ((dal::gNovice && dal::gNovice->checkWeakNovice(type)) || isQuestFinish()) {
        finish();
        return;
    }
    addGuideAnimations({"around0", "around2", "around4", "arrow"});
    WeakNoviceBase::show(node);
    scene::Monitor::getInstance()->windowEvent.attach(shared::bind_observer(&NoviceFriend::onWindowOpen, this, observer));
    pointFriendMenu();
}

void NoviceFriend::pointFriendMenu() {
    if (!pointMenuItem(scene::main::MainMenuLayer::ITEM_FRIEND, engine::Point(0.5f, 0.5f), engine::Point(-120, 0), 0))
        return;
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x - 150, centre.y - 100), {white("weaknovice_friend1_1")}, DIRECTION_LEFT_ABOVE);
}

void NoviceFriend::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    // The window is asked of the monitor by type and not taken from the event, so the opening of
    // another window also leads on while the friend window is up. The cast gives null when there
    // is none, and the guide goes on waiting.
    auto* friends =
        dynamic_cast<ui::friends::FriendWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_FRIEND));
    if (!opened || !friends) return;
    friendWindow.reset(friends);
    scheduleOnce(&NoviceFriend::pointAddTab, StepDelay);
}

void NoviceFriend::pointAddTab(float) {
    ui::friends::FriendWindow* friends = friendWindow.get();
    // The window may have closed during the delay; the guide then stays as it is, and a new
    // opening schedules this step again.
    if (!friends) return;
    lift();
    if (!pointTabItem(friends, AddTab, 70)) return;
    writeBubble(engine::Point(screenCentre().x - 150, 200),
                {white("weaknovice_friend2_1"), white("weaknovice_friend2_2", true), red("weaknovice_friend2_3", false, 0),
                 white("weaknovice_friend2_4")},
                DIRECTION_LEFT_BELOW);
    // Attached only when the tab could be pointed at, since the return above skips it otherwise.
    attachTabEvent(friends, shared::bind_observer(&NoviceFriend::onTabChange, this, observer));
}

void NoviceFriend::onTabChange(int tab) {
    // Other tabs are ignored, so the arrow stays on the add tab until the player chooses it.
    if (tab == static_cast<int>(AddTab)) pointAllAddBtn();
}

void NoviceFriend::pointAllAddBtn() {
    ui::friends::FriendWindow* friends = friendWindow.get();
    // A closed window, a panel not there and a panel without its button all give null here and end
    // the guide below.
    engine::Node* button =
        friends && friends->getAddPanel() ? friends->getAddPanel()->getAddAllButton() : nullptr;
    if (!button) {
        finish();
        return;
    }
    // Choosing the add tab again runs this step again, so the ring of the earlier step or run has
    // to go first.
    removeRing();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    newMaskOn(button, s);
    placeArrow(engine::Point(at.x + size.width * s / 2, at.y + size.height + 70 * s), 90);
    placeRing("around2", worldCentre(button), s);
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x + 200, centre.y - 60),
                {white("weaknovice_friend3_1"), red("weaknovice_friend3_2", true), white("weaknovice_friend3_3", false, 0),
                 white("weaknovice_friend3_4", true), red("weaknovice_friend3_5", false, 0),
                 white("weaknovice_friend3_6")},
                DIRECTION_RIGHT_ABOVE);
    // Must follow newMaskOn, so that the listener sits on this step's mask and not on the one
    // before.
    mask->touchEvent.attach(shared::bind_observer(&NoviceFriend::onClick, this, observer));
}

void NoviceFriend::onClick(bool inside) {
    // The touch itself ends the guide, without waiting for any friend request to be answered. A
    // touch outside leaves the button pointed at.
    if (inside) finish();
}

}  // namespace ui::weaknovice
