#pragma once

#include <cstdint>

#include "ui/weaknovice/WorkshopTipGuide.h"

namespace ui::weaknovice {

// Guide 3 (quest 1012): an unstrengthened piece of equipment, a weapon first, through its tip
// into the strengthen panel, then three strengthenings; after the closing text a touch ends it.
class StrengthWeapon : public WorkshopTipGuide {
public:
    static constexpr std::uint16_t StrengthReply = 951;
    static constexpr std::uint8_t LastCount = 4;

    static StrengthWeapon* create();
    void show(engine::Node* node) override;

    // 0: go on; 1: the item reached its maximum level; 2: no target.
    std::uint8_t checkCanStrength();
    std::uint8_t getStep() const { return step; }

protected:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window) override;
    void pointWorkshopStep() override;
    void onSeverCallback(std::uint16_t opcode, bool success) override;
    void onTipClosed() override;
    void onTipGone() override;

private:
    void pointStrength();
    // The first candidate of the strengthen list, its page turned to; 2 without one.
    std::uint8_t findCandidate();
    void pointCandidate();
    void pointStrengthButton();
    void showClosing();

    std::uint8_t step = 0;
};

}  // namespace ui::weaknovice
