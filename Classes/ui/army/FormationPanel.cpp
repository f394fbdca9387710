/*
 * Lets a touch drag an army type from the strip, or from its place beside the hero, and turns the
 * drop into a formation request. onTouchBegan picks the source and startDrag clears idle;
 * dragAvatar then follows the touch until onTouchEnded calls formationAdjust and endDrag sets idle
 * again. The drop handlers do not write the formation themselves: uiUpdate redraws placedAvatar
 * and the fight tags from dal::gArmy when formationEvent fires. Both avatars are created in init
 * and reused.
 */
#include "ui/army/FormationPanel.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Character.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/HeroAvatar.h"
#include "ui/SpriteLoad.h"
#include "ui/army/ArmyStrip.h"
#include "ui/army/AvatarItem.h"
#include "ui/army/formation/ArmyItem.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace ui::army {

namespace {

// An index into the formation array, not into the markers, which kLeftFront and kRightFront
// address.
constexpr auto kRightPlace = static_cast<entities::FormationType>(0);
constexpr auto kLeftPlace = static_cast<entities::FormationType>(2);
const engine::Point kLeftStand(-218, -77);
const engine::Point kRightStand(202, -77);
const engine::Point kMarkerPlaces[] = {{205, 55}, {265, 150}, {442, 100}, {625, 55}, {685, 150}};
// The one marker of the left pair that is tested for a drop; kRightFront does the same for the
// right pair.
constexpr size_t kLeftFront = 0;
constexpr size_t kRightFront = 3;

// A node can be visible itself while a parent is hidden, so the whole chain of parents is checked.
bool shownOnScreen(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Markers, icons and avatars have different parents, so drops are compared in world space.
engine::Rect worldRect(const engine::Node* node) {
    return engine::Rect(node->convertToWorldSpace(engine::Point()), node->getContentSize());
}

}  // namespace

FormationPanel* FormationPanel::create() { return engine::createAutoreleased<FormationPanel>(); }

bool FormationPanel::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    setTouchEnabled(true);
    setTouchPriority(-128);
    setTouchMode(engine::TouchMode::OneByOne);
    engine::Sprite* background = fixedSprite("ui/army/formation_bg.png");
    addChild(background);
    for (size_t i = 0; i < markers.size(); ++i) {
        markers[i] = fixedSprite(i == 2 ? "ui/army/formation_pos_hero.png" : "ui/army/formation_pos_soldier.png");
        markers[i]->setPosition(kMarkerPlaces[i]);
        background->addChild(markers[i]);
    }
    placedAvatar = AvatarItem::createWithArmyType(entities::ARMY_SENTRY);
    addChild(placedAvatar);
    if (HeroAvatar* hero = HeroAvatar::createWithPublicInfo(dal::gCharacter->selfInfo)) {
        hero->setPosition(-9, -70);
        addChild(hero);
    }
    strip = ArmyStrip::create(ArmyStrip::ItemFactory(shared::bind(&FormationPanel::createItem, this)));
    if (!strip) return false;
    addChild(strip);
    dragAvatar = AvatarItem::createWithArmyType(entities::ARMY_SENTRY);
    dragAvatar->setVisible(false);
    // Added after the strip, so the dragged pair is drawn over it.
    addChild(dragAvatar);
    strip->scrollForLevel(dal::gCharacter->selfInfo.level);
    dal::gArmy->formationEvent.attach(shared::bind_observer(&FormationPanel::uiUpdate, this, observer));
    uiUpdate();
    return true;
}

engine::Node* FormationPanel::createItem(entities::ArmyType type) { return formation::ArmyItem::create(type); }

void FormationPanel::setBtnEnable(bool enabled) { strip->setArrowsEnabled(enabled); }

engine::Node* FormationPanel::getItemByIndex(unsigned char index) const {
    const auto& items = strip->getItems();
    return index < items.size() ? items[index] : nullptr;
}

