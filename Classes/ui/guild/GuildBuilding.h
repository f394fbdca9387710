/*
 * Declares the layer that GuildInfoWindow creates for its home tab. The window registers a
 * callback through attach to learn when the tab wants it closed, while data events and buttons
 * enter through the public handlers, which update nodes made by init. Node pointers are plain,
 * with the nodes living as children in the tree; the notice box is held by a retainer instead,
 * because it is not a child of this layer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"
#include "shared/function.h"

namespace engine {
class CharMapLabel;
class Label;
}  // namespace engine
namespace entities {
struct GuildLevelTpl;
}

namespace ui {
class LayoutBox;
class Scale9Button;
class TextBox;
}  // namespace ui

namespace ui::guild {

// The home tab: guild facts, the own contribution, the notice, donate and upgrade, and the
// facility rows.
class GuildBuilding : public engine::Layer {
public:
    // Upper limit given to the edit box when the notice is edited.
    static constexpr int kNoticeCharacters = 80;

    static GuildBuilding* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Holds a single callback, so a second call replaces the first.
    void attach(const shared::function<void()>& callback) { closeCallback = callback; }

    void onRefresh();
    void buildingInfo();
    void onLevel();
    void onRange();
    void onPlacard(std::uint8_t result);
    void onMenuClick(engine::Object* sender);
    void onNotice(const std::string& text);

    // Whether the arrears alert is on screen: a refresh while it is shows no second one.
    static bool isOwedAlertShown();

    Scale9Button* getDonateBtn() const { return donateButton; }
    Scale9Button* getUpgradeButton() const { return upgradeButton; }
    Scale9Button* getNoticeButton() const { return noticeButton; }
    engine::Label* getChairmanHint() const { return chairmanHint; }
    engine::Label* getPlaceLabel() const { return placeLabel; }
    engine::Label* getMembersLabel() const { return membersLabel; }
    engine::Label* getFeeLabel() const { return feeLabel; }
    engine::Label* getContributionLabel() const { return contributionLabel; }
    engine::Label* getNoticeLabel() const { return noticeLabel; }
    engine::Label* getNameLabel() const { return nameLabel; }
    LayoutBox* getRows() const { return rows; }
    // Null when no notice box is on screen, even if a closed one is still retained.
    TextBox* getTextBox() const;

private:
    engine::Label* addFact(const char* caption, float y);
    void onClose();

    engine::CharMapLabel* levelDigits = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* chairmanLabel = nullptr;
    engine::Label* placeLabel = nullptr;
    engine::Label* membersLabel = nullptr;
    engine::Label* fundsLabel = nullptr;
    engine::Label* feeLabel = nullptr;
    engine::Label* contributionLabel = nullptr;
    engine::Label* noticeLabel = nullptr;
    Scale9Button* donateButton = nullptr;
    Scale9Button* upgradeButton = nullptr;
    Scale9Button* noticeButton = nullptr;
    engine::Label* chairmanHint = nullptr;
    // Replaced by each buildingInfo call, so a pointer taken from getRows must not be kept across
    // one.
    LayoutBox* rows = nullptr;
    shared::Retainer textBox;
    shared::function<void()> closeCallback;
    // Borrowed from the template loader and looked up again by onRefresh; null when the guild's
    // level has no hall template.
    const entities::GuildLevelTpl* hallRow = nullptr;
    std::unique_ptr<shared::AutoObserver> enterObserver;
    // Lives as long as the layer and serves the callbacks of the rows and the notice box, whereas
    // enterObserver exists only between onEnter and onExit.
    shared::AutoObserver observer;
};

}  // namespace ui::guild
