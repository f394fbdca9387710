/*
 * Keeps two pairs of state: the chosen profession and gender, which getters and registration read,
 * and the current pair, which onCharacterSelect compares with a new choice to decide between
 * turning the carousel, changing the gender or doing nothing. Two flags guard the input, one while
 * the carousel turns and one while a request is under way.
 */
#pragma once

#include <array>

#include "engine/Layer.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

namespace scene::loading {

class CharacterSelector;

// A first login's choice of profession on a turning carousel and of gender, then the
// registration request.
class RegisterCharacterLayer : public engine::Layer {
public:
    // How long onCharacterSelect ignores further choices after accepting one.
    static constexpr float kSwitchSeconds = 0.6f;
    // Least sideways travel of a swipe; exactly 100 already counts.
    static constexpr float kSwipeDistance = 100;
    // A touch that is no swipe counts as a tap while its vertical travel stays below this.
    static constexpr float kTapHeight = 80;

    static RegisterCharacterLayer* create();
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    void initLayoutCharactor();
    void layoutButtons();
    void onCharacterSelect(entities::ProfessionType profession, entities::GenderType gender);
    CharacterSelector* getCharacterSelectorByProfessionType(entities::ProfessionType profession) const;
    // d: the figure right of the centre comes to the centre.
    void slipWithDirection(bool direction);
    void onClickLeftBtn(engine::Object* sender);
    void onClickRightBtn(engine::Object* sender);
    void onStartClick(engine::Object* sender);
    void onRegisterResponse(bool ok);
    void onSwitchChangingState(float dt);

    entities::ProfessionType getProfession() const { return chosenProfession; }
    entities::GenderType getGender() const { return chosenGender; }
    bool isSwitching() const { return switching; }
    bool isRegistering() const { return registering; }
    engine::MenuItem* getStartItem() const { return startItem; }
    engine::MenuItem* getLeftItem() const { return leftItem; }
    engine::MenuItem* getRightItem() const { return rightItem; }
    engine::Sprite* getCircle() const { return circle; }

private:
    // Holds null pointers until init has created the figures, so it must not be looped over
    // earlier.
    std::array<CharacterSelector*, 3> selectors() const { return {warrior, archer, mage}; }
    void orderSlots(bool direction);
    engine::MenuItem* addArrow(engine::Menu* menu, float x, bool mirrored, void (RegisterCharacterLayer::*handler)(engine::Object*));

    engine::Sprite* circle = nullptr;
    CharacterSelector* warrior = nullptr;
    CharacterSelector* archer = nullptr;
    CharacterSelector* mage = nullptr;
    engine::MenuItem* startItem = nullptr;
    engine::MenuItem* leftItem = nullptr;
    engine::MenuItem* rightItem = nullptr;
    // Handed to rotatePosition to mark the first placement; the first accepted selection clears
    // it.
    bool initialLayout = true;
    bool switching = false;
    // A registration request waits for its answer; presses meanwhile send nothing.
    bool registering = false;
    // What registration will send; written as soon as a selection passes the switching lock.
    entities::ProfessionType chosenProfession = entities::PROFESSION_WARRIOR;
    entities::GenderType chosenGender = entities::GENDER_MALE;
    // The profession last applied to the carousel, updated after the figures have turned.
    entities::ProfessionType currentProfession = entities::ProfessionType(0);
    entities::GenderType currentGender = entities::GENDER_MALE;
    shared::AutoObserver observer;
};

}  // namespace scene::loading
