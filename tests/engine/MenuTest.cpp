/*
 * Drives menus with simulated touches and checks which item is selected, which one is activated
 * and which image it shows. The fixture supplies a scene, the touch dispatcher and a shared click
 * recorder that the items made by its helper call back. A press selects the item under it, moves
 * carry the selection along, and only a release on an item reaches the recorder. Layout is tested
 * apart from touches, on menus that are never added to the scene.
 */
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "WidgetSceneFixture.h"
#include "testing/WidgetHooks.h"

using namespace engine;
namespace hooks = engine::testing;

namespace {

// A sprite with no image whose texture rectangle alone gives it a size, so that the expected
// positions can be worked out by hand.
Sprite* block(float w, float h) {
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, w, h));
    return sprite;
}

// Records the sender of each activation in order. The pointers are not retained, as they serve
// only for comparison and counting.
class Clicks : public Object {
public:
    void onClick(Object* sender) { clicked.push_back(sender); }
    std::vector<Object*> clicked;
};

class MenuTest : public WidgetSceneFixture {
protected:
    // The three images are separate sprites of one size, and the target is the fixture's own
    // recorder, so clicks from all items of a test end up in one list.
    MenuItemSprite* item(float w, float h) {
        return MenuItemSprite::create(block(w, h), block(w, h), block(w, h), &clicks, &Clicks::onClick);
    }
    Clicks clicks;
};

TEST_F(MenuTest, NewMenuSitsAtTheWindowCentreAtTheWindowsPriority) {
    Menu* menu = Menu::create();
    scene->addChild(menu);
    const Size window = director()->getWindowSize();
    EXPECT_EQ(menu->getPosition(), Point(window.width / 2, window.height / 2));
    EXPECT_EQ(menu->getContentSize(), window);
    EXPECT_TRUE(touches()->isRegistered(menu));
    EXPECT_EQ(touches()->getPriority(menu), -128);
    // A change of priority on a menu that is already registered must reach the dispatcher at once,
    // without adding the menu again.
    menu->setTouchPriority(-129);
    EXPECT_EQ(touches()->getPriority(menu), -129);
}

// Positions are the items' centres, relative to the menu. Horizontal with padding 5: 40 + 60 + 40
// + 2 * 5 = 150, so the row starts at -75 and the centres fall at -55, 0 and 55. Vertical with
// padding 1: 10 + 20 + 20 + 2 = 52, so the column starts at the top at 26 and goes down through
// 21, 5 and -16.
TEST_F(MenuTest, AlignmentSpreadsItemsAroundTheOrigin) {
    const struct {
        bool horizontal;
        float padding;
        std::vector<Point> expected;
    } cases[] = {
        // widths 40, 60, 20 (the last scaled by 2 to 40); heights 10, 20, 10 (scaled: 20)
        {true, 5, {{-55, 0}, {0, 0}, {55, 0}}},
        {true, 10, {{-60, 0}, {0, 0}, {60, 0}}},
        {true, 80, {{-130, 0}, {0, 0}, {130, 0}}},
        {false, 1, {{0, 21}, {0, 5}, {0, -16}}},
        {false, 40, {{0, 60}, {0, 5}, {0, -55}}},
    };
    for (const auto& c : cases) {
        MenuItemSprite* a = item(40, 10);
        MenuItemSprite* b = item(60, 20);
        MenuItemSprite* d = item(20, 10);
        // Scaled before the alignment, which has to count the scaled size of 40 by 20 and not the
        // content size.
        d->setScale(2);
        Menu* menu = Menu::create(a, b, d, nullptr);
        if (c.horizontal) {
            menu->alignHorizontally(c.padding);
        } else {
            menu->alignVertically(c.padding);
        }
        std::vector<Point> got = {a->getPosition(), b->getPosition(), d->getPosition()};
        EXPECT_EQ(got, c.expected) << (c.horizontal ? "horizontal " : "vertical ") << c.padding;
    }
}

TEST_F(MenuTest, PressSelectsReleaseOnTheItemActivates) {
    MenuItemSprite* left = item(100, 50);
    MenuItemSprite* right = item(100, 50);
    Menu* menu = Menu::create(left, right, nullptr);
    menu->alignHorizontally(0);  // left covers x -100..0 around the window centre (480, 320)
    scene->addChild(menu);

    down({430, 320});
    EXPECT_TRUE(left->isSelected());
    EXPECT_EQ(left->shownLook(), MenuItemSprite::Look::Selected);
    // Sliding to the neighbour without lifting the finger moves the selection: the old item is
    // unselected as the new one is selected.
    move({530, 320});
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    move({480, 500});  // off every item
    EXPECT_FALSE(right->isSelected());
    // Released away from the items, so the touch ends without a click although two items were
    // selected on its way.
    up({480, 500});
    EXPECT_TRUE(clicks.clicked.empty());

    // The left item spans x 380 to 480 and y 295 to 345, so this is its lower left corner; edges
    // are inclusive.
    tap({380, 295});  // the corner of the left item counts
    ASSERT_EQ(clicks.clicked.size(), 1u);
    EXPECT_EQ(clicks.clicked[0], left);
    EXPECT_FALSE(left->isSelected());
}

