/*
 * Stacks an edit box on a background sprite and listens to it as its delegate. Both creators end
 * in initWithBackground, which makes the edit box, so the mode setters may be called only after it
 * has succeeded. The modes are remembered here and consulted when editing ends.
 */
#include "ui/InputBox.h"

#include <string>

#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"

namespace ui {

namespace {

// ASCII letters only: lowering bytes one by one would break multi-byte characters.
std::string asciiLowercase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

InputBox* InputBox::createWithBackground(engine::Sprite* background, const engine::Size& margins) {
    auto* field = new InputBox();
    if (!field->initWithBackground(background, margins)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

InputBox* InputBox::createWithBackground(const char* file, const engine::Size& margins) {
    // A null file becomes an empty name, since a std::string must not be built from a null
    // pointer; a null sprite is refused by the init.
    return createWithBackground(engine::Sprite::create(file ? file : ""), margins);
}

bool InputBox::initWithBackground(engine::Sprite* background, const engine::Size& margins) {
    if (background == nullptr) {
        engine::log("input box: no background, not created");
        return false;
    }
    if (!engine::Node::init()) return false;
    passwordMode = false;
    lowercaseMode = false;
    background->setPosition(0, 0);
    addChild(background);
    const engine::Size& size = background->getContentSize();
    // Margins come off both sides: a 200 x 40 background with margins 10 and 5 leaves 180 x 30.
    const engine::Size area(size.width - 2 * margins.width, size.height - 2 * margins.height);
    // The background already supplies the picture, so the edit box gets a nine-slice created
    // without one.
    engine::NineSlice* blank = engine::NineSlice::create();
    blank->setPreferredSize(area);
    editBox = engine::EditBox::create(area, blank);
    editBox->setDelegate(this);
    editBox->setInputMode(engine::EditBoxInputMode::SingleLine);
    editBox->setReturnType(engine::EditBoxReturnType::Send);
    editBox->setPosition(0, 0);
    addChild(editBox);
    return true;
}

void InputBox::setPasswordMode(bool on) {
    passwordMode = on;
    editBox->setInputFlag(on ? engine::EditBoxInputFlag::Password : engine::EditBoxInputFlag::None);
}

void InputBox::setAllLowercaseMode(bool on) {
    lowercaseMode = on;
    editBox->setInputMode(engine::EditBoxInputMode::EmailAddress);
    editBox->setInputFlag(engine::EditBoxInputFlag::CaseSensitive);
    editBox->setReturnType(engine::EditBoxReturnType::Send);
}

void InputBox::editBoxEditingDidEnd(engine::EditBox* box) {
    // Password mode wins over lowercase mode: a masked text keeps its capitals.
    if (passwordMode || !lowercaseMode) return;
    box->setText(asciiLowercase(box->getText()));
}

void InputBox::editBoxReturn(engine::EditBox*) {}

}  // namespace ui
