#pragma once

#include <string>

#include "engine/Node.h"
#include "entities/ActiveGroupInfo.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

namespace ui::story {

// One activity group's tile: its name and whether, and for how long, it is open.
class ActiveItem : public engine::Node {
public:
    // The level at or below which every activity stays shut.
    static constexpr int kLockedLevel = 26;

    static ActiveItem* createWithActiveInfo(const entities::ActiveGroupInfo& group);
    // The status line of a group at that character level.
    static std::string statusText(std::int64_t minutes, int level);

    virtual bool initWithActiveInfo(const entities::ActiveGroupInfo& group);
    // A hit runs onClick.
    bool tryClick(engine::Touch* touch);
    void onClick();

    const entities::ActiveGroupInfo& getGroup() const { return group; }
    engine::Sprite* getBackground() const { return background; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getStatusLabel() const { return statusLabel; }
    engine::Sprite* getPicture() const { return picture; }

private:
    void addPicture();

    entities::ActiveGroupInfo group;
    engine::Sprite* background = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* statusLabel = nullptr;
    engine::Sprite* picture = nullptr;
};

}  // namespace ui::story
