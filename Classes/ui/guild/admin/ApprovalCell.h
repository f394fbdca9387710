#pragma once

#include <cstdint>

#include "engine/TableCell.h"

namespace engine {
class Label;
class NineSlice;
class Sprite;
}  // namespace engine

namespace ui {
class Scale9Button;
}

namespace ui::guild {

// An application to the guild: the applicant's facts and agree or ignore.
class ApprovalCell : public engine::TableCell {
public:
    static ApprovalCell* create(unsigned index);
    virtual bool initWithIndex(unsigned index);
    void updateCell(unsigned index);
    void selectCell();
    void unSelectCell();

    // The applicant's uid; the entry itself is looked up in the service when used.
    std::uint32_t getUid() const { return uid; }
    Scale9Button* getAgreeButton() const { return agreeButton; }
    Scale9Button* getIgnoreButton() const { return ignoreButton; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Sprite* getVipIcon() const { return vipIcon; }

private:
    void onAgree(engine::Object* sender);
    void onIgnore(engine::Object* sender);
    void setBackground(const char* frame);

    std::uint32_t uid = 0;
    engine::NineSlice* background = nullptr;
    engine::Sprite* vipIcon = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    Scale9Button* agreeButton = nullptr;
    Scale9Button* ignoreButton = nullptr;
};

}  // namespace ui::guild
