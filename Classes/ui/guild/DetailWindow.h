/*
 * Presents a single guild, picked by id and opened in a given mode, through a set of labels and an
 * apply button. The ranking text comes from a static method, so GuildBuilding fills its own place
 * line with it without opening this window.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
}
namespace entities {
struct GuildItem;
}

namespace ui {
class Button;
}

namespace ui::guild {

// One guild's facts and notice, with "apply" when the player may apply to it.
class DetailWindow : public BaseWindow {
public:
    static constexpr std::size_t kNoticeBytes = 511;

    static DetailWindow* open(std::uint32_t guildId, std::uint8_t mode);
    virtual bool initWithDetail(std::uint32_t guildId, std::uint8_t mode);
    void onEnter() override;
    void onExit() override;

    void refresh();
    void resetData(const entities::GuildItem* row);
    void onApplyClick(engine::Object* sender);
    // The 1-based place of the guild in the guild ranking as shown: "99" at best, else "range_not_exist".
    static std::string placeText(std::uint32_t guildId);

    Button* getApplyButton() const { return applyButton; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getPlaceLabel() const { return placeLabel; }
    engine::Label* getNoticeLabel() const { return noticeLabel; }
    engine::Label* getMembersLabel() const { return membersLabel; }

private:
    engine::Label* addFact(const char* caption, const char* plate, float x, float y);
    // Takes a reference, so a caller holding the nullable pointer that resetData accepts must
    // check it first.
    bool mayApply(const entities::GuildItem& row) const;

    std::uint32_t guildId = 0;
    std::uint8_t mode = 0;
    // Null until the window is built; the getters pass these pointers on unchecked.
    Button* applyButton = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* placeLabel = nullptr;
    engine::Label* chairmanLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* membersLabel = nullptr;
    engine::Label* buildLabel = nullptr;
    engine::Label* noticeLabel = nullptr;
    // Held by pointer so the observer can be dropped and made anew while the window object lives
    // on.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
