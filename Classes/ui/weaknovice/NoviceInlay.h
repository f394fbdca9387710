#pragma once

#include <cstdint>

#include "ui/weaknovice/WorkshopTipGuide.h"

namespace ui::weaknovice {

// Guide 7 (quest 1503): the inlay tab, equipment with an open hole and no HP gemstone through
// its tip, then an HP gemstone through its tip; after the closing text a touch ends it.
class NoviceInlay : public WorkshopTipGuide {
public:
    static constexpr unsigned InlayTab = 2;

    static NoviceInlay* create();
    void show(engine::Node* node) override;

    std::uint8_t getTipCount() const { return tipCount; }

protected:
    void pointWorkshopStep() override;
    void onTabChange(int tab) override;
    void noviceTip(engine::Node* node) override;
    void onTipClosed() override;

private:
    void pointEquipment();
    void pointGemstone();
    void showClosing();

    std::uint8_t tipCount = 0;
};

}  // namespace ui::weaknovice
