/*
 * Declares the window where a member types a gold or diamond amount to give to the guild, next to
 * a two-tab table of members. The class serves as its own table handler and edit box delegate, so
 * cell requests, touches and typing all arrive as overrides on this one object. The amount helpers
 * are static and work in 64 bits, so they need no open window.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EditBoxDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/ScrollingTable.h"

namespace engine {
class CharMapLabel;
class EditBox;
class Label;
}  // namespace engine

namespace entities {
struct GuildMember;
}

namespace ui {
class Scale9Button;
}

namespace ui::guild {

// Gold and diamond donations to the guild, beside the members ranked by what they gave today
// (tab 0) and in total (tab 1).
class DonateWindow : public ScrollingTable<BigWindow>, public engine::EditBoxDelegate {
public:
    // This minimum is 32 bits wide while parseAmount returns 64, so a comparison widens it: an
    // entry held as 4294967296 still counts as above 1000.
    static constexpr std::uint32_t kMinGold = 1000;
    static constexpr std::uint32_t kMinDiamonds = 5;
    static constexpr int kGoldBoxTag = 1001;
    static constexpr int kDiamondBoxTag = 1002;

    static DonateWindow* open();
    static DonateWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void closeWindow(bool playSound) override;
    bool onBeforeSelectTab(int index) override;

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    // A successful result (0) enables both buttons, zeroes the inputs and redraws the figures.
    void refresh(std::uint8_t result);
    void onMemuClick(engine::Object* sender);
    // Both shortcuts go through selectTab instead of writing list directly.
    void today() { selectTab(0); }
    void history() { selectTab(1); }

    // The typed amount; anything above 2^32 - 1 is held as 2^32, never wrapped.
    static std::uint64_t parseAmount(const std::string& text);
    // An amount above 2^32 - 1 is more than any balance.
    static bool affords(std::uint64_t amount, std::uint64_t balance);

    int getList() const { return list; }
    engine::EditBox* getGoldBox() const { return goldBox; }
    engine::EditBox* getDiamondBox() const { return diamondBox; }
    Scale9Button* getGoldButton() const { return goldButton; }
    Scale9Button* getDiamondButton() const { return diamondButton; }
    engine::CharMapLabel* getContributionDigits() const { return contributionDigits; }
    engine::CharMapLabel* getWealthDigits() const { return wealthDigits; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::Label* getDiamondLabel() const { return diamondLabel; }

private:
    void addLeftSide();
    void donateViewUI();
    // The box is the return value, while the label and button come back through the pointer
    // arguments, so one builder can fill either the gold or the diamond members.
    engine::EditBox* addCurrencyRow(engine::Node* side, const char* caption, const char* icon, float y, int tag, engine::Label** amount,
                                    Scale9Button** button);
    void donateGold();
    void donateDiamonds();
    const entities::GuildMember* rowAt(unsigned index) const;

    // Starts at 0, the index that today() selects.
    int list = 0;
    // The widget pointers start null, so a getter called before the layout has run returns null.
    engine::EditBox* goldBox = nullptr;
    engine::EditBox* diamondBox = nullptr;
    Scale9Button* goldButton = nullptr;
    Scale9Button* diamondButton = nullptr;
    engine::CharMapLabel* contributionDigits = nullptr;
    engine::CharMapLabel* wealthDigits = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* diamondLabel = nullptr;
    // Held by pointer so that the subscriptions can be dropped or renewed while the window object
    // lives on.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
