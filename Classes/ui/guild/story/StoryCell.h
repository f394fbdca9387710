#pragma once

#include <cstddef>
#include <string>

#include "engine/TableCell.h"
#include "engine/Types.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace entities {
class GuildStoryPersonalHistoryItem;
}

namespace ui::guild::story {

// A row of the personal history: won or lost, and against whom.
class StoryCell : public engine::TableCell {
public:
    static constexpr std::size_t kContentBytes = 127;
    static inline const engine::Size kRowSize{600, 56};

    static StoryCell* create(unsigned index);
    using engine::TableCell::init;
    virtual bool initWithIndex(unsigned index);
    // A missing row or one of another kind leaves the cell as it was.
    void updateCell(unsigned index);
    // The fight in the player's language: own nickname, the opponent's and his guild's.
    static std::string getContent(const entities::GuildStoryPersonalHistoryItem& row);

    engine::Sprite* getResultIcon() const { return resultIcon; }
    engine::Label* getContentLabel() const { return contentLabel; }

private:
    engine::Sprite* resultIcon = nullptr;
    engine::Label* contentLabel = nullptr;
};

}  // namespace ui::guild::story
