/*
 * Puts a VIP tag into a bare scene and checks how two flags change its look and where its clicks
 * go. Each test starts with a new tag and a click count of zero.
 */
#include "ui/vip/VipTag.h"

#include <gtest/gtest.h>

#include "engine/CharMapLabel.h"
#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"

namespace {

using ui::vip::VipTag;

class VipTagTest : public support::UiSceneTest {
protected:
    void SetUp() override {
        // Comes before create(), so the setting already applies when the tag loads its resources.
        engine::testing::setLenientResources(engine::Size(60, 30));
        tag = VipTag::create();
        tag->setPosition(300, 300);
        scene->addChild(tag);
        engine::testing::TestClock::runFrames(1);
    }
public:
    // Public because a test body is a derived class, and C++ does not let it take the address of a
    // protected member through the base class name.
    void onClick() { ++clicks; }

protected:
    VipTag* tag = nullptr;
    int clicks = 0;
};

TEST_F(VipTagTest, TheFlagsDecideDigitsAndGrey) {
    // The digits follow show alone. Grey needs the grey flag and no digits: with both flags set
    // the tag keeps its colour.
    const struct {
        bool show;
        bool grey;
        bool digits;
        bool greyed;
    } cases[] = {{false, true, false, true}, {true, true, true, false}, {true, false, true, false},
                 {false, false, false, false}};
    for (const auto& c : cases) {
        tag->setLevel(5, c.show, c.grey);
        // The text is set even while the label is hidden.
        EXPECT_EQ(tag->getLevelLabel()->getText(), "5");
        EXPECT_EQ(tag->getLevelLabel()->isVisible(), c.digits) << c.show << c.grey;
        EXPECT_EQ(tag->isGray(), c.greyed) << c.show << c.grey;
    }
    EXPECT_EQ(tag->getContentSize(), tag->getButton()->getContentSize());
}

TEST_F(VipTagTest, AClickCallsTheLatestHandlerIfAny) {
    tag->getButton()->activate(nullptr);
    EXPECT_EQ(clicks, 0) << "no handler: only the sound";
    tag->setClickHandler(shared::function<void()>(shared::bind(&VipTagTest::onClick, this)));
    // Goes through touch input, unlike the direct activate() calls, so the tag must also be
    // reachable on screen.
    engine::testing::TouchInput::tapNode(tag->getButton());
    EXPECT_EQ(clicks, 1);
    int other = 0;
    struct Other {
        int* n;
        void on() { ++*n; }
    } second{&other};
    // A new handler replaces the old one: the first counter stays at 1 while the second goes up.
    tag->setClickHandler(shared::function<void()>(shared::bind(&Other::on, &second)));
    tag->getButton()->activate(nullptr);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 1);
}

}  // namespace
