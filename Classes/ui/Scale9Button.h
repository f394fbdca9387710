#pragma once

#include <string>

#include "ui/ClickableNode.h"

namespace engine {
class Label;
class NineSlice;
}  // namespace engine

namespace ui {

enum Scale9ButtonType {
    SCALE9_BUTTON_NORMAL = 0,
    SCALE9_BUTTON_BLUE = 1,
};

// A text button whose skins are nine-slice images stretched to the text; centred on its origin.
class Scale9Button : public ClickableNode {
public:
    // Width 0 fits the label, at least 48 wide; a type other than 0 and 1 has no skins.
    static Scale9Button* create(const char* text, float width, const Handler& handler, Scale9ButtonType type);
    static Scale9Button* create(const char* text, const Handler& handler, Scale9ButtonType type);
    static Scale9Button* create(const char* text, Scale9ButtonType type);

    bool initWithText(const char* text, float width, const Handler& handler, Scale9ButtonType type);

    engine::NineSlice* getNormalImage() const;
    engine::NineSlice* getSelectedImage() const;
    engine::NineSlice* getDisabledImage() const;
    virtual void setNormalImage(engine::NineSlice* image);
    virtual void setSelectedImage(engine::NineSlice* image);
    virtual void setDisabledImage(engine::NineSlice* image);
    // The skins follow the text; the button's own size and touch region stay.
    virtual void setText(const char* text);
    virtual void setTextFontSize(float size);
    engine::Label* getLabel() const { return label; }
    float getCapInset() const { return capInset; }

    // Null, with a log line, when the skin image does not load.
    virtual engine::NineSlice* createFxScale9Sprite(const char* file, int cap, float width);
    void updateImagesVisibility() override;

protected:
    engine::Rect ownRect() const override;
    float tapTolerance() const override { return 16; }
    engine::Point imagePosition() const override { return engine::Point(); }

private:
    engine::Label* label = nullptr;
    float textWidth = 0;
    float capInset = 45;
};

}  // namespace ui
