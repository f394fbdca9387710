/*
 * Checks the text field built around an engine edit box: the size of its edit area, the keyboard
 * settings chosen by its modes, and the text left after an edit. Typing goes through the edit box
 * from opening to finishing, so the field's own handling of the end of an edit takes part.
 */
#include "ui/InputBox.h"

#include <gtest/gtest.h>

#include "engine/EditBox.h"
#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/ResourceHooks.h"
#include "testing/WidgetHooks.h"

namespace {

class InputBoxTest : public support::UiSceneTest {
protected:
    ui::InputBox* make() {
        // The picture must be registered first, as the factory returns null for one it cannot
        // find. The expected edit size follows from its 300 by 60.
        engine::testing::registerImage("ui/login/input_bg.png", 300, 60);
        ui::InputBox* field = ui::InputBox::createWithBackground("ui/login/input_bg.png", engine::Size(10, 5));
        scene->addChild(field);
        return field;
    }

    static void type(engine::EditBox* box, const std::string& text) {
        box->openEditing();
        engine::testing::typeText(box, text);
        engine::testing::finishEditing(box);
    }
};

TEST_F(InputBoxTest, EditAreaIsTheBackgroundLessTheMargins) {
    ui::InputBox* field = make();
    ASSERT_NE(field, nullptr);
    // The margins come off both sides: 300 - 2 * 10 = 280 and 60 - 2 * 5 = 50.
    EXPECT_EQ(field->editBox->getContentSize(), (engine::Size(280, 50)));
    EXPECT_EQ(field->editBox->getInputMode(), engine::EditBoxInputMode::SingleLine);
    EXPECT_EQ(field->editBox->getReturnType(), engine::EditBoxReturnType::Send);
    EXPECT_EQ(ui::InputBox::createWithBackground("ui/login/missing.png", engine::Size()), nullptr);
}

TEST_F(InputBoxTest, LowerCaseAfterEditingUnlessAPassword) {
    struct Case {
        const char* name;
        bool password;
        bool lowercase;
        std::string typed;
        std::string shown;
    };
    // In the second row the bytes outside ASCII must pass unchanged while the final Z becomes z.
    // The third row switches on both modes, and the password wins.
    const Case cases[] = {
        {"lower case", false, true, "MixedCase_Name", "mixedcase_name"},
        {"only ASCII letters change", false, true, "\xC3\x89tienne\xC3\x80Z", "\xC3\x89tienne\xC3\x80z"},
        {"password left as typed", true, true, "MixedCase", "MixedCase"},
        {"plain field", false, false, "MixedCase", "MixedCase"},
    };
    for (const Case& c : cases) {
        // A new field for each case keeps the modes of one row from reaching the next.
        ui::InputBox* field = make();
        if (c.password) field->setPasswordMode(true);
        if (c.lowercase) field->setAllLowercaseMode(true);
        type(field->editBox, c.typed);
        EXPECT_EQ(field->editBox->getText(), c.shown) << c.name;
    }
}

TEST_F(InputBoxTest, ModesSetTheKeyboard) {
    ui::InputBox* field = make();
    field->setPasswordMode(true);
    EXPECT_EQ(field->editBox->getInputFlag(), engine::EditBoxInputFlag::Password);
    type(field->editBox, "abc");
    EXPECT_EQ(field->editBox->getDisplayedText(), "***");
    // Both modes set the input flag, so the second is checked on a field of its own.
    ui::InputBox* name = make();
    name->setAllLowercaseMode(true);
    EXPECT_EQ(name->editBox->getInputMode(), engine::EditBoxInputMode::EmailAddress);
    EXPECT_EQ(name->editBox->getInputFlag(), engine::EditBoxInputFlag::CaseSensitive);
}

}  // namespace
