/*
 * Drives an edit box with typed text and taps, then compares its stored text, its displayed text
 * and the delegate calls it made. The tests build their boxes with makeBox, which puts them in the
 * scene and wires them to the fixture's one event recorder. A test that looks at several stages
 * therefore has to clear the recorder between them.
 */
#include <string>
#include <vector>

#include "engine/EditBox.h"
#include "engine/EditBoxDelegate.h"
#include "engine/NineSlice.h"
#include "WidgetSceneFixture.h"
#include "testing/WidgetHooks.h"

using namespace engine;
namespace hooks = engine::testing;

namespace {

class Events : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { seen.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { seen.push_back("changed " + text); }
    void editBoxEditingDidEnd(EditBox*) override { seen.push_back("ended"); }
    void editBoxReturn(EditBox*) override { seen.push_back("return"); }
    std::vector<std::string> seen;
};

class EditBoxTest : public WidgetSceneFixture {
protected:
    // The position is the box's centre: 480 minus and plus 100, 320 minus and plus 20. The tap
    // cases depend on these numbers.
    EditBox* makeBox() {
        EditBox* box = EditBox::create(Size(200, 40), NineSlice::create());
        box->setPosition(Point(480, 320));  // covers (380, 300) to (580, 340)
        box->setDelegate(&events);
        scene->addChild(box);
        return box;
    }
    Events events;
};

TEST_F(EditBoxTest, ModesAndMaximumLengthsFilterWhatIsTyped) {
    // Entries in typed go in as separate calls. With a limit of 3, "ab" leaves one place, "cd"
    // adds just "c" and "ef" adds nothing. Decimal mode filters characters, not whole numbers, so
    // "1.53.2" passes. Rejected characters do not use up the limit: "9a8b7c6" gives "987".
    const struct {
        EditBoxInputMode mode;
        int maxLength;
        std::vector<std::string> typed;
        std::string text;
    } cases[] = {
        {EditBoxInputMode::Numeric, 0, {"12a3.4-"}, "1234"},
        {EditBoxInputMode::Decimal, 0, {"1.5e3", "x.2"}, "1.53.2"},
        {EditBoxInputMode::SingleLine, 0, {"one\ntwo\r"}, "onetwo"},
        {EditBoxInputMode::EmailAddress, 0, {"a@b.c"}, "a@b.c"},
        {EditBoxInputMode::Any, 3, {"abcdef"}, "abc"},
        {EditBoxInputMode::Any, 3, {"ab", "cd", "ef"}, "abc"},
        {EditBoxInputMode::Any, 2, {"\xE5\x90\x8D\xE5\xAD\x97\xE5\x90\x8D"}, "\xE5\x90\x8D\xE5\xAD\x97"},  // code points, not bytes
        {EditBoxInputMode::Numeric, 3, {"9a8b7c6"}, "987"},
    };
    for (const auto& c : cases) {
        EditBox* box = makeBox();
        box->setInputMode(c.mode);
        box->setMaxLength(c.maxLength);
        for (const std::string& t : c.typed) hooks::typeText(box, t);
        EXPECT_EQ(box->getText(), c.text) << c.typed[0];
        scene->removeChild(box);
    }
}

TEST_F(EditBoxTest, CallbacksComeInOrderAndSetTextRaisesNothing) {
    EditBox* box = makeBox();
    box->setMaxLength(4);
    // Text set by code counts towards the limit: "0" and "12" make three, so "345" has one place
    // left.
    box->setText("0");
    EXPECT_TRUE(events.seen.empty());
    hooks::typeText(box, "12");
    hooks::typeText(box, "345");  // cut to four: "0123"
    hooks::typeText(box, "6");    // already full: nothing changes, nothing raised
    hooks::finishEditing(box);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"began", "changed 012", "changed 0123", "ended", "return"}));

    events.seen.clear();
    // Typing an empty string still opens editing, but raises no change. The false argument below
    // ends editing without the return event.
    hooks::typeText(box, "");
    hooks::finishEditing(box, false);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(EditBoxTest, PasswordsShowStarsAndEmptyBoxesThePlaceholder) {
    EditBox* box = makeBox();
    box->setPlaceholder("name");
    EXPECT_EQ(box->getDisplayedText(), "name");
    box->setInputFlag(EditBoxInputFlag::Password);
    // Five bytes but four characters, so four stars are expected.
    box->setText("p\xC3\xA4ss");
    EXPECT_EQ(box->getDisplayedText(), "****");
    EXPECT_EQ(box->getText(), "p\xC3\xA4ss");
}

TEST_F(EditBoxTest, TapInsideAnEnabledVisibleBoxOpensEditing) {
    EditBox* box = makeBox();
    EXPECT_EQ(touches()->getPriority(box), -128);
    const struct { Point at; bool enabled; bool visible; bool opens; } cases[] = {
        {{480, 320}, true, true, true},
        {{380, 300}, true, true, true},  // the edge counts
        {{379, 320}, true, true, false},
        {{480, 320}, false, true, false},
        {{480, 320}, true, false, false},
    };
    for (const auto& c : cases) {
        box->setEnabled(c.enabled);
        box->setVisible(c.visible);
        events.seen.clear();
        tap(c.at);
        EXPECT_EQ(box->isEditing(), c.opens) << c.at.x;
        EXPECT_EQ(events.seen, c.opens ? std::vector<std::string>{"began"} : std::vector<std::string>{});
        // Closes the box again so that the next case starts from a box that is not being edited.
        hooks::finishEditing(box, false);
    }
}

}  // namespace
