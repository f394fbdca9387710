/*
 * Declares the result panel of a story map. createWithInfo builds the whole node tree from the
 * settlement, and onEnter and end then animate the nodes kept here. The node pointers refer to
 * children of the panel and are valid only as long as it lives.
 */
#pragma once

#include <cstdint>

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

namespace entities {
struct MapSettlementInfo;
}

namespace scene::map {

// The grade and experience of a finished story map, with its entry animations.
class UIStorySettlement : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    static UIStorySettlement* createWithInfo(const entities::MapSettlementInfo& settlement);
    ~UIStorySettlement() override;
    bool initWithInfo(const entities::MapSettlementInfo& settlement);
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onEnter() override;

    // The grade's icon: the big one for the overall grade, else the row's small one.
    static engine::Sprite* getIconWithGrade(std::uint8_t grade, bool big);
    static std::string iconName(std::uint8_t grade, bool big);
    // Second half of the animation, called by the sequence that onEnter starts; it needs the nodes
    // and experienceHome from initWithInfo.
    void end();

    engine::Node* getLeftNode() const { return leftNode; }
    engine::Node* getRightNode() const { return rightNode; }
    engine::Sprite* getExperienceGroup() const { return experienceGroup; }
    engine::Sprite* getGradeIcon() const { return gradeIcon; }
    engine::Sprite* getPortrait() const { return portrait; }

private:
    void buildLeft();
    void buildRight(const entities::MapSettlementInfo& settlement);
    void buildGradeRow(const entities::MapSettlementInfo& settlement);
    void buildBonusRow(const entities::MapSettlementInfo& settlement);

    engine::Node* leftNode = nullptr;
    engine::Node* rightNode = nullptr;
    engine::Sprite* innerRing = nullptr;
    engine::Sprite* outerRing = nullptr;
    engine::Sprite* experienceGroup = nullptr;
    engine::Node* gradeRow = nullptr;
    engine::Node* bonusRow = nullptr;
    engine::Sprite* gradeIcon = nullptr;
    // Null when there is no suitable character or its frame is not found, so check getPortrait
    // before use.
    engine::Sprite* portrait = nullptr;
    // Resting places recorded while building; the animations start at an offset from them and end
    // on them.
    engine::Point gradeRowHome;
    engine::Point bonusRowHome;
    engine::Point gradeIconHome;
    engine::Point experienceHome;
};

}  // namespace scene::map
