#pragma once

#include <cstdint>
#include <string>

#include "engine/TableCell.h"
#include "engine/Types.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
}
namespace entities {
class ChatInfo;
class ItemInfo;
}  // namespace entities

namespace ui::friends {

class FxLinkLabel;

// One chat line: the channel's tags and the text in the channel's colour, the own name
// highlighted and, on the world channel, the shown item as a link to its description.
class ChatItem : public engine::TableCell {
public:
    static constexpr float kFontSize = 20;
    static constexpr float kWidth = 617;
    // A received line's text and sender are shown cut here (the input takes 50 characters), so
    // that one line cannot make every refresh lay out kilobytes.
    static constexpr std::size_t kShownBytes = 400;

    static ChatItem* create();
    bool init() override;
    void setData(const entities::ChatInfo& line);

    static engine::Rgb getColorByType(std::uint32_t chatType);

    engine::Label* getTextLabel() const { return textLabel; }
    FxLinkLabel* getLinkLabel() const { return linkLabel; }
    engine::Label* getOwnNameLabel() const { return ownNameLabel; }
    std::uint64_t getLinkedItem() const { return linkedItem; }
    // The line's text as shown: every label in order.
    std::string shownText() const;
    void onLinkClick(engine::Object* sender);

private:
    void setPlain(const std::string& text, const engine::Rgb& colour);
    void addOwnName(const std::string& before, const std::string& name);
    void addContentParts(const entities::ChatInfo& line, const engine::Rgb& colour);
    // False when the template is unknown or its name is not in the text.
    bool addItemLink(const entities::ChatInfo& line, const std::string& head, const std::string& message);
    engine::Label* addLabel(const std::string& text, const engine::Rgb& colour, float x);
    void showItemTip(entities::ItemInfo* item);

    engine::Label* textLabel = nullptr;
    FxLinkLabel* linkLabel = nullptr;
    engine::Label* ownNameLabel = nullptr;
    std::uint64_t linkedItem = 0;
    std::uint32_t senderUid = 0;
    bool fetchPending = false;
    shared::AutoObserver observer;
};

}  // namespace ui::friends
