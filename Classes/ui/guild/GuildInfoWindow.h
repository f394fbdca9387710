/*
 * Declares the window that holds the home and members tabs and swaps them on selection. Since a
 * swap removes the old node, the tab getters return null for the tab not shown, and their results
 * should not be kept across a tab change.
 */
#pragma once

#include <memory>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace scene::main {
class NoticeTip;
}

namespace ui {
class Button;
}

namespace ui::guild {

class GuildBuilding;
class GuildMember;

// The guild home of a member: the home tab (facts, notice, facilities) and the members tab.
class GuildInfoWindow : public BigWindow {
public:
    static GuildInfoWindow* open();
    static GuildInfoWindow* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    bool onBeforeSelectTab(int index) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    // Leaves the registry and closes; the facility rows and the donate button call it.
    void onClose();
    // Overridden so that a close which does not come through onClose also leaves the registry.
    void closeWindow(bool playSound) override;

    Button* getHelpButton() const { return helpButton; }
    engine::Node* getBadgeHolder() const { return badgeHolder; }
    scene::main::NoticeTip* getBadge() const { return badge; }
    GuildBuilding* getHomeTab() const { return homeTab; }
    GuildMember* getMembersTab() const { return membersTab; }

private:
    void onVerifyCount();
    void onHelp(engine::Object* sender);
    void showDonateGuide(float);
    void removeTabNode();

    Button* helpButton = nullptr;
    engine::Node* badgeHolder = nullptr;
    // A child of badgeHolder, so it shows only when both it and the holder are visible.
    scene::main::NoticeTip* badge = nullptr;
    // At most one of the two tab pointers is set at a time.
    GuildBuilding* homeTab = nullptr;
    GuildMember* membersTab = nullptr;
    // True from the reported entry until onExit, so that entry and exit reports stay paired.
    bool holdsHomeFlag = false;
    shared::AutoObserver observer;
};

}  // namespace ui::guild
