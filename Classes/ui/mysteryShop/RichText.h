#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace ui::mysteryShop {

class RichLabelData;

// Styled runs flowed character by character into lines of a fixed width (0: one line).
class RichText : public engine::Node {
public:
    // A message takes at most this many characters; the rest is dropped (names are players' texts).
    static constexpr std::size_t kMaxCharacters = 120;

    static RichText* create();
    // The UTF-8 characters of a text; a sequence cut short takes only its lead byte.
    static std::vector<std::string> splitCharacters(const std::string& text);

    bool init() override;
    void addLabel(const RichLabelData* run);
    void clearAllLabel();
    void setFixedWidth(float width);

    float getFixedWidth() const { return fixedWidth; }
    const std::vector<engine::Label*>& getCharacters() const { return characters; }
    std::size_t getLineCount() const { return lines.size(); }

private:
    void layoutLabel();
    void closeLine(std::vector<engine::Label*>& line, float top, float height);

    std::vector<std::vector<engine::Label*>> lines;
    std::vector<engine::Label*> characters;
    float fixedWidth = 0;
};

}  // namespace ui::mysteryShop
