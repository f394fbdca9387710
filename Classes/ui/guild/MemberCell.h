#pragma once

#include <cstdint>

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::guild {

// A member row: name, duty, profession, level, contribution, score and since when offline.
class MemberCell : public engine::TableCell {
public:
    static MemberCell* create(unsigned index);
    virtual bool initWithCell(unsigned index);
    void updateCell(unsigned index);
    void selectCell();
    void unSelectCell();
    void onEnter() override;

    // The row's member; the entry itself is looked up in the service when used.
    std::uint32_t getUid() const { return uid; }
    engine::Label* getNameLabel() const { return labels[kName]; }
    engine::Label* getDutyLabel() const { return labels[kDuty]; }
    engine::Label* getOfflineLabel() const { return labels[kOffline]; }
    engine::Sprite* getVipIcon() const { return vipIcon; }

private:
    enum Column : unsigned { kName, kDuty, kProfession, kLevel, kContribution, kScore, kOffline, kColumns };

    std::uint32_t uid = 0;
    engine::Sprite* background = nullptr;
    engine::Sprite* vipIcon = nullptr;
    engine::Label* labels[kColumns] = {};
};

}  // namespace ui::guild
