#pragma once

#include "dal/WeakNoviceType.h"
#include "scene/MessageInterface.h"
#include "shared/AutoObserver.h"

namespace engine {
class Node;
}
namespace scene {
class MainScene;
}

namespace ui::weaknovice {

class WeakNoviceBase;

// The popup-queue entry of one feature guide: runs the guide or the card of its number in the
// main city and stays current until that ends.
class WeakNoviceMessage : public scene::MessageInterface {
public:
    static constexpr dal::WeakNoviceType LastType = dal::WEAK_NOVICE_TUTORIAL_WINDOW_OPEN;

    static WeakNoviceMessage* create(dal::WeakNoviceType type);
    bool init(dal::WeakNoviceType type);
    void onExecute() override;
    // Sets the current optional guide back to none, then ends the entry.
    void finish() override;

    void setType(dal::WeakNoviceType newType) { type = newType; }
    dal::WeakNoviceType getType() const { return type; }

private:
    // False when the type has neither a card nor a guide yet.
    bool startCard(scene::MainScene* city);
    bool startGuide(scene::MainScene* city);
    void follow(WeakNoviceBase* guide, engine::Node* node);

    dal::WeakNoviceType type{};
    shared::AutoObserver observer;
};

}  // namespace ui::weaknovice
