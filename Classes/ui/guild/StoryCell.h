#pragma once

#include <string>

#include "engine/TableCell.h"
#include "engine/Types.h"
#include "entities/Enums.h"

namespace engine {
class Label;
}
namespace entities {
struct GuildStory;
}

namespace ui::guild {

// A chronicle row: the event's kind in its colour and what happened.
class StoryCell : public engine::TableCell {
public:
    static constexpr std::size_t kContentBytes = 127;

    static StoryCell* create(unsigned index);
    virtual bool initWithIndex(unsigned index);
    void updateCell(unsigned index);

    static engine::Rgb getTTFcolor(entities::GuildEvent kind);
    // The localized content of the entry: the names or the number filled into its kind's text.
    static std::string getContent(const entities::GuildStory* story);

    engine::Label* getKindLabel() const { return kindLabel; }
    engine::Label* getContentLabel() const { return contentLabel; }

private:
    engine::Label* kindLabel = nullptr;
    engine::Label* contentLabel = nullptr;
};

}  // namespace ui::guild
