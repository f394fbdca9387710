/*
 * Puts a sprite button on top of ClickableNode, which holds the image slots and runs touches,
 * clicks and long clicks. The overloads take either sprites or file names, so a call whose images
 * are all a bare nullptr is ambiguous and needs one typed argument. The three protected overrides
 * supply what the base leaves open: the area to touch, the slack of a tap and the place of the
 * images.
 */
#pragma once

#include "ui/ClickableNode.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace ui {

// A button of up to three sprites (normal, pressed, disabled).
class Button : public ClickableNode {
public:
    static Button* create(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled,
                          const Handler& handler);
    static Button* create(engine::Sprite* normal, engine::Sprite* selected, const Handler& handler);
    static Button* create(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled);
    // Sprites from image files; a null name gives no sprite.
    static Button* create(const char* normal, const char* selected, const char* disabled, const Handler& handler);
    static Button* create(const char* normal, const char* selected, const Handler& handler);
    static Button* create(const char* normal, const char* selected, const char* disabled);
    static Button* create(const char* normal, const char* selected);
    static Button* create();

    bool init() override;
    bool initWithNormalSprite(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled,
                              const Handler& handler);
    bool initWithNormalImage(const char* normal, const char* selected, const char* disabled, const Handler& handler);

    engine::Sprite* getNormalImage() const;
    engine::Sprite* getSelectedImage() const;
    engine::Sprite* getDisabledImage() const;
    virtual void setNormalImage(engine::Sprite* image);
    virtual void setSelectedImage(engine::Sprite* image);
    virtual void setDisabledImage(engine::Sprite* image);
    void setNormalSpriteFrame(engine::SpriteFrame* frame);
    void setSelectedSpriteFrame(engine::SpriteFrame* frame);
    void setDisabledSpriteFrame(engine::SpriteFrame* frame);

protected:
    engine::Rect ownRect() const override;
    // Read in standard mode only, per axis and inclusive: a drift of 21 still clicks, 22 does not.
    float tapTolerance() const override { return 21; }
    // The base puts the centre of each new image here.
    engine::Point imagePosition() const override;
};

}  // namespace ui
