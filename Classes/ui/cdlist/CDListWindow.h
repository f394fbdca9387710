/*
 * Declares a window that shows cooldown entries in a fixed array of four widget rows. showTimer(),
 * showReady(), showTax() and hideRow() work on one Row passed by reference, so rows can change
 * state independently. The confirm handlers receive just the box's state, so the kind of cooldown
 * being paid for has to be kept outside their arguments; lastSpeedUpKind is the member that can
 * hold it.
 */
#pragma once

#include <array>

#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
class Label;
class Node;
class Object;
class Sprite;
}  // namespace engine

namespace entities {
struct CDListInfo;
}

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::cdlist {

// The city's four running timers (research, tax, the two build queues): each row leads to its
// window or finishes its timer for diamonds; the second queue can be opened here.
class CDListWindow : public BaseWindow {
public:
    static constexpr unsigned kOpenBuilding2Price = 395;

    // Plain pointers that delete nothing when a Row goes; they stay null until a widget is
    // assigned.
    struct Row {
        engine::Label* status = nullptr;
        engine::CharMapLabel* counter = nullptr;
        Scale9Button* go = nullptr;
        Scale9Button* speedUp = nullptr;
    };

    static void open();
    static CDListWindow* create();

    bool init() override;
    void onEnter() override;

    void onMenuClick(engine::Object* sender);
    void onCDListUpdate();
    void onCharacterUpdate();
    void refreshCDList(float dt);
    void confirmOpenBuilding2(TipBoxState state);
    void confirmFinishCD(TipBoxState state);

    // No range check: index must be 0 to 3.
    const Row& getRow(int index) const { return rows[index]; }
    engine::Label* getOpenLabel() const { return openLabel; }
    Scale9Button* getOpenButton() const { return openButton; }
    Button* getVipButton() const { return vipButton; }
    engine::Sprite* getVipNo() const { return vipNo; }
    engine::Sprite* getVipYes() const { return vipYes; }

private:
    void initRow(int index, const char* goText, float goWidth);
    void showTimer(Row& row, const entities::CDListInfo& entry, const char* readyKey, const char* waitingKey);
    void showReady(Row& row, const std::string& text);
    void showTax(Row& row, const entities::CDListInfo& entry);
    void hideRow(Row& row);
    void onGo(int rowIndex);
    void onSpeedUp(entities::CDListType kind);

    std::array<Row, 4> rows{};
    engine::Label* openLabel = nullptr;
    Scale9Button* openButton = nullptr;
    engine::Sprite* vipNo = nullptr;
    Button* vipButton = nullptr;
    engine::Sprite* vipYes = nullptr;
    // Starts at a real enumerator, so a read before the first speed-up gets a defined value.
    entities::CDListType lastSpeedUpKind = entities::CDLIST_TAX;
    // Declared last, so it is destroyed before the members above it.
    shared::AutoObserver observer;
};

}  // namespace ui::cdlist
