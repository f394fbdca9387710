/*
 * Keeps the real text of an input field apart from what its label shows, which may be a
 * placeholder or a row of asterisks. An edit runs from openEditing through calls of typeText to
 * finishEditing, and one flag records that it is open. The node overrides tie the box to its
 * scene, and the touch overrides receive the finger, whose id is kept between events.
 */
#pragma once

#include <string>

#include "engine/EditBoxFilter.h"
#include "engine/Node.h"
#include "engine/TouchHandler.h"
#include "engine/Types.h"

namespace engine {

class EditBoxDelegate;
class Label;
class NineSlice;

enum class EditBoxInputFlag { None, Password, CaseSensitive };
enum class EditBoxReturnType { Default, Done, Send };

// A text field on a nine-slice background. There is no keyboard: text arrives through
// typeText (the test hooks), and editing ends through finishEditing.
class EditBox : public RgbaNode, public TouchHandler {
public:
    static constexpr int kDefaultPriority = -128;

    static EditBox* create(const Size& size, NineSlice* background);
    ~EditBox() override;
    bool initWithSize(const Size& size, NineSlice* background);

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    // Raises no callback.
    void setText(const std::string& text);
    // The reference is to the live field, so copy the string if the old value is still needed
    // after setText or typeText.
    const std::string& getText() const { return text_; }
    void setFont(const std::string& name, float size);
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Rgb& colour);
    const Rgb& getFontColor() const { return fontColour_; }
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholderFontColor(const Rgb& colour);
    const Rgb& getPlaceholderFontColor() const { return placeholderColour_; }
    // In code points; 0 means no limit.
    void setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }
    int getMaxLength() const { return maxLength_; }
    // Stores the mode for later typing; text already held is not filtered again.
    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode getInputMode() const { return inputMode_; }
    void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(EditBoxReturnType type) { returnType_ = type; }
    EditBoxReturnType getReturnType() const { return returnType_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }
    // Sets only the flag, so an edit that is already open stays open when the box is disabled.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    NineSlice* getBackground() const { return background_; }
    // What the box shows: the placeholder while empty, one '*' per code point for passwords.
    const std::string& getDisplayedText() const;
    // Depends on the text alone: it is true even when the placeholder string is itself empty, or
    // while an edit is open with nothing typed.
    bool isShowingPlaceholder() const { return text_.empty(); }

    // Editing, as a keyboard would drive it.
    bool isEditing() const { return editing_; }
    void openEditing();
    // Filters by the mode, cuts to the maximum length and raises changed when the text changed.
    void typeText(const std::string& typed);
    void finishEditing(bool withReturn);

    bool onTouchBegan(Touch* touch, TouchEvent* event) override;
    void onTouchMoved(Touch* touch, TouchEvent* event) override;
    void onTouchEnded(Touch* touch, TouchEvent* event) override;
    void onTouchCancelled(Touch* touch, TouchEvent* event) override;

    void onEnter() override;
    void onExit() override;
    void setColor(const Rgb& colour) override;
    void setOpacity(unsigned char opacity) override;

private:
    bool holds(Touch* touch) const;
    bool isShownUpTheChain() const;
    void refreshLabel();

    NineSlice* background_ = nullptr;
    Label* label_ = nullptr;
    // Assigned without a retain, so the delegate must outlive the box or be cleared with
    // setDelegate(nullptr) before it goes.
    EditBoxDelegate* delegate_ = nullptr;
    // Holds the unmasked text even under the Password flag: with "abc" here, getText gives "abc"
    // while the box shows "***".
    std::string text_;
    std::string fontName_ = "HelveticaNeue";
    float fontSize_ = 20;
    Rgb fontColour_;
    std::string placeholder_;
    Rgb placeholderColour_{166, 166, 166};
    // Never negative: setMaxLength(-5) stores 0, which lifts the limit. Lowering it leaves longer
    // text already held as it is.
    int maxLength_ = 0;
    EditBoxInputMode inputMode_ = EditBoxInputMode::Any;
    EditBoxInputFlag inputFlag_ = EditBoxInputFlag::None;
    EditBoxReturnType returnType_ = EditBoxReturnType::Default;
    int priority_ = kDefaultPriority;
    bool enabled_ = true;
    bool editing_ = false;
    // Starts at -1, meaning no touch; there is room for one id, so the box follows a single finger
    // at a time.
    int trackedTouch_ = -1;
};

}  // namespace engine