void FormationPanel::uiUpdate() {
    // Hidden first, so that a formation matching no item shows no avatar.
    placedAvatar->setVisible(false);
    const auto& formation = dal::gArmy->formation;
    for (engine::Node* node : strip->getItems()) {
        auto* item = static_cast<formation::ArmyItem*>(node);
        item->getFightTag()->setVisible(false);
        const auto type = static_cast<std::uint32_t>(item->getArmyType());
        // A type may hold both places. The right one is handled second and then decides where the
        // avatar stands.
        for (auto [place, stand] : {std::pair{kLeftPlace, kLeftStand}, std::pair{kRightPlace, kRightStand}}) {
            if (type != formation[place]) continue;
            item->getFightTag()->setVisible(true);
            placedAvatar->setArmyType(item->getArmyType());
            placedAvatar->setPosition(stand);
            placedAvatar->setVisible(true);
        }
    }
}

bool FormationPanel::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (!idle || !shownOnScreen(this)) return false;
    // Saved before startDrag hides the avatar, so that endDrag can restore it.
    placedWasVisible = placedAvatar->isVisible();
    for (engine::Node* node : strip->getItems()) {
        auto* item = static_cast<formation::ArmyItem*>(node);
        if (!GameUtils::containsTouchLocation(item->getBackground(), touch) || item->isLocked()) continue;
        const entities::ArmyType type = item->getArmyType();
        if ((type == entities::ARMY_DYSWZ || type == entities::ARMY_MDS) &&
            updateresource::UpdateResourceWindow::checkModAndOpen("res30-70")) {
            return false;
        }
        startDrag(kFromList, type, touch);
        return true;
    }
    // The visibility test is needed because contains looks at the rectangles alone and would also
    // match a hidden avatar.
    if (placedWasVisible && placedAvatar->contains(touch->getLocation())) {
        startDrag(kFromFormation, placedAvatar->getArmyType(), touch);
        return true;
    }
    return false;
}

void FormationPanel::startDrag(int tag, entities::ArmyType type, engine::Touch* touch) {
    idle = false;
    placedAvatar->setVisible(false);
    // onTouchEnded reads the tag, since a drop on the list has a meaning just for an avatar taken
    // from the formation.
    dragAvatar->setTag(tag);
    dragAvatar->setArmyType(type);
    dragAvatar->setPosition(convertTouchToNodeSpace(touch));
    dragAvatar->setVisible(true);
}

void FormationPanel::checkDragging() const {
    // Catches a move or an end that arrives with no drag started.
    engine::assertion(!idle, "FormationPanel - Unexpected state!", "ui/army/FormationPanel", __func__, __LINE__);
}

void FormationPanel::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    checkDragging();
    dragAvatar->setPosition(convertTouchToNodeSpace(touch));
}

void FormationPanel::onTouchEnded(engine::Touch*, engine::TouchEvent*) {
    checkDragging();
    const entities::ArmyType type = dragAvatar->getArmyType();
    // The first soldier alone counts here; the second stands 58 further right and 96 higher and
    // must not trigger a place by itself. The left marker is tested first and wins if both are
    // touched.
    if (dragAvatar->meets(worldRect(markers[kLeftFront]), true)) {
        dal::gArmy->formationAdjust(kLeftPlace, type);
    } else if (dragAvatar->meets(worldRect(markers[kRightFront]), true)) {
        dal::gArmy->formationAdjust(kRightPlace, type);
    }
    if (dragAvatar->getTag() == kFromFormation) {
        const auto empty = static_cast<entities::ArmyType>(dal::Army::EmptySlot);
        for (engine::Node* node : strip->getItems()) {
            engine::Sprite* icon = static_cast<formation::ArmyItem*>(node)->getIcon();
            // Here either soldier may touch the icon. Both places are then emptied, so it does not
            // matter which one the type held.
            if (!icon || !dragAvatar->meets(worldRect(icon), false)) continue;
            dal::gArmy->formationAdjust(kLeftPlace, empty);
            dal::gArmy->formationAdjust(kRightPlace, empty);
        }
    }
    endDrag();
}

void FormationPanel::onTouchCancelled(engine::Touch*, engine::TouchEvent*) { endDrag(); }

void FormationPanel::endDrag() {
    // Restores visibility but not position, which is left to uiUpdate. A cancelled touch comes
    // straight here and so requests no change.
    placedAvatar->setVisible(placedWasVisible);
    dragAvatar->setVisible(false);
    idle = true;
}

}  // namespace ui::army
