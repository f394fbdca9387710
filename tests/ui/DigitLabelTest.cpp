#include "ui/DigitLabel.h"

#include <functional>
#include <string>

#include "PaymentInterface.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "support/LogLines.h"
#include "testing/DrawHooks.h"
#include "testing/EngineFixture.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/story/StoryFixture.h"
#include "ui/story/StorySweepWindow.h"

namespace {

using ui::DigitLabel;

class DigitLabelTest : public ::testing::Test {
protected:
    engine::testing::EngineFixture engineState;
};

TEST_F(DigitLabelTest, APictureInThePackGivesTheEnginesLabel) {
    engine::testing::registerImage("ui/chars/digits.png", 160, 20);
    engine::CharMapLabel* label = DigitLabel::create("42", "ui/chars/digits.png", 16, 20, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(dynamic_cast<DigitLabel*>(label), nullptr);
    EXPECT_EQ(label->getTexture(), engine::TextureCache::getInstance()->textureFor("ui/chars/digits.png"));
    EXPECT_FALSE(support::loggedStartingWith("digit picture missing"));
}

// The stand-in sizes and anchors as the picture's cells would, follows later texts and draws nothing.
TEST_F(DigitLabelTest, AMissingPictureGivesABlankLabelOfTheCellSizes) {
    engine::CharMapLabel* label = DigitLabel::create("42", "ui/chars/none.png", 16, 20, '0');
    ASSERT_NE(dynamic_cast<DigitLabel*>(label), nullptr);
    EXPECT_TRUE(support::logged("digit picture missing: ui/chars/none.png"));
    EXPECT_EQ(label->getText(), "42");
    EXPECT_EQ(label->getContentSize(), engine::Size(32, 20));
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    label->setText("00:00:00");
    EXPECT_EQ(label->getText(), "00:00:00");
    // Every character takes one cell, the colons too: 8 x 16 = 128.
    EXPECT_EQ(label->getContentSize(), engine::Size(128, 20));
    engine::Image* drawn = engine::testing::drawSubtree(label);
    ASSERT_NE(drawn, nullptr);
    const unsigned char* pixels = drawn->getData();
    bool blank = true;
    // Each pixel has four bytes and the fourth is its opacity. Zero everywhere means nothing was
    // drawn, whatever the colour bytes hold.
    for (int i = 0; i < drawn->getWidth() * drawn->getHeight(); ++i) blank = blank && pixels[4 * i + 3] == 0;
    EXPECT_TRUE(blank);
}

// Mend: a window whose digit picture was missing from the pack crashed the host on opening.
class DigitLabelWindowsTest : public support::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        deliver(R"({"message": "energy", "energy": 125})");
        deliver(R"({"message": "wallet", "gold": 100000, "diamonds": 7, "bound_diamonds": 3})");
    }
    void TearDown() override {
        destroyPaymentInstance();
        StoryFixture::TearDown();
    }
    // Opens the window once with every picture, then again with this one missing from the pack and
    // every other picture still loaded.
    static ui::BaseWindow* openWithout(const std::string& picture, const std::function<ui::BaseWindow*()>& open) {
        // This opening fills the texture cache with the window's pictures, which the steps below
        // depend on.
        ui::BaseWindow* first = open();
        engine::testing::TestClock::runFrames(1);
        if (!first) return nullptr;
        EXPECT_TRUE(engine::testing::findAll<DigitLabel>(first).empty()) << "the picture loads at first";
        first->removeFromParent();
        engine::testing::TestClock::runFrames(1);
        // Strict loading starts only now. The pictures still in the cache are found there, while
        // the one removed below can no longer be made up when the window asks for it.
        engine::testing::setStrictResources();
        for (const auto& texture : engine::testing::textures()) {
            // The end of the key is compared, so a key with a longer path in front matches too.
            // The size is checked first because the subtraction would wrap for a shorter key.
            if (texture.key.size() >= picture.size() &&
                texture.key.compare(texture.key.size() - picture.size(), picture.size(), picture) == 0)
                engine::TextureCache::getInstance()->remove(texture.key);
        }
        // Cleared between the two openings, so a message found later comes from the second one.
        engine::logcapture::clear();
        ui::BaseWindow* opened = open();
        engine::testing::TestClock::runFrames(1);
        return opened;
    }
};

TEST_F(DigitLabelWindowsTest, WindowsOpenWithTheirDigitPictureMissing) {
    const struct Case {
        const char* picture;
        std::function<ui::BaseWindow*()> open;
    } cases[] = {
        {"ui/chars/sweep_count.png",
         [] { return ui::story::StorySweepWindow::open(*entities::gTemplate->findStory(1)); }},
        {"ui/chars/charge_diamond_num.png", [] { return ui::charge::ChargeWindow::open(); }},
        {"ui/chars/cdlist_time_num.png",
         [] {
             // The window is looked up by its kind here, because the case has to return it to the
             // caller.
             ui::cdlist::CDListWindow::open();
             return window(ui::WINDOW_CDLIST);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The previous case left strict loading on, under which the first opening of this one
        // would lack its pictures.
        engine::testing::setLenientResources(engine::Size(64, 48));
        ui::BaseWindow* opened = openWithout(c.picture, c.open);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(support::logged(std::string("digit picture missing: ") + c.picture));
        EXPECT_FALSE(engine::testing::findAll<DigitLabel>(opened).empty());
        EXPECT_NE(engine::testing::drawSubtree(opened), nullptr);
        opened->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

// Later updates reach the stand-in as they would the picture's label.
TEST_F(DigitLabelWindowsTest, TheChargeWindowsBlankDiamondsFollowTheWallet) {
    auto* opened = static_cast<ui::charge::ChargeWindow*>(
        openWithout("ui/chars/charge_diamond_num.png", [] { return ui::charge::ChargeWindow::open(); }));
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(dynamic_cast<DigitLabel*>(opened->getDiamondLabel()), nullptr);
    setCharacter(10, R"("diamonds": 321, "bound_diamonds": 50)");
    EXPECT_EQ(opened->getDiamondLabel()->getText(), "321");
    // Three digits in cells 17 wide make 51. The label shows the 321 diamonds alone, without the
    // 50 bound ones.
    EXPECT_EQ(opened->getDiamondLabel()->getContentSize(), engine::Size(51, 25));
}

}  // namespace
