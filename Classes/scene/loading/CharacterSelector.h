#pragma once

#include "engine/RgbaNode.h"
#include "entities/Enums.h"
#include "shared/Event.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace scene::loading {

// One profession's figures on the registration carousel, male and female side by side.
class CharacterSelector : public engine::RgbaNode {
public:
    static constexpr float kChangeSeconds = 0.6f;
    static constexpr float kSelectSeconds = 1.0f;

    static CharacterSelector* createWithProfessionType(entities::ProfessionType profession);
    bool initWithProfessionType(entities::ProfessionType profession);

    // Moves one slot round (d: towards the left) unless initial, in 0.6 s when animated.
    void rotatePosition(bool direction, bool initial);
    void setSelectedGenderType(entities::GenderType gender);
    void setUnselectedGenderType(entities::GenderType gender, bool strong);
    // A tap that began and ended on one figure chooses it.
    void handleClick(engine::Touch* touch);
    void clickMaleCharacter();
    void clickFemaleCharacter();

    // Where a slot (-1 left, 0 centre, 1 right) lies on the carousel's ellipse.
    static engine::Point slotPosition(float slot);

    shared::Event<void(entities::ProfessionType, entities::GenderType)> selectionEvent;

    entities::ProfessionType getProfession() const { return profession; }
    float getSlot() const { return slot; }
    void setSlot(float value) { slot = value; }
    bool isAnimated() const { return animated; }
    void setAnimated(bool on) { animated = on; }
    engine::Node* getMaleButton() const { return maleButton; }
    engine::Node* getFemaleButton() const { return femaleButton; }
    engine::Sprite* getMaleFigure() const { return maleFigure; }
    engine::Sprite* getFemaleFigure() const { return femaleFigure; }
    engine::Sprite* getMaleShine() const { return maleShine; }
    engine::Sprite* getFemaleShine() const { return femaleShine; }

private:
    void setSelecteChangedColor(float duration);
    void setSelecteChangedPosition(bool direction, float from, float duration);
    void setSelecteChangedSize(bool wrapsRound, float duration);
    void setSelectedChangedOther(float duration);
    float seconds(float duration) const { return animated ? duration : 0; }
    engine::Node* makeButton(engine::Sprite* figure, engine::Sprite* shine, float dx, float dy);

    entities::ProfessionType profession = entities::PROFESSION_WARRIOR;
    engine::Node* maleButton = nullptr;
    engine::Sprite* maleFigure = nullptr;
    engine::Sprite* maleShine = nullptr;
    engine::Node* femaleButton = nullptr;
    engine::Sprite* femaleFigure = nullptr;
    engine::Sprite* femaleShine = nullptr;
    engine::Sprite* nameSprite = nullptr;
    engine::Sprite* introSprite = nullptr;
    float slot = 0;
    bool animated = false;
};

}  // namespace scene::loading
