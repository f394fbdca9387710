#pragma once

#include "scene/MessageInterface.h"
#include "dal/WeakNoviceType.h"

namespace ui::weaknovice {

// The start of one feature guide.
class WeakNoviceMessage : public scene::MessageInterface {
public:
    static WeakNoviceMessage* create(dal::WeakNoviceType type);
    bool init(dal::WeakNoviceType type);
    void onExecute() override;
    dal::WeakNoviceType getType() const { return type; }

private:
    dal::WeakNoviceType type{};
};

}  // namespace ui::weaknovice
