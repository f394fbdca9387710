#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class Texture;

// A label drawn from fixed-size glyph cells of one image; cell i holds startChar + i.
class CharMapLabel : public RgbaNode {
public:
    // Null when the glyph image does not load.
    static CharMapLabel* create(const std::string& text, const std::string& charMapFile,
                                int itemWidth, int itemHeight, int startChar);
    ~CharMapLabel() override;

    using RgbaNode::init;
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
              int startChar);

    virtual void setText(const std::string& text);
    const std::string& getText() const { return text_; }

    const std::string& getCharMapFile() const { return charMapFile_; }
    Texture* getTexture() const { return texture_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartChar() const { return startChar_; }

    void draw() override;

private:
    std::string text_;
    std::string charMapFile_;
    Texture* texture_ = nullptr;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = 0;
};

}  // namespace engine
