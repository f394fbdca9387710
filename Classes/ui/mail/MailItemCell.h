#pragma once

#include <cstdint>
#include <string>

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::mail {

// One row of a mail list: title, send time and the mail icon.
class MailItemCell : public engine::TableCell {
public:
    static constexpr size_t kTitleBytes = 15;

    static MailItemCell* create();
    bool init() override;

    // The title is cut to whole characters within kTitleBytes, then "...".
    void setData(std::uint32_t mailId, const std::string& timeText, const std::string& title);
    void setHighlighted(bool on);
    bool isHighlighted() const;
    std::uint32_t getMailId() const { return mailId; }
    engine::Label* getTitleLabel() const { return titleLabel; }

    static std::string shortTitle(const std::string& title);

private:
    engine::Sprite* highlight = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* timeLabel = nullptr;
    std::uint32_t mailId = 0;
};

}  // namespace ui::mail