TEST_F(MenuTest, TouchesThatTheMenuMustNotClaim) {
    const struct {
        const char* why;
        void (*prepare)(Menu*, MenuItemSprite*, Node*);
    } cases[] = {
        {"disabled item", [](Menu*, MenuItemSprite* i, Node*) { i->setEnabled(false); }},
        {"invisible item", [](Menu*, MenuItemSprite* i, Node*) { i->setVisible(false); }},
        {"disabled menu", [](Menu* m, MenuItemSprite*, Node*) { m->setEnabled(false); }},
        {"invisible ancestor", [](Menu*, MenuItemSprite*, Node* holder) { holder->setVisible(false); }},
    };
    for (const auto& c : cases) {
        Node* holder = Node::create();
        MenuItemSprite* only = item(100, 100);
        Menu* menu = Menu::create(only, nullptr);
        holder->addChild(menu);
        scene->addChild(holder);
        // The state changes after the menu has joined the scene, so the menu must look at it when
        // the touch arrives and not when it is added.
        c.prepare(menu, only, holder);
        DispatchReport report = touches()->touchBegan(0, {480, 320});
        touches()->touchEnded(0, {480, 320});
        // The menu is still offered the touch; what it must do is decline it. Without this check,
        // reading the first offer below would be invalid on an empty list.
        ASSERT_FALSE(report.offers.empty()) << c.why;
        EXPECT_FALSE(report.offers[0].claimed) << c.why;
        EXPECT_TRUE(clicks.clicked.empty()) << c.why;
        // Takes this case's menu away so that the first offer of the next case belongs to the next
        // menu.
        scene->removeChild(holder);
    }
}

TEST_F(MenuTest, ClaimedTouchIsSwallowedAndASecondFingerIgnored) {
    Menu* below = Menu::create(item(100, 100), nullptr);
    scene->addChild(below);
    Menu* above = Menu::create(item(100, 100), nullptr);
    scene->addChild(above);  // registered last, so offered first
    DispatchReport first = touches()->touchBegan(0, {480, 320});
    // A single offer means that the dispatcher stopped at the upper menu and the lower one never
    // saw the touch.
    ASSERT_EQ(first.offers.size(), 1u);
    EXPECT_TRUE(first.offers[0].swallowed);
    DispatchReport second = touches()->touchBegan(1, {480, 320});
    // The upper menu is still tracking finger 0 and declines finger 1, which may then travel on to
    // the lower menu, hence a minimum and not an exact count.
    ASSERT_GE(second.offers.size(), 1u);
    EXPECT_FALSE(second.offers[0].claimed);
}

// Disabled wins over selected, and an item without an image for its state falls back to the normal
// one. Exactly one of the three images is visible at a time.
TEST_F(MenuTest, ShownImageFollowsDisabledThenSelectedThenNormal) {
    MenuItemSprite* full = item(10, 10);
    MenuItemSprite* normalOnly = MenuItemSprite::create(block(10, 10), nullptr, nullptr);
    using Look = MenuItemSprite::Look;
    const struct { bool enabled, selected; Look full, normalOnly; } cases[] = {
        {true, false, Look::Normal, Look::Normal},
        {true, true, Look::Selected, Look::Normal},
        {false, false, Look::Disabled, Look::Normal},
        {false, true, Look::Disabled, Look::Normal},
    };
    for (const auto& c : cases) {
        for (MenuItemSprite* i : {full, normalOnly}) {
            i->setEnabled(c.enabled);
            c.selected ? i->selected() : i->unselected();
        }
        EXPECT_EQ(full->shownLook(), c.full);
        EXPECT_EQ(normalOnly->shownLook(), c.normalOnly);
        EXPECT_EQ(full->getDisabledImage()->isVisible(), c.full == Look::Disabled);
        EXPECT_EQ(full->getSelectedImage()->isVisible(), c.full == Look::Selected);
        EXPECT_EQ(full->getNormalImage()->isVisible(), c.full == Look::Normal);
    }
}

TEST_F(MenuTest, ActivateCallsOnlyWhenEnabledAndReplacedImagesResize) {
    MenuItemSprite* one = item(10, 10);
    hooks::activate(one);
    one->setEnabled(false);
    hooks::activate(one);
    // Still one click: the second activation came while the item was disabled.
    EXPECT_EQ(clicks.clicked.size(), 1u);
    one->setNormalImage(block(30, 40));
    EXPECT_EQ(one->getContentSize(), Size(30, 40));
    // The normal image is required, since it gives the item its size.
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
