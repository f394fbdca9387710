#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace entities {
struct UserInfo;
}

namespace ui {
class Button;
}

namespace ui::slave {

// A player the capture window offers: figure, name, level, identity, guild and the catch button.
class CaptureItem : public engine::Node {
public:
    static CaptureItem* create();

    void initWithItem(entities::UserInfo* entry);
    unsigned int getUid() const { return uid; }
    void onMenuClick(engine::Object* sender);

    Button* getAvatarButton() const { return avatarButton; }
    Button* getCatchButton() const { return catchButton; }

private:
    void onBuyConfirmed(TipBoxState state);

    unsigned int uid = 0;
    std::uint32_t identity = 0;
    Button* avatarButton = nullptr;
    Button* catchButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::slave
