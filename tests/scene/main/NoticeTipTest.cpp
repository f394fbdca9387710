/*
 * Feeds one number badge the edges of its range: hidden at 0, the number itself from 1 to 99, and
 * dots from 100 up to the largest 32-bit value.
 */
#include "scene/main/NoticeTip.h"

#include <string>

#include "engine/Label.h"
#include "support/UiScene.h"

namespace {

class NoticeTipTest : public support::UiSceneTest {};

TEST_F(NoticeTipTest, ShowsOneToNinetyNineAndDotsBeyond) {
    struct Case {
        std::uint32_t number;
        bool shown;
        std::string text;
    } cases[] = {{0, false, ""}, {1, true, "1"}, {99, true, "99"}, {100, true, "..."}, {0xFFFFFFFF, true, "..."}};
    scene::main::NoticeTip* tip = scene::main::NoticeTip::create();
    for (const Case& c : cases) {
        tip->setNumber(c.number);
        EXPECT_EQ(tip->isVisible(), c.shown) << c.number;
        // While the badge is hidden its text is left open.
        if (c.shown) {
            EXPECT_EQ(tip->getNumberLabel()->getText(), c.text) << c.number;
        }
    }
}

}  // namespace
