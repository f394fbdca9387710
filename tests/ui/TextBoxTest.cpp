/*
 * Opens the text entry dialog in a scene, drives it through simulated typing and taps, and checks
 * what its owner is told. open() binds the dialog's handler to onText, which appends each text to
 * texts, so the tests read the answers from that list. Confirm delivers the current text and
 * cancel closes without delivering one.
 */
#include "ui/TextBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"
#include "support/UiScene.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "testing/WidgetHooks.h"
#include "ui/Scale9Button.h"

namespace {

using engine::testing::TouchInput;

class TextBoxTest : public support::UiSceneTest {
protected:
    ui::TextBox* open() {
        ui::TextBox* dialog = ui::TextBox::create();
        dialog->textHandler = shared::bind(&TextBoxTest::onText, this);
        engine::testing::TestClock::runFrames(1);
        return dialog;
    }
    void onText(const std::string& text) { texts.push_back(text); }

    static std::string characters(int count) {
        std::string text;
        // Mixes three-byte and one-byte characters, so a limit counted in bytes would show: 80 of
        // them take 40 x 3 + 40 x 1 = 160 bytes.
        for (int i = 0; i < count; ++i) text += i % 2 ? "a" : "\xE6\x98\x9F";
        return text;
    }

    // Text buttons are centred on their position.
    static void press(ui::Scale9Button* button) { TouchInput::tap(button->convertToWorldSpace(engine::Point())); }

    std::vector<std::string> texts;
};

TEST_F(TextBoxTest, TakesEightyCharactersOrWhatTheOwnerAllows) {
    struct Case {
        int maximum;  // 0: as built
        int typed;
        size_t kept;
    };
    // One character over the limit is typed in the first and third case; the second fills a raised
    // limit exactly.
    for (const Case& c : {Case{0, 81, 80}, Case{200, 200, 200}, Case{200, 201, 200}}) {
        ui::TextBox* dialog = open();
        if (c.maximum) dialog->editBox->setMaxLength(c.maximum);
        TouchInput::tapNode(dialog->editBox);
        ASSERT_TRUE(dialog->editBox->isEditing());
        engine::testing::typeText(dialog->editBox, characters(c.typed));
        engine::testing::finishEditing(dialog->editBox);
        EXPECT_EQ(engine::utf8::countCodePoints(dialog->editBox->getText()), c.kept);
        press(dialog->getConfirmButton());
        // Needed before back(), which must not be called on an empty list.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), dialog->editBox->getText());
        // Each pass opens its own dialog, so the old one leaves the scene first.
        dialog->removeFromParent();
    }
}

TEST_F(TextBoxTest, ConfirmWithAnEmptyLineStillCallsAndStaysOpen) {
    ui::TextBox* dialog = open();
    press(dialog->getConfirmButton());
    EXPECT_EQ(texts, (std::vector<std::string>{""}));
    EXPECT_EQ(dialog->getParent(), scene);
}

TEST_F(TextBoxTest, CancelClosesAndTouchesBelowAreSwallowed) {
    ui::TextBox* dialog = open();
    const engine::DispatchReport report = TouchInput::tap(engine::Point(10, 10));
    ASSERT_FALSE(report.offers.empty());
    EXPECT_EQ(report.offers.back().handler, static_cast<engine::TouchHandler*>(dialog)) << "nothing below is offered";
    EXPECT_TRUE(report.offers.back().claimed);
    EXPECT_TRUE(report.offers.back().swallowed);
    press(dialog->getCancelButton());
    // Gives the closing a frame to finish before the scene is checked.
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_TRUE(texts.empty());
}

TEST_F(TextBoxTest, NoRunningSceneGivesNull) {
    // Without a director there is no running scene; create() must then give null and log a single
    // line.
    engine::Director::destroyInstance();
    engine::logcapture::clear();
    EXPECT_EQ(ui::TextBox::create(), nullptr);
    const auto lines = engine::logcapture::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "text box: no running scene, not shown"), 1);
}

}  // namespace
