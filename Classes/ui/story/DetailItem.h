#pragma once

#include "engine/Node.h"
#include "entities/ActiveInfo.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

namespace ui::story {

// One difficulty row of an activity group: stage and mode, energy cost and runs left.
class DetailItem : public engine::Node {
public:
    static DetailItem* create(const entities::ActiveInfo& stage);

    using engine::Node::init;
    virtual bool init(const entities::ActiveInfo& stage);
    // Whether the touch lies inside the row's background.
    bool checkClick(engine::Touch* touch) const;

    const entities::ActiveInfo& getStage() const { return stage; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getCostLabel() const { return costLabel; }
    engine::Label* getRunsLabel() const { return runsLabel; }

private:
    entities::ActiveInfo stage;
    engine::Sprite* background = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* costLabel = nullptr;
    engine::Label* runsLabel = nullptr;
};

}  // namespace ui::story
