/*
 * Checks how RichText turns runs of text into one label per character, wraps them at a fixed
 * width, aligns them by their bottom edge and caps their number. Expected widths are measured from
 * real labels, so the tests don't depend on particular font metrics.
 */
#include "ui/mysteryShop/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "support/UiScene.h"
#include "ui/mysteryShop/RichLabelData.h"

namespace {

using ui::mysteryShop::RichLabelData;
using ui::mysteryShop::RichText;

class RichTextTest : public support::UiSceneTest {
protected:
    static RichLabelData* run(const std::string& text, float size = 18) {
        RichLabelData* data = RichLabelData::create();
        data->text = text;
        data->fontSize = size;
        return data;
    }
    // The font name has to match the one a run uses by default, since run() sets only text and
    // size.
    static float widthOf(const std::string& text, float size = 18) {
        return engine::Label::create(text, "HelveticaNeue", size)->getContentSize().width;
    }
};

// Complete sequences of two, three or four bytes stay whole. E4 announces three bytes, so with
// only two present each stands alone; C3 followed by a plain letter is cut in the same way.
TEST_F(RichTextTest, CharactersSplitBySequenceAndCutSequencesStandAlone) {
    const struct {
        std::string text;
        std::vector<std::string> parts;
    } cases[] = {
        {"ab", {"a", "b"}},
        {"\xC3\xA9" "x", {"\xC3\xA9", "x"}},
        {"\xE4\xB8\xAD", {"\xE4\xB8\xAD"}},
        {"\xF0\x9F\x98\x80", {"\xF0\x9F\x98\x80"}},
        {"\xE4\xB8", {"\xE4", "\xB8"}},
        {"\xC3" "a", {"\xC3", "a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::splitCharacters(c.text), c.parts) << c.text;
}

// The width is the plain sum of the letters' widths, as each letter is a label of its own.
TEST_F(RichTextTest, WithoutAWidthTheTextStaysOnOneLine) {
    RichText* text = RichText::create();
    text->addLabel(run("hello"));
    EXPECT_EQ(text->getLineCount(), 1u);
    EXPECT_FLOAT_EQ(text->getContentSize().width, widthOf("h") + widthOf("e") + 2 * widthOf("l") + widthOf("o"));
}

TEST_F(RichTextTest, LinesWrapAtTheWidthAndAlignOnTheirBottom) {
    RichText* text = RichText::create();
    const float w = widthOf("a");
    // Room for three letters; the extra half unit keeps rounding from pushing the third one down,
    // so only the fourth wraps.
    text->setFixedWidth(w * 3 + 0.5f);
    text->addLabel(run("aaaa"));
    EXPECT_EQ(text->getLineCount(), 2u);
    EXPECT_FLOAT_EQ(text->getContentSize().width, w * 3 + 0.5f);
    const std::vector<engine::Label*>& chars = text->getCharacters();
    EXPECT_GT(chars[0]->getPositionY(), chars[3]->getPositionY()) << "the first line above";
    text->clearAllLabel();
    text->addLabel(run("a"));
    text->addLabel(run("A", 36));
    ASSERT_EQ(text->getLineCount(), 1u);
    // Positions are label centres, so half the height is taken off to reach the bottom edge.
    const auto bottom = [](engine::Label* l) { return l->getPositionY() - l->getContentSize().height / 2; };
    EXPECT_FLOAT_EQ(bottom(text->getCharacters()[0]), bottom(text->getCharacters()[1]));
    EXPECT_FLOAT_EQ(text->getContentSize().height, text->getCharacters()[1]->getContentSize().height);
    EXPECT_FLOAT_EQ(text->getFixedWidth(), w * 3 + 0.5f) << "refilled with the same width";
}

// The W is twice as wide as the line. It must still be placed, without an empty line before it,
// and the i then starts line two.
TEST_F(RichTextTest, AWideCharacterTakesALineOfItsOwn) {
    RichText* text = RichText::create();
    text->setFixedWidth(widthOf("W", 36) / 2);
    text->addLabel(run("W", 36));
    text->addLabel(run("i"));
    EXPECT_EQ(text->getLineCount(), 2u);
}

// Mend: the run's text is a copy, and a message stops at the character limit.
TEST_F(RichTextTest, RunsAreCopiedAndMessagesCut) {
    RichText* text = RichText::create();
    RichLabelData* data = run("name");
    text->addLabel(data);
    data->text = "other";
    EXPECT_EQ(text->getCharacters()[0]->getText(), "n");
    // The limit counts the whole message and not each run: four letters are already there when the
    // 500 arrive.
    text->addLabel(run(std::string(500, 'x')));
    EXPECT_EQ(text->getCharacters().size(), RichText::kMaxCharacters);
}

}  // namespace
